/*
 * Drives the mediation SDK for both full-screen adverts and the banner. Initialization loads the
 * settings and starts the SDK; its events are subscribed to and the first adverts loaded only once
 * it reports completion. A show records its kind in `_advertisingShowing`, calls the SDK and waits
 * on `_showEnded`. The SDK's later events lead to `EndShow`, which clears that record and wakes
 * the waiter with a status. As both kinds share the one record, they cannot be shown at the same
 * time.
 */
#include "Game/MobileAdvertisingKit/Sources/MediationSdkAdapter.h"

#include "Game/MobileAdvertisingKit/Sources/SimulatedMediationSdk.h"

namespace cafe
{

REGISTER_TYPE(MediationSdkSettings);

namespace
{

constexpr const char* SettingsPath = "config/MediationSdkSettings";
constexpr std::string_view PluginVersion = "7.2.1-ri";
/// For how many seconds after a rewarded advert has closed its reward may still be reported.
constexpr float LateRewardPatience = 0.5f;

struct PrivacyFlag
{
    std::string_view key;
    std::string_view young = "true";
    std::string_view adult = "false";
};

// An entry with only a key sends "true" or "false". The others name their own values: Pangle gets
// "1" in young mode and "0" otherwise.
constexpr PrivacyFlag PrivacyFlags[] = {
    {"is_child_directed"},    {"AdMob_TFCD"},
    {"AdColony_COPPA"},       {"AppLovin_AgeRestrictedUser"},
    {"InMobi_AgeRestricted"}, {"Mintegral_COPPA"},
    {"Vungle_coppa"},         {"Pangle_COPPA", "1", "0"},
    {"UnityAds_coppa"},       {"AdMob_MaxContentRating", "MAX_AD_CONTENT_RATING_PG", "MAX_AD_CONTENT_RATING_MA"},
};

IMediationSdk& SdkOfRun()
{
    IMediationSdk* provided = Engine::Find<IMediationSdk>();
    return provided ? *provided : SimulatedMediationSdk::Instance();
}

} // namespace

MediationSdkAdapter::MediationSdkAdapter() : _sdk(SdkOfRun())
{
}

void MediationSdkAdapter::OnCreate()
{
    Engine::Current().OnPause.Subscribe(*this, [this](bool paused) { _sdk.SetApplicationPaused(paused); });
}

void MediationSdkAdapter::Initialize()
{
    if (_initialized)
        throw std::logic_error("Already initialized");
    if (_initializationInProcess)
        throw std::logic_error("Initialization in process");
    InitializeSdk().Detach();
}

Task<> MediationSdkAdapter::InitializeSdk()
{
    _initializationInProcess = true;
    const auto settings = co_await Assets::Load<MediationSdkSettings>({SettingsPath});
    if (const std::string& key = settings.Get()->ApplicationKey; key.empty())
        Log::Warning("The mediation SDK cannot be started without an application key");
    else
    {
        // `First` limits this to one completion. A second would subscribe every handler again, and
        // each event would then be handled twice.
        _sdk.OnInitializationCompleted.First().Subscribe(*this, [this] {
            SubscribeToAdverts();
            LoadAdverts();
        });
        _sdk.Start(key);
        _sdk.SetPluginVersion(PluginVersion);
    }
    _sdk.ValidateIntegration();
    _initializationInProcess = false;
    // Tells only that the start has been gone through. The SDK's completion, and with it the first
    // adverts, may still be to come.
    _initialized = true;
}

void MediationSdkAdapter::SubscribeToAdverts()
{
    using enum AdvertisementStatus;

    _sdk.OnRewardEarned.Subscribe(*this, [this] { RewardClosedWithStatus(Completed); });
    _sdk.Rewarded.OnReady.Subscribe(*this, [this] { OnRewardedAdLoadedEvent.Raise(); });
    _sdk.Rewarded.OnClosed.Subscribe(*this, [this] { AwaitLateReward(); });
    _sdk.Rewarded.OnShowFailed.Subscribe(*this, [this] { RewardClosedWithStatus(Failed); });

    _sdk.Interstitial.OnReady.Subscribe(*this, [this] { OnInterstitialAdLoadedEvent.Raise(); });
    _sdk.Interstitial.OnClosed.Subscribe(*this, [this] { InterstitialClosedWithStatus(Completed); });
    _sdk.Interstitial.OnShowFailed.Subscribe(*this, [this] { InterstitialClosedWithStatus(Failed); });
    // A load is for the next advert: its failure says nothing about the one on the screen.
    _sdk.Interstitial.OnLoadFailed.Subscribe(*this, [this] { LoadInterstitial(); });

    _sdk.OnBannerLoadFailed.Subscribe(*this, [this] { _isBannerLoaded = false; });
    _sdk.OnBannerLoaded.Subscribe(*this, [this] {
        _isBannerLoaded = true;
        OnBannerAdLoadedEvent.Raise();
    });
}

void MediationSdkAdapter::LoadAdverts()
{
    _sdk.LoadInterstitial();
    _sdk.LoadRewarded();
    _sdk.LoadBanner(BannerSize::Standard, BannerPosition::Bottom);
    // Keeps the banner out of sight until `ShowBanner` asks for it.
    _sdk.HideBanner();
}

void MediationSdkAdapter::EnableYoungMode()
{
    for (const PrivacyFlag& flag : PrivacyFlags)
        _sdk.SetMetadata(flag.key, flag.young);
    _sdk.SetSegment("children", MAX_CHILDREN_AGE);
}

void MediationSdkAdapter::DisableYoungMode()
{
    for (const PrivacyFlag& flag : PrivacyFlags)
        _sdk.SetMetadata(flag.key, flag.adult);
}

Task<AdvertisementStatus> MediationSdkAdapter::ShowInterstitial(std::string placementName)
{
    if (_advertisingShowing != Advert::None)
        co_return AdvertisementStatus::Showing;
    if (!IsInterstitialReady())
        co_return AdvertisementStatus::NotLoaded;
    // Recorded before the SDK is called, so that another request made while this advert is open is
    // answered `Showing`.
    _advertisingShowing = Advert::Interstitial;
    _sdk.ShowInterstitial(placementName);
    // Waiting after the call misses nothing, because the SDK does not raise its events from inside
    // a call.
    co_return co_await _showEnded;
}

Task<AdvertisementStatus> MediationSdkAdapter::ShowReward(std::string placementName)
{
    if (_advertisingShowing != Advert::None)
        co_return AdvertisementStatus::Showing;
    if (!IsRewardReady())
        co_return AdvertisementStatus::NotLoaded;
    _advertisingShowing = Advert::Rewarded;
    _sdk.ShowRewarded(placementName);
    co_return co_await _showEnded;
}

void MediationSdkAdapter::LoadInterstitial()
{
    if (!IsInterstitialReady())
        _sdk.LoadInterstitial();
}

void MediationSdkAdapter::InterstitialClosedWithStatus(AdvertisementStatus status)
{
    EndShow(Advert::Interstitial, status);
    // Needed after a failed show as well as a closed one, so that the next request finds an
    // advert.
    LoadInterstitial();
}

// Closing does not tell whether the reward was earned. If the reward came first, the show has
// already ended and nothing happens here. Otherwise the show stays open for another 0.5 s: a
// reward after 0.1 s ends it as `Completed`, and silence ends it as `Failed`.
void MediationSdkAdapter::AwaitLateReward()
{
    if (_advertisingShowing != Advert::Rewarded)
        return;
    _lateReward.Restart(*this);
    Delay(LateRewardPatience, Clock::Real).Subscribe(_lateReward, [this] { ResetAdvertisingStatus(); });
}

void MediationSdkAdapter::EndShow(Advert advert, AdvertisementStatus status)
{
    // An event of the other kind, or one that comes when no show is under way, must not answer
    // anybody.
    if (_advertisingShowing != advert)
        return;
    // Cleared before the status is raised, so that a waiter who at once asks for another advert is
    // not told `Showing`. Ending `_lateReward` also keeps a pending timeout from failing that next
    // show.
    _advertisingShowing = Advert::None;
    _lateReward.End();
    _showEnded.Raise(status);
}

} // namespace cafe
