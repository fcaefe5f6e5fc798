#pragma once

#include "Game/MobileAdvertisingKit/Timer/AdvertisementTimer.h"

namespace cafe
{

class Label;

/// Warns that an advert is about to be shown.
class InterstitialCountdownWindow final : public Component
{
public:
    void Describe(Fields& fields) override;

    void InitializeMessage() {}
    void ShowMessage();
    void HideMessage();
    void SetRemainingSeconds(int seconds);

private:
    Ref<Label> _text;
    /// A text or a term, with "{0}" for the seconds.
    std::string _message;
};

class InterstitialTimerShowHandler final : public virtual ITimerHandler, public Owner
{
public:
    explicit InterstitialTimerShowHandler(std::string placementName) : _placementName(std::move(placementName)) {}

    void Initialize() override {}
    Task<> Execute() override;

private:
    std::string _placementName;
};

/// Counts down from five in a window of its own before it shows the interstitial.
class CountdownInterstitialTimerShowHandler final : public virtual ITimerHandler, public Owner
{
public:
    explicit CountdownInterstitialTimerShowHandler(std::string placementName) : _placementName(std::move(placementName))
    {
    }

    void Initialize() override;
    Task<> Execute() override;

private:
    std::string _placementName;
    Ref<InterstitialCountdownWindow> _window;
};

} // namespace cafe
