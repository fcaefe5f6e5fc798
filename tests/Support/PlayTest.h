#pragma once

#include "Driver/Driver.h"
#include "Support/EngineTest.h"

namespace cafe
{

/// The whole game under the driver. Until `Start` the engine is empty, so that a test can write a save or provide a
/// service first; `Restart(seed)` before it picks another seed. Any fault fails the test.
class PlayTest : public EngineTest
{
protected:
    /// Starts the game, or one scene by itself, and runs its first frame.
    void Start(std::string_view standAloneScene = {});
    /// Quits as a player would and starts again on the same data folder.
    void QuitAndStart(std::string_view standAloneScene = {});

    /// Runs a command of the driver and answers its reply. A refusal ends the test.
    Json Do(std::string_view command);
    /// The error of a command; empty if it succeeds.
    std::string ErrorOf(std::string_view command);

    /// One field of `state`.
    Json State(std::string_view field);
    std::vector<std::string> Controls() { return Strings(State("controls")); }
    std::vector<std::string> Texts() { return Strings(State("texts")); }

    /// Waits until the control can be tapped, and taps it.
    void TapWhenReady(std::string_view control, float seconds = 10);

    static std::vector<std::string> Strings(const Json& list);

    /// Told on an earlier day, so that no age screen covers the game. Reset it before `Start` for a first start.
    std::optional<int> StoredAge = 30;
    /// The player closes a periodic advert before each command and while waiting to tap.
    bool ClosesInterstitials = true;

private:
    void DealWithInterstitial() const;
};

} // namespace cafe
