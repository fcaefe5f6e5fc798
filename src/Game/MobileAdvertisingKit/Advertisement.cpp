/*
 * Creates one object that outlives scene changes and sends the static calls on to its advertising
 * source and timer. `_root` is the shared state: it is empty until `Initialize` has run, and once
 * set it turns later calls of `Initialize` into no-ops. Shows return the source's task wrapped in
 * `ResumeTimerAfter`, which sets the timer going again when the advert ends.
 */
#include "Game/MobileAdvertisingKit/Advertisement.h"

#include "Game/MobileAdvertisingKit/Timer/TimerHandlers.h"

namespace cafe
{

namespace
{

constexpr std::string_view ConfigPath = "config/AdvertisementConfig";

// Lets a show that cannot start still answer with a status, so callers may await it as usual.
Task<AdvertisementStatus> NothingToShow(Lifetime&)
{
    co_return AdvertisementStatus::NotLoaded;
}

} // namespace

void Advertisement::AutoInitialize()
{
    if (const auto config = LoadConfig(); config && config->AutoInitialize)
        Initialize(0, *config);
}

Ref<AdvertisementConfig> Advertisement::LoadConfig()
{
    // The existence check needs the file extension, while `Get` takes the path without it.
    if (Assets::Exists(fmt::format("{}.json", ConfigPath)))
        return Assets::Get<AdvertisementConfig>(ConfigPath);
    Log::Error("Advertisement: AdvertisementConfig not found!");
    return nullptr;
}

void Advertisement::Initialize(int userAge)
{
    if (const auto config = LoadConfig())
        Initialize(userAge, *config);
}

void Advertisement::Initialize(int userAge, const AdvertisementConfig& config)
{
    if (IsInitialized())
        return;
    SceneObject& object = SceneObject::Create("Advertisement");
    object.KeepAcrossScenes();
    _root = object.Add<Advertisement>();
    // The age limit is inclusive: 12 passes `true`, 13 passes `false`.
    _root->_advertisingSource = AdvertisementSourceBuilder::Build(config, userAge <= MAX_CHILDREN_AGE, &object);
    _root->_advertisingSource->Initialize();
    LoadedEvents.CopySubscribersTo(*_root->_advertisingSource);
}

void Advertisement::StartInterstitialTimer(int seconds, bool loop, std::shared_ptr<ITimerHandler> handler)
{
    if (!CheckInitialized())
        return;
    if (!handler)
        handler = Share<InterstitialTimerShowHandler>("");
    // Must come before the next line, which moves the handler away.
    handler->Initialize();
    _root->_timer->Start(seconds, loop, std::move(handler));
}

void Advertisement::ShowBanner()
{
    if (CheckInitialized())
        _root->_advertisingSource->ShowBanner();
}

void Advertisement::HideBanner()
{
    if (CheckInitialized())
        _root->_advertisingSource->HideBanner();
}

void Advertisement::DestroyBanner()
{
    if (CheckInitialized())
        _root->_advertisingSource->DestroyBanner();
}

Task<AdvertisementStatus> Advertisement::ShowInterstitial(std::string placementName)
{
    if (!CheckInitialized())
        return NothingToShow(Engine::Current());
    return _root->ResumeTimerAfter(_root->_advertisingSource->ShowInterstitial(std::move(placementName)), true);
}

Task<AdvertisementStatus> Advertisement::ShowReward(std::string placementName, bool resetInterstitialTimer)
{
    if (!CheckInitialized())
        return NothingToShow(Engine::Current());
    // Comes before the show is requested, so the timer is already paused when the advert begins.
    PauseInterstitialTimer();
    return _root->ResumeTimerAfter(_root->_advertisingSource->ShowReward(std::move(placementName)),
                                   resetInterstitialTimer);
}

bool Advertisement::CheckInitialized()
{
    if (!IsInitialized())
        Log::Error("Advertisement: Not initialized!");
    return IsInitialized();
}

Task<AdvertisementStatus> Advertisement::ResumeTimerAfter(Task<AdvertisementStatus> show, bool resetIfCompleted)
{
    const AdvertisementStatus status = co_await std::move(show);
    // A rewarded show that ends as `Failed` skips the reset even when one was asked for, but it
    // still reaches `Unpause`, so the timer is not left paused.
    if (resetIfCompleted && status == AdvertisementStatus::Completed)
        _timer->Reset();
    _timer->Unpause();
    co_return status;
}

} // namespace cafe
