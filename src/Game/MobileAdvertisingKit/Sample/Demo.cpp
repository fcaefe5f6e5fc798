/*
 * Connects the buttons of a sample scene to the static `Advertisement` calls, which makes it a
 * short tour of how the kit is used. `OnCreate` initialises the kit first, and each button then
 * triggers one operation; the results of the shows are not used.
 */
#include "Engine/Ui/Controls.h"
#include "Game/MobileAdvertisingKit/Advertisement.h"
#include "Game/MobileAdvertisingKit/Timer/TimerHandlers.h"

namespace cafe
{

/// The buttons of the kit's sample scene.
class Demo final : public Component
{
public:
    void Describe(Fields& fields) override
    {
        DESCRIBE(fields, _showReward, _showInterstitial, _showBanner, _hideBanner);
        DESCRIBE(fields, _startTimer, _stopTimer, _pauseTimer, _unpauseTimer);
    }

private:
    static constexpr int TimerSeconds = 60;

    void OnCreate() override
    {
        // The scene is opened by itself, and nobody has been asked their age.
        Advertisement::Initialize(0);

        // `Detach` lets the show run without being awaited, so its status is dropped; `true` asks
        // for the timer's count to restart after a completed reward.
        Bind(*_showReward, [] { Advertisement::ShowReward("", true).Detach(); });
        Bind(*_showInterstitial, [] { Advertisement::ShowInterstitial("").Detach(); });
        Bind(*_showBanner, Advertisement::ShowBanner);
        Bind(*_hideBanner, Advertisement::HideBanner);
        Bind(*_startTimer, [] {
            Advertisement::StartInterstitialTimer(TimerSeconds, true, Share<CountdownInterstitialTimerShowHandler>(""));
        });
        Bind(*_stopTimer, Advertisement::StopInterstitialTimer);
        Bind(*_pauseTimer, Advertisement::PauseInterstitialTimer);
        Bind(*_unpauseTimer, Advertisement::UnpauseInterstitialTimer);
    }

    // Takes a plain function pointer, so a lambda passed here cannot capture anything.
    void Bind(Button& button, void (*action)()) { button.OnClick().Subscribe(*this, action); }

    Ref<Button> _showReward;
    Ref<Button> _showInterstitial;
    Ref<Button> _showBanner;
    Ref<Button> _hideBanner;
    Ref<Button> _startTimer;
    Ref<Button> _stopTimer;
    Ref<Button> _pauseTimer;
    Ref<Button> _unpauseTimer;
};

REGISTER_TYPE(Demo);

} // namespace cafe
