// Kills the real driver at random moments of play, most of them within a payment, and starts the game on what is left.
// The long form kills it over 500 times:
//
//     CAFE_LONG_TESTS=1 ctest --test-dir build/release -j8 -R KilledTest

#include "Support/Process.h"
#include "Support/SavedCafeTest.h"

#include "Driver/SavedGames.h"
#include "Engine/Storage/Files.h"
#include "Game/Core/ActorsController/Hero/CurrentPlayerData.h"
#include "Game/Core/ActorsController/Staff/StaffLevels.h"
#include "Game/Core/Cafe/Unlocking/UnlockData.h"
#include "Game/Core/NextLevelChange/NextLevelTrigger.h"
#include "Game/Core/SaveManager/ISaveService.h"
#include "Game/Core/Updates/UpgradeController.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"

#include <csignal>
#include <random>
#include <sstream>

namespace cafe
{
namespace
{

constexpr int MostProps = 16;
/// About as long as a payment takes to be saved.
constexpr int PaymentMicroseconds = 300;

struct Errand
{
    std::string name;
    int money;
    int unlockSteps;
    std::string commands;
};

const std::vector<Errand> Errands{
    {"Unlocking", 500, 0, "autoplay 4 20"},
    {"Earning", 0, 0, "autoplay 4 40"},
    {"Gate", 5000, SavedGame::AllSteps, "wait 6\nwalk Gate\nwait 10"},
    {"Crew", 5000, SavedGame::AllSteps,
     "wait 6\nwalk HeroDesk/Pad\nwait 3\ntap BuyHero\ntap BuyWaiter\ntap BuyHelper\ntap BuyHero\ntap BuyWaiter"},
    {"Props", 5000, SavedGame::AllSteps,
     "wait 6\nwalk PropsDesk/Pad\nwait 3\ntap BuyJuicer\ntap BuyOven\ntap BuyJuicer"},
    {"Delivery", 5000, SavedGame::AllSteps,
     "wait 6\nwalk Delivery/Collect\nwait 3\ntap AddButton\ntap AddButton\ntap OrderButton\nwait 1"},
};

/// What the driver's ledger has told so far.
struct Books
{
    void Read(const std::string& line)
    {
        std::string screen;
        int now = 0;
        // The other lines are the answers to commands.
        if (line.starts_with('{'))
            return;
        std::istringstream(line) >> seconds >> now >> screen;
        const int change = now - std::exchange(money, now);
        ++lines;
        paymentInProgress = std::max(0, -change);
        if (change > 0)
            income.emplace_back(seconds, change);
        if (change < 0)
            paymentLines.push_back(lines);
        if (change < 0 && screen == "DeliveryProductsScreen")
            usedUp -= change;
    }

    int IncomeUntil(double time) const
    {
        int sum = 0;
        for (const auto& [when, amount] : income)
            sum += when <= time ? amount : 0;
        return sum;
    }

    int money;
    double seconds = 0;
    int lines = 0;
    std::vector<int> paymentLines;
    std::vector<std::pair<double, int>> income;
    /// Nothing once the frame of the payment has ended.
    int paymentInProgress = 0;
    /// Paid for goods, which no save keeps.
    int usedUp = 0;
};

class KilledTest : public SavedCafeTest, public testing::WithParamInterface<Errand>
{
protected:
    /// Runs the errand on a copy of the prepared saves. The driver is killed that long after that line of its ledger.
    Books Play(int line = 0, int microsecondsLater = 0)
    {
        std::filesystem::remove_all(_played);
        std::filesystem::copy(_prepared, _played, std::filesystem::copy_options::recursive);
        const std::filesystem::path script = _folder / "script";
        Files::Replace(script, fmt::format("wait 1\nledger /dev/stdout {} {}\ntap PlayButton\nwait 1\ntap Level{}\n"
                                           "wait 2\n{}\nwait {}\n",
                                           line, microsecondsLater, Level, GetParam().commands, line > 0 ? 60 : 0));
        Process driver(fmt::format("exec {} --data-dir '{}' < '{}'", BuiltProgram("cafe-driver"), _played.string(),
                                   script.string()));
        Books books{.money = GetParam().money};
        while (const auto text = driver.ReadLine())
            books.Read(*text);
        EXPECT_EQ(driver.Finish().exitCode, line > 0 ? 128 + SIGKILL : 0);
        return books;
    }

    /// The money and the price of all that has been bought for good, as the running game finds them saved.
    int Worth()
    {
        auto& saves = Running::Get<ISaveService>();
        const auto& prices = Assets::Get<UpgradePriceConfig>("config/prices#upgrades");
        int worth = Money();
        const auto addUpgrades = [&](int steps) {
            for (int step = 1; step <= steps; ++step)
                worth += prices.UpgradePriceAt(Level, step);
        };
        for (const char* area : Areas)
        {
            for (const UnlockData& record : saves.Load<SaveUnlockData>(fmt::format("{}{}", area, Level)).UnlockDatas)
                worth += prices.BuyPriceAt(Level) - record.CurrentPrice();
        }
        for (const char* kind : {"CookMachine", "FarmProductMaker", "DeliveryController"})
        {
            for (int index = 0; index < MostProps; ++index)
                addUpgrades(
                    saves.Load<UpgradeSavedData>(fmt::format("Level_{}_{}_{}", Level, kind, index)).TargetLevel - 1);
        }
        addUpgrades(saves.Load<CurrentPlayerData>(CurrentPlayerData::Key).PlayerLevel);
        addUpgrades(saves.Load<WaitersSaveData>(WaitersSaveData::Key(Level)).CurrentLevel);
        addUpgrades(saves.Load<HelpersSaveData>(HelpersSaveData::Key(Level)).CurrentLevel);
        if (MoneyCostToLevel gate; saves.TryLoad(MoneyCostToLevel::KeyFor(Level), gate))
            worth += prices.NextLevelPriceAt(Level) - gate.Cost;
        return worth;
    }

    int WorthOf(const std::filesystem::path& folder)
    {
        RestartOn(folder);
        Start();
        EXPECT_TRUE(WaitForScreen("HomeScreen"));
        return Worth();
    }

    TempFolder _folder;
    const std::filesystem::path _prepared = _folder / "prepared";
    const std::filesystem::path _played = _folder / "played";
};

TEST_P(KilledTest, LosesNoMoreThanThePaymentInProgressAndTheLastSecondsIncome)
{
    SavedGame{.level = Level, .unlockSteps = GetParam().unlockSteps, .money = GetParam().money}.Write();
    Restart();
    CopyDataTo(_prepared);
    const int before = WorthOf(_prepared);

    // The same commands give the same game, so a run that is left alone tells where the payments will be.
    const Books whole = Play();
    ASSERT_THAT(whole.paymentLines, testing::Not(testing::IsEmpty()));
    ASSERT_EQ(WorthOf(_played), before + whole.IncomeUntil(whole.seconds) - whole.usedUp);

    std::mt19937 random(1);
    const int kills = IsLongForm() ? 84 : 2;
    int withinPayment = 0;
    int withLoss = 0;
    for (int kill = 0; kill < kills; ++kill)
    {
        const int line = kill % 3 == 1 ? 1 + static_cast<int>(random() % whole.lines)
                                       : whole.paymentLines[random() % whole.paymentLines.size()];
        const Books books = Play(line, static_cast<int>(random() % PaymentMicroseconds));
        SCOPED_TRACE(fmt::format("killed at {} s with {} coins", books.seconds, books.money));

        const int all = before + books.IncomeUntil(books.seconds) - books.usedUp;
        const int lastSecond = books.IncomeUntil(books.seconds) - books.IncomeUntil(books.seconds - 1);
        const int lost = all - WorthOf(_played);
        EXPECT_LE(lost, books.paymentInProgress + lastSecond);
        // Only an order of goods that was never paid for leaves more than the books say.
        EXPECT_GE(lost, books.usedUp > 0 ? -books.paymentInProgress : 0);
        EnterLevelFromHome(Level);
        withinPayment += books.paymentInProgress > 0;
        withLoss += lost > 0;
    }
    fmt::print("{} kills, {} within a payment, {} with a loss\n", kills, withinPayment, withLoss);
}

INSTANTIATE_TEST_SUITE_P(While, KilledTest, testing::ValuesIn(Errands),
                         [](const auto& test) { return test.param.name; });

} // namespace
} // namespace cafe
