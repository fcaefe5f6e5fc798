#include "Game/Core/Services/UiScreenService.h"

#include "Engine/Ui/EventSystem.h"

namespace cafe
{

Task<Ref<IUiScreen>> UiScreenService::Show(ScreenRequest request)
{
    if (_inProcessing)
        co_return nullptr;
    _inProcessing = true;
    // A tap now would use up its button's one binding on a request that is refused.
    const Finally done([this, block = Ui::BlockInput(*this)] {
        _inProcessing = false;
        block.Dispose();
    });

    if (_currentKey && _currentKey->type == request.key.type)
    {
        request.setup(*_currentScreen);
        co_return nullptr;
    }

    const Ref<IUiScreen> next = co_await _uiLoader.GetScreen(request.key);
    request.setup(*next);
    co_await HideCurrentScreen(request.hideInstantly);
    co_await next->Show(request.showInstantly);
    _currentScreen = next;
    _currentKey = request.key;
    co_return next;
}

Task<> UiScreenService::ShowAsNonUnloadable(ScreenRequest request)
{
    co_await _uiLoader.LoadAsNonUnloadable(request.key);
    // A zone of the level that is being left may have slipped its own screen in: this one comes after it.
    co_await WaitUntil([this] { return !_inProcessing; });
    co_await Show(std::move(request));
}

Task<> UiScreenService::HideCurrentScreen(bool instantly)
{
    if (!_currentKey)
        co_return;
    const ScreenKey key = *_currentKey;
    co_await _currentScreen->Hide(instantly);
    co_await _uiLoader.ReleaseScreen(key);
    _currentScreen = nullptr;
    _currentKey.reset();
}

} // namespace cafe
