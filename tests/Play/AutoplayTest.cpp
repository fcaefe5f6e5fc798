#include "Support/LevelTest.h"

#include "Engine/Storage/Preferences.h"
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"
#include "Game/Core/ActorsController/Clients/IClientController.h"
#include "Game/Core/ActorsController/Hero/IMainHero.h"
#include "Game/Core/Cafe/Hall/CafeHall.h"
#include "Game/Core/Cafe/Unlocking/UnlockObjectHander.h"
#include "Game/Core/NextLevelChange/NextLevelController.h"
#include "Game/Core/Products/TrayForProducts.h"
#include "Game/Core/Services/IMoneyService.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

namespace cafe
{
namespace
{

using AutoplayTest = LevelTest;

TEST_F(AutoplayTest, TakesANewPlayerIntoLevelTwoAndTheSameSeedGivesTheSameGame)
{
    const auto play = [this](int seed) {
        Restart(seed);
        Start();
        const Json report = Do("autoplay 1");
        EXPECT_EQ(State("level").AsInteger(), 2);
        EXPECT_EQ(State("screen").AsString(), "MainGameModeScreen");
        return report.Dump() + Do("state").Dump();
    };
    EXPECT_EQ(play(7), play(7));
}

} // namespace
} // namespace cafe
