/*
 * Loads the shipped configuration, templates, scenes and translations and checks that they agree
 * with each other and with the code. ShippedDocuments lists the files, VisitMembers walks their
 * JSON, and TextsOfFields joins the two to gather the strings held by fields of chosen names. The
 * tests compare those strings, or the typed assets, with the tables they have to match. The tests
 * of screens and side panels first bring up the running game.
 */
#include "Engine/Localisation/Localisation.h"
#include "Engine/Scene/Templates.h"
#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/ActorsController/Clients/ClientView.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStaff.h"
#include "Game/Core/LevelSettings/ToNextLevelMoneyConfig.h"
#include "Game/Core/Products/ProductData.h"
#include "Game/Core/Products/TrayView.h"
#include "Game/Core/Updates/UpgradeConfig.h"
#include "Game/Core/Updates/UpgradePriceConfig.h"
#include "Game/PriceLevelData.h"
#include "Support/LevelTest.h"

#include <fstream>
#include <set>
#include <sstream>

namespace cafe
{

namespace
{

using testing::AnyOf;
using testing::Contains;
using testing::IsEmpty;

/// Without their extensions; the tests' own files are left out.
std::vector<std::string> ShippedDocuments(std::string_view folder)
{
    // Going up twice from config/labels.json gives the root of the shipped assets. Files that are
    // located outside it are skipped below.
    const std::string shipped = Assets::Locate("config/labels.json").parent_path().parent_path().string();
    std::vector<std::string> paths;
    for (const std::string& file : Assets::List(folder, ".json"))
    {
        if (Assets::Locate(file).string().starts_with(shipped))
            paths.push_back(std::filesystem::path(file).replace_extension().string());
    }
    // An empty list would let the loops of the callers pass without checking anything.
    EXPECT_FALSE(paths.empty()) << folder;
    return paths;
}

using MemberVisitor = std::function<void(const std::string& name, const Json& value)>;

// Visits the members of objects at any depth, each one before what lies inside it. List items have
// no name, so only their members are reported: {"a": [{"b": 1}]} gives "a" with the whole list,
// then "b" with 1.
void VisitMembers(const Json& json, const MemberVisitor& visit)
{
    if (json.IsArray())
    {
        for (const Json& item : json.Items())
            VisitMembers(item, visit);
    }
    else if (json.IsObject())
    {
        for (const auto& [name, value] : json.Members())
        {
            visit(name, value);
            VisitMembers(value, visit);
        }
    }
}

/// The texts that the fields of some names hold, alone or in lists, anywhere in the configuration and the scenes.
std::set<std::string> TextsOfFields(const std::function<bool(std::string_view name)>& isWanted)
{
    std::set<std::string> texts;
    const auto collect = [&](const std::string& name, const Json& value) {
        if (!isWanted(name))
            return;
        // A lone value is treated as a list of one, so both forms share the loop. Empty strings
        // refer to nothing and are left out.
        for (const Json& item : value.IsArray() ? value.Items() : Json::Array{value})
        {
            if (item.IsString() && !item.AsString().empty())
                texts.insert(item.AsString());
        }
    };
    for (const char* folder : {"config", "scenes", "templates"})
    {
        for (const std::string& path : ShippedDocuments(folder))
            VisitMembers(Assets::Document(path), collect);
    }
    return texts;
}

/// Every stretch of the text that lies between the two marks.
std::multiset<std::string> Between(std::string_view text, std::string_view open, char close)
{
    std::multiset<std::string> found;
    // "Pay {0} of {1}" between "{" and '}' gives "0" and "1". The result is a multiset, so a
    // stretch that occurs twice counts twice.
    for (auto start = text.find(open); start != text.npos; start = text.find(open, start))
    {
        // Steps over the mark; otherwise the next search would find the same one again for ever.
        start += open.size();
        found.emplace(text.substr(start, text.find(close, start) - start));
    }
    return found;
}

int LevelCount()
{
    return static_cast<int>(Scenes::WithLabel("Level").size());
}

using ShippedAssets = LevelTest;

// Loading is itself the check here, so the assets that come back are not used.
TEST_F(ShippedAssets, EveryConfigurationAndTemplateLoads)
{
    for (const std::string& path : ShippedDocuments("config"))
    {
        const Json& document = Assets::Document(path);
        if (!document.IsObject())
            continue;
        // A document with a type is one asset. Without one it is a collection, and each member
        // that is an object is an asset of its own, addressed as "path#name".
        if (document.Find("type"))
        {
            Assets::Get<Asset>(path);
            continue;
        }
        for (const auto& [name, value] : document.Members())
        {
            if (value.IsObject())
                Assets::Get<Asset>(fmt::format("{}#{}", path, name));
        }
    }

    // One that others build on may be incomplete by itself, and is loaded as a part of them.
    const auto builtOn = TextsOfFields([](std::string_view name) { return name == "template"; });
    for (const std::string& path : ShippedDocuments("templates"))
    {
        if (!builtOn.contains(path))
            Templates::Get(path);
    }
}

// The levels are loaded by ShippedLevel, and the scenes at the top of the folder by starting the game.
TEST_F(ShippedAssets, EveryScreenAndPopupLoads)
{
    Start();
    RunFor(1);
    for (const char* folder : {"scenes/Screens", "scenes/Popups"})
    {
        // Scenes are named without their top folder: "scenes/Popups/X" is loaded as "Popups/X".
        // Each is unloaded before the next one is loaded.
        for (const std::string& path : ShippedDocuments(folder))
            Await(Scenes::Unload(Scenes::LoadNow(path.substr(path.find('/') + 1))));
    }
}

TEST_F(ShippedAssets, EveryTermIsInBothLanguagesWithTheSameParameters)
{
    std::set<std::string> terms;
    for (const std::string& path : ShippedDocuments("locale"))
    {
        for (const auto& [term, texts] : Assets::Document(path).Members())
        {
            SCOPED_TRACE(term);
            // The set spans all the locale documents, so a term that is repeated in another
            // document fails here.
            EXPECT_TRUE(terms.insert(term).second) << "it is translated twice";
            const std::string& english = texts.At("en").AsString();
            const std::string& russian = texts.At("ru").AsString();
            EXPECT_FALSE(english.empty() || russian.empty());
            // Compares the parameters without their order, which may differ between languages:
            // "{0} of {1}" matches "{1} / {0}", but a missing or doubled one fails.
            EXPECT_EQ(Between(english, "{", '}'), Between(russian, "{", '}'));
        }
    }
}

TEST_F(ShippedAssets, EveryTermInUseIsTranslated)
{
    // Leaving out the first letter matches the name with either a capital or a small c.
    std::set<std::string> terms = TextsOfFields(
        [](std::string_view name) { return name.ends_with("Term") || name.find("lientReplics") != name.npos; });
    VisitMembers(Assets::Document("config/popups"), [&terms](const std::string& name, const Json& value) {
        if (name == "Text")
            terms.insert(value.AsString());
    });

    // The sources are found relative to the shipped configuration, so this test needs the source
    // tree beside the assets.
    const auto sources = Assets::Locate("config/labels.json").parent_path() / "../../src/Game";
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources))
    {
        if (!file.is_regular_file())
            continue;
        std::ostringstream code;
        code << std::ifstream(file.path()).rdbuf();
        // Finds only terms written as literals right after the bracket; one passed in a variable
        // goes unseen.
        for (const char* call : {"Translate(\"", "SetTerm(\""})
            terms.merge(Between(code.view(), call, '"'));
    }
    // The code adds the rest to a stem such as "language_".
    std::erase_if(terms, [](const std::string& term) { return term.ends_with('_'); });

    // A term known to be in use shows that the search found something, since the loop below would
    // also pass on an empty set.
    EXPECT_THAT(terms, Contains("level_closed"));
    for (const std::string& term : terms)
        EXPECT_TRUE(Localisation::Get().HasTerm(term)) << term;
}

TEST_F(ShippedAssets, EveryProductHasAPrice)
{
    const auto& rows = Assets::Get<PriceLevelData>("config/product_prices").Data;
    for (const auto& [key, value] : Assets::Document("config/products").Members())
    {
        const auto& product = Assets::Get<ProductConfig>("config/products#" + key);
        // Rows are matched by the product's name, which need not be its key in the document.
        const auto row = std::ranges::find(rows, product.ProductName(), &ProductsDataElement::ProductName);
        // Has to stop the test, because the next line reads the row.
        ASSERT_NE(row, rows.end()) << key;
        // Only what can be eaten needs a price above zero; an ingredient just needs its row.
        EXPECT_TRUE(!product.ReadyToEat() || row->ProductPrice > 0) << key;
    }
}

TEST_F(ShippedAssets, EveryLevelHasItsRowInEveryTable)
{
    const auto& prices = Assets::Get<UpgradePriceConfig>("config/prices#upgrades");
    const auto& goals = Assets::Get<ToNextLevelMoneyConfig>("config/prices#goals");
    const auto& caps = Assets::Get<LevelsUpgradeConfig>("config/hero#caps");
    // Fixes the count, so that a level scene that loses its label fails here and does not merely
    // shorten the loop below.
    ASSERT_EQ(LevelCount(), 10);
    VisitMembers(Assets::Document("config/wardrobe"), [](const std::string& name, const Json& value) {
        // Lets members of other names pass at once and reads the list only for PricePerLevel,
        // which needs one entry for each level.
        EXPECT_TRUE(name != "PricePerLevel" || std::ssize(value.Items()) == LevelCount()) << value.Dump();
    });
    for (int level = 1; level <= LevelCount(); ++level)
    {
        SCOPED_TRACE(level);
        // The goal is held in two tables, which have to agree.
        EXPECT_EQ(goals.GoalAt(level), prices.NextLevelPriceAt(level));
        // With a buy price of 50, the level has to start with at least 100.
        EXPECT_GE(prices.StartMoneyAt(level), 2 * prices.BuyPriceAt(level)) << "a machine and a table come first";
        for (int step = 1; step <= UpgradePriceConfig::UpgradeSteps; ++step)
            EXPECT_GT(prices.UpgradePriceAt(level, step), 0);
        EXPECT_NO_THROW(caps.Row(level));
        EXPECT_TRUE(Assets::Exists(fmt::format("textures/levels/level_{}.png", level)));
    }
}

TEST_F(ShippedAssets, EveryActorIsFoundByItsOwnViewAndItsTrayStartsInReserve)
{
    const auto& actors = Assets::Get<ActorDatabase>("config/actors");
    // Looks the prefab up by type and then asks for its own class name, so an answer of another
    // type shows.
    EXPECT_EQ(actors.GetActorPfb<ClientView>()->ClassName(), "ClientView");
    EXPECT_EQ(actors.GetActorPfb<WaiterStaffView>()->ClassName(), "WaiterStaffView");

    for (const auto* actor : actors.AllOf<ABaseActorView>())
    {
        // Actors without a tray have nothing to check.
        if (const auto* tray = actor->Object().FindInChildren<TrayView>())
        {
            EXPECT_THAT(tray->pointsForProducts, IsEmpty()) << actor->Object().Name;
            EXPECT_FALSE(tray->pointsForProductsUnused.empty()) << actor->Object().Name;
        }
    }
}

TEST_F(ShippedAssets, ATutorialStepWaitsOnlyForWhatCanBeDoneAgain)
{
    int waiting = 0;
    VisitMembers(Assets::Document("templates/screens/tutorial"), [&waiting](const std::string& name, const Json& step) {
        // Only steps that hold isMessageOnly as false wait for an action; those without the field
        // are skipped like the message-only ones.
        const Json* isMessageOnly = name == "TutorialActionStep" ? step.Find("isMessageOnly") : nullptr;
        if (!isMessageOnly || isMessageOnly->AsBool())
            return;
        ++waiting;
        EXPECT_THAT(step.At("_actionName").AsString(), AnyOf("Tray", "Pull", "Order", "Cash"));
    });
    // Were the member renamed, the visitor would match nothing and check nothing; this count shows
    // it.
    EXPECT_GT(waiting, 0);
}

TEST_F(ShippedAssets, EverySidePanelGivesTheJoystickBack)
{
    EnterLevel(4, "");
    std::vector<std::string> panels;
    // The panels come from the screen itself, so a new one is tested without a change here,
    // provided that its buttons are named after its key: "X" needs OpenXButton and CloseXButton.
    VisitMembers(Assets::Document("scenes/Screens/MainGameModeScreen"), [&](const std::string& name, const Json& key) {
        if (name == "Key")
            panels.push_back(key.AsString());
    });
    ASSERT_FALSE(panels.empty());

    for (const std::string& panel : panels)
    {
        SCOPED_TRACE(panel);
        TapWhenReady(fmt::format("Open{}Button", panel));
        RunFor(1);
        // Both halves matter: the joystick has to be off while the panel is open, or its return
        // after closing would prove nothing.
        EXPECT_FALSE(State("joystickActive").AsBool());
        TapWhenReady(fmt::format("Close{}Button", panel));
        RunFor(1);
        EXPECT_TRUE(State("joystickActive").AsBool());
    }
}

} // namespace

} // namespace cafe
