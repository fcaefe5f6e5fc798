/*
 * Plays adverts with two panels instead of a network. A show opens its panel, waits for a button
 * and turns the click into a status; both reward buttons raise one event, so `ShowReward` has a
 * single thing to wait for. Meanwhile a check on each frame counts taps, and enough quick ones
 * flip `_testAdDisabled`, which the shows and the banner log consult.
 */
#include "Game/MobileAdvertisingKit/Sources/AdvertisementDebug.h"

#include "Engine/Input/Input.h"
#include "Engine/Ui/Controls.h"

namespace cafe
{

REGISTER_TYPE(AdvertisementDebug);

namespace
{
/// Taps less than so many seconds apart make a series.
constexpr double QuickTapInterval = 1;
constexpr int TapsToSwitch = 6;
} // namespace

void AdvertisementDebug::Describe(Fields& fields)
{
    DESCRIBE(fields, _interstitialPanel, _interstitialCloseButton);
    DESCRIBE(fields, _rewardPanel, _rewardCloseButton, _rewardGetRewardButton);
}

void AdvertisementDebug::OnCreate()
{
    _rewardCloseButton->OnClick().Subscribe(*this, [this] { _rewardAnswered.Raise(AdvertisementStatus::Failed); });
    _rewardGetRewardButton->OnClick().Subscribe(*this,
                                                [this] { _rewardAnswered.Raise(AdvertisementStatus::Completed); });
}

void AdvertisementDebug::OnEnable()
{
    // Bound to the time the component is enabled, so enabling it again does not leave a second
    // counter running.
    EveryFrame().Subscribe(WhileEnabled(), [this] {
        if (Input::Get().PrimaryWentDown())
            CountTap();
    });
}

void AdvertisementDebug::CountTap()
{
    const double now = Time::Now(Clock::Real);
    // `exchange` stores this tap's time and yields the previous one. After a long pause, taps at
    // 10, 10.5 and 11.25 count 1, 2, 3; one at 12.25 comes a full second later, which is no longer
    // quick, and starts again at 1.
    const bool isQuick = now - std::exchange(_lastClickTime, now) < QuickTapInterval;
    _clickCount = isQuick ? _clickCount + 1 : 1;
    if (_clickCount < TapsToSwitch)
        return;
    _clickCount = 0;
    _testAdDisabled = !_testAdDisabled;
    Log::Info("[AdvertisementDebug] Test ad enabled: {}", _testAdDisabled ? "True" : "False");
}

void AdvertisementDebug::EnableYoungMode()
{
    Log::Info("[AdvertisementDebug] Enable young mode!");
}

void AdvertisementDebug::DisableYoungMode()
{
    Log::Info("[AdvertisementDebug] Disabled young mode!");
}

Task<AdvertisementStatus> AdvertisementDebug::ShowInterstitial(std::string)
{
    // Checked once at the start: switching adverts off while the panel is open leaves this show
    // waiting for its button.
    if (_testAdDisabled)
        co_return AdvertisementStatus::Completed;
    Log::Info("[AdvertisementDebug] Show <Interstitial> ad!");
    _interstitialPanel->SetActive(true);
    co_await _interstitialCloseButton->OnClick();
    _interstitialPanel->SetActive(false);
    Log::Info("[AdvertisementDebug] Interstitial ad - Completed!");
    co_return AdvertisementStatus::Completed;
}

Task<AdvertisementStatus> AdvertisementDebug::ShowReward(std::string)
{
    // Answers `Completed`, so a reward is still earned while the panels are switched off.
    if (_testAdDisabled)
        co_return AdvertisementStatus::Completed;
    Log::Info("[AdvertisementDebug] Show <Reward> ad!");
    _rewardPanel->SetActive(true);
    const AdvertisementStatus answer = co_await _rewardAnswered;
    _rewardPanel->SetActive(false);
    Log::Info("[AdvertisementDebug] Reward ad - {}!",
              answer == AdvertisementStatus::Completed ? "Completed" : "Failed");
    co_return answer;
}

void AdvertisementDebug::LogBanner(std::string_view action) const
{
    if (!_testAdDisabled)
        Log::Info("[AdvertisementDebug] {} <Banner> ad!", action);
}

} // namespace cafe
