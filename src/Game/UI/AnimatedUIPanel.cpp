/*
 * Plays a panel's show and hide animations and raises an event at the start and end of each.
 * `Initialize` must run once before either, and both throw without it. The returned task finishes
 * with the animation, or at once when that is skipped.
 */
#include "Game/UI/AnimatedUIPanel.h"

namespace cafe
{

REGISTER_TYPE(AnimatedUIPanel);

void AnimatedUIPanel::Initialize()
{
    if (std::exchange(_initialized, true))
        throw std::logic_error("Already initialized");
    _panel->SetActive(false);
}

Task<> AnimatedUIPanel::Show(bool skipAnimation)
{
    // This has to come before the activation: completing a running hide switches the panel off,
    // which would otherwise undo the new show.
    Settle();
    _panel->SetActive(true);
    if (skipAnimation)
    {
        _animation->Show(*_panel);
        _onShowStart.Raise();
        _onShowEnd.Raise();
        co_return;
    }
    _onShowStart.Raise();
    _currentAnimation = _animation->ShowAnimation(*_panel).OnComplete(*this, [this] { _onShowEnd.Raise(); });
    co_await _currentAnimation;
}

Task<> AnimatedUIPanel::Hide(bool skipAnimation)
{
    Settle();
    _targetCanvas->SortingOrder = _canvasSettings->BackgroundSortingOrder;
    if (skipAnimation)
    {
        _animation->Hide(*_panel);
        _panel->SetActive(false);
        _onHideStart.Raise();
        _onHideEnd.Raise();
        co_return;
    }
    _onHideStart.Raise();
    _currentAnimation = _animation->HideAnimation(*_panel).OnComplete(*this, [this] {
        _panel->SetActive(false);
        _onHideEnd.Raise();
    });
    co_await _currentAnimation;
}

void AnimatedUIPanel::Settle()
{
    if (!_initialized)
        throw std::logic_error("UI panel not initialized");
    std::exchange(_currentAnimation, {}).KillWithCompletion();
}

} // namespace cafe
