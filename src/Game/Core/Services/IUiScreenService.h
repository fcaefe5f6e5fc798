#pragma once

#include "Game/Common/SceneManager/SceneCache.h"
#include "Game/Screens/IUiScreen.h"

namespace cafe
{

using ScreenKey = SceneKey<IUiScreen>;

/// Shows one full screen at a time, chosen by its interface. A switch loads the new screen, lets the caller set it up,
/// hides and unloads the old one and shows the new one; screens take no input meanwhile.
class IUiScreenService : public virtual Interface
{
public:
    template <class T> using Setup = std::function<void(T&)>;

    virtual Task<> InitializeAsync() = 0;

    /// Answers the screen that it showed. The answer is empty when another switch is running (nothing happens) and when
    /// `T` is already current (only `screenSetup` runs). `screenSetup` runs later: it must not outlive what it
    /// captures.
    template <std::derived_from<IUiScreen> T>
    Task<Ref<IUiScreen>> ShowScreen(Setup<T> screenSetup = {}, bool showInstantly = false, bool hideIsntantly = false)
    {
        return Show(Request<T>(std::move(screenSetup), showInstantly, hideIsntantly));
    }

    /// The screen's scene stays loaded for the rest of the run.
    template <std::derived_from<IUiScreen> T>
    Task<> ShowScreenAsNonUnloadable(Setup<T> screenSetup = {}, bool showInstantly = false, bool hideIsntantly = false)
    {
        return ShowAsNonUnloadable(Request<T>(std::move(screenSetup), showInstantly, hideIsntantly));
    }

    virtual Task<> HideCurrentScreen(bool instantly) = 0;

    /// During a switch: the old screen until it is hidden, then none until the new one is shown.
    virtual Ref<IUiScreen> CurrentScreen() const = 0;
    /// While this holds, a request for a screen is refused.
    virtual bool IsSwitching() const = 0;

    /// Whether a `T` is current, with no switch away from it under way.
    template <std::derived_from<IUiScreen> T> bool IsShowing() const
    {
        return !IsSwitching() && CurrentScreen().As<T>();
    }

protected:
    struct ScreenRequest
    {
        ScreenKey key;
        Setup<IUiScreen> setup;
        bool showInstantly;
        bool hideInstantly;
    };

    virtual Task<Ref<IUiScreen>> Show(ScreenRequest request) = 0;
    virtual Task<> ShowAsNonUnloadable(ScreenRequest request) = 0;

private:
    template <class T> static ScreenRequest Request(Setup<T> setup, bool showInstantly, bool hideInstantly)
    {
        const auto setUpAny = [setup = std::move(setup)](IUiScreen& screen) {
            if (setup)
                setup(dynamic_cast<T&>(screen));
        };
        return {ScreenKey::Of<T>(), setUpAny, showInstantly, hideInstantly};
    }
};

} // namespace cafe
