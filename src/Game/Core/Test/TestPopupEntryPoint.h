#pragma once

#include "Game/Core/Loaders/TutorialLoader.h"
#include "Game/Popups/IPopup.h"

namespace cafe
{

/// Gives one kind of popup something to show, and passes over the others.
class ITestPopupInitializer : public virtual Interface
{
public:
    virtual Task<> Initialize(Ref<IPopup> popup) = 0;
};

class TestTutorialPopupInitializer final : public virtual ITestPopupInitializer, public Owner
{
public:
    explicit TestTutorialPopupInitializer(ITutorialLoader& tutorialLoader) : _tutorialLoader(tutorialLoader) {}

    Task<> Initialize(Ref<IPopup> popup) override;

private:
    ITutorialLoader& _tutorialLoader;
};

/// Shows a popup that was opened by itself, and hides it whenever it asks to be closed.
class TestPopupEntryPoint final : public Owner, public virtual IAsyncStartEntry, public virtual IInjectable
{
public:
    explicit TestPopupEntryPoint(IPopup& popup) : _popup(popup) {}

    void Inject(Resolver& resolver) override { resolver.Fill(_popupInitializers); }
    Task<> StartAsync() override;

private:
    Ref<IPopup> _popup;
    std::vector<Ref<ITestPopupInitializer>> _popupInitializers;
};

} // namespace cafe
