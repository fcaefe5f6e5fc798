/*
 * Runs the whole game for a test through the driver's commands and state. A test calls `Start`
 * first; commands and waits then pass through the driver, with periodic adverts closed beforehand
 * if the test allows it.
 */
#include "Support/PlayTest.h"

#include "Driver/Adverts.h"
#include "Engine/Storage/Preferences.h"
#include "Game/NeutralScreen/NeutralScreenManager.h"
#include "Game/Start.h"

namespace cafe
{

void PlayTest::Start(std::string_view standAloneScene)
{
    // The age goes in before the game starts, and an age that is already there is kept.
    if (StoredAge && !NeutralScreenManager::IsAgeReady())
        Preferences::Get().SetInt(NeutralScreenManager::USER_AGE_PROPERTY_NAME, *StoredAge);
    StartGame(standAloneScene);
    RunFrames(1);
}

void PlayTest::QuitAndStart(std::string_view standAloneScene)
{
    Engine::Current().Quit();
    // The seed is read before the old engine is replaced, so the new run gets the same one.
    Restart(Engine::Current().Settings().seed);
    Start(standAloneScene);
}

Json PlayTest::Do(std::string_view command)
{
    DealWithInterstitial();
    Json answer = Driver::Get().Execute(command);
    if (!answer.At("ok").AsBool())
        throw std::runtime_error(fmt::format("{}: {}", command, answer.Dump()));
    return answer;
}

std::string PlayTest::ErrorOf(std::string_view command)
{
    DealWithInterstitial();
    const Json answer = Driver::Get().Execute(command);
    return answer.At("ok").AsBool() ? "" : answer.At("error").AsString();
}

Json PlayTest::State(std::string_view field)
{
    return Driver::Get().State().At(field);
}

void PlayTest::TapWhenReady(std::string_view control, float seconds)
{
    const auto isReady = [&] {
        // An advert can come up during the wait, so this is repeated at each check.
        DealWithInterstitial();
        return testing::Value(Controls(), testing::Contains(control));
    };
    if (!RunUntil(isReady, seconds))
        throw std::runtime_error(fmt::format("{} never came within reach: {}", control, Driver::Get().State().Dump()));
    Driver::Get().Tap(control);
}

void PlayTest::DealWithInterstitial() const
{
    if (ClosesInterstitials)
        CloseInterstitial(Driver::Get());
}

std::vector<std::string> PlayTest::Strings(const Json& list)
{
    std::vector<std::string> strings;
    for (const Json& item : list.Items())
        strings.push_back(item.AsString());
    return strings;
}

} // namespace cafe
