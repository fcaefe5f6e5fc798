#pragma once

#include "Game/Core/Loaders/UiLoader.h"

namespace cafe
{

/// A switch that fails leaves current whatever was current when it failed, and the next one starts from there.
class UiScreenService final : public virtual IUiScreenService, public Owner
{
public:
    explicit UiScreenService(IUiLoader& uiLoader) : _uiLoader(uiLoader) {}

    Task<> InitializeAsync() override { return _uiLoader.InitializeAsync(); }
    Task<> HideCurrentScreen(bool instantly) override;
    Ref<IUiScreen> CurrentScreen() const override { return _currentScreen; }
    bool IsSwitching() const override { return _inProcessing; }

private:
    Task<Ref<IUiScreen>> Show(ScreenRequest request) override;
    Task<> ShowAsNonUnloadable(ScreenRequest request) override;

    IUiLoader& _uiLoader;
    Ref<IUiScreen> _currentScreen;
    std::optional<ScreenKey> _currentKey;
    bool _inProcessing = false;
};

} // namespace cafe
