/*
 * Plays the game with an audio output that notes the clips loud enough to hear, then looks for
 * parts of their paths. Listen installs that output before a level is entered, and the set it
 * returns fills up while the game runs.
 */
#include "Driver/SavedGames.h"
#include "Engine/Audio/AudioOutput.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Support/ShoppingTest.h"

#include <set>

namespace cafe
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Notes the clips that were loud enough for a player to hear.
class Ear final : public IAudioOutput
{
public:
    void Sound(std::span<const Voice> voices) override
    {
        constexpr float Audible = 0.1f;
        for (const Voice& voice : voices)
        {
            // A voice at gain 0.05 is left out and one at 0.1 counts. The set keeps a path once,
            // however often its clip sounds.
            if (voice.gain >= Audible)
                heard.insert(voice.clip->Path());
        }
    }

    std::set<std::string> heard;
};

class SoundTest : public ShoppingTest
{
protected:
    // The Ear is handed over to the engine, so the returned set lives only as long as that output.
    static std::set<std::string>& Listen() { return Engine::Provide<IAudioOutput>(std::make_unique<Ear>()).heard; }
};

TEST_F(SoundTest, AllTheWorkOfAShippedCafeIsHeard)
{
    const auto& heard = Listen();
    const int tablePrice = Assets::Get<UpgradePriceConfig>("config/prices#upgrades").BuyPriceAt(3);
    SavedGame{.level = 3, .unlockSteps = 10, .money = tablePrice, .gateCost = 10000}.Write();
    Start();
    EnterLevelFromHome(3);
    RunFor(1);
    EXPECT_THAT(heard, Not(Contains(HasSubstr("unlock")))) << "what was bought on an earlier day is no news";

    Do("walk Table4/Unlock");
    RunFor(3);
    Do("walk CowPen/Collect");
    RunFor(15);
    // Giving up is the expected end here: the run is wanted for the sounds of its work.
    EXPECT_THAT(ErrorOf("autoplay 3 150"), HasSubstr("Gave up"));
    Do("walk Register/Cashier");
    RunFor(10);

    for (const char* sound : {"music/", "step_", "pick", "hand_over", "money/coin", "button", "machines/done", "_loop",
                              "cow_", "plate", "happy", "unlock", "fanfare"})
        EXPECT_THAT(heard, Contains(HasSubstr(sound)));
}

TEST_F(SoundTest, SkatesAndAJetpackAreHeardInPlaceOfSteps)
{
    auto& heard = Listen();
    StoreMoney(Fortune);
    EnterLevel();
    for (const auto& [item, sound] : {std::pair{"skate_classic", "hero/skate_"}, {"jetpack_twin", "jetpack_loop"}})
    {
        Visit("Wardrobe", "HatSetScreen");
        Tap({"TransportTab", fmt::format("Buy_{}", item), fmt::format("Wear_{}", item)});
        CloseScreen();
        // Cleared once the item is worn, so steps heard on the way to the wardrobe do not count.
        heard.clear();
        Do("walk Register/Cashier");
        EXPECT_THAT(heard, Contains(HasSubstr(sound)));
        EXPECT_THAT(heard, Not(Contains(HasSubstr("step_"))));
    }
}

} // namespace
} // namespace cafe
