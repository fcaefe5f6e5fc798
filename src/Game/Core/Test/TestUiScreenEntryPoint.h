#pragma once

#include "Game/Core/Services/ISettingsService.h"
#include "Game/Screens/IUiScreen.h"

namespace cafe
{

/// Plays the owner of one kind of screen, and passes over the others.
class IScreenInitializer : public virtual Interface
{
public:
    virtual Task<> Initialize(Ref<IUiScreen> screen) = 0;
};

/// Shows a screen that was opened by itself.
class TestUiScreenEntryPoint final : public Owner, public virtual IAsyncStartEntry, public virtual IInjectable
{
public:
    explicit TestUiScreenEntryPoint(IUiScreen& screen) : _screen(screen) {}

    void Inject(Resolver& resolver) override { resolver.Fill(_settingsService, _screenInitializers); }
    Task<> StartAsync() override;

private:
    Ref<IUiScreen> _screen;
    Ref<ISettingsService> _settingsService;
    std::vector<Ref<IScreenInitializer>> _screenInitializers;
};

} // namespace cafe
