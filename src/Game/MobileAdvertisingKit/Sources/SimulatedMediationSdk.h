#pragma once

#include "Game/MobileAdvertisingKit/Sources/IMediationSdk.h"

namespace cafe
{

/// The SDK of a run whose host provides none. It shows nothing, notes every call, and answers in the next frame as it
/// has been told to.
class SimulatedMediationSdk final : public virtual IMediationSdk, public Owner
{
public:
    enum class Viewing
    {
        Watched,
        WatchedWithLateReward,
        Skipped,
        FailsToShow,
        StaysOpen ///< Until somebody raises the events by hand.
    };

    /// Makes it the run's SDK, unless it is already.
    static SimulatedMediationSdk& Instance();

    void Start(std::string_view applicationKey) override;
    void SetPluginVersion(std::string_view version) override { Note("plugin {}", version); }
    void ValidateIntegration() override { Note("validate"); }
    void SetMetadata(std::string_view key, std::string_view value) override { Note("{}={}", key, value); }
    void SetSegment(std::string_view name, int age) override { Note("segment {} {}", name, age); }
    void SetApplicationPaused(bool paused) override { Note("paused {}", paused); }

    void LoadInterstitial() override;
    bool IsInterstitialReady() const override { return _isInterstitialReady; }
    void ShowInterstitial(std::string_view placementName) override;

    void LoadRewarded() override;
    bool IsRewardedAvailable() const override { return _isRewardedAvailable; }
    void ShowRewarded(std::string_view placementName) override;

    void LoadBanner(BannerSize size, BannerPosition position) override;
    void DisplayBanner() override { Note("display banner"); }
    void HideBanner() override { Note("hide banner"); }
    void DestroyBanner() override { Note("destroy banner"); }

    /// False makes every load fail.
    bool HasAdverts = true;
    Viewing NextViewing = Viewing::Watched;
    std::vector<std::string> Calls;

private:
    template <class... Values> void Note(fmt::format_string<Values...> format, Values&&... values)
    {
        Calls.push_back(fmt::format(format, std::forward<Values>(values)...));
    }

    Task<> Load(AdvertEvents* advert, bool* isReady);
    Task<> Play(AdvertEvents* advert, std::string placementName);

    bool _isInterstitialReady = false;
    bool _isRewardedAvailable = false;
};

} // namespace cafe
