/*
 * Buys, wears and takes off hats, transport and pets in the wardrobe, and checks the models on the
 * hero, his gait, his tray and the saved record. Most tests go through the screen's buttons, named
 * by an action and an item such as "Wear_cap". Two work on `CustomSetter` without the screen, to
 * reach timing and chance that buttons cannot control. Coming back later shows which choices were
 * saved.
 */
#include "Engine/Animation/Animator.h"
#include "Game/Core/Skins/CustomSetter.h"
#include "Game/Core/Skins/HatsSave.h"
#include "Game/Pets/PetData.h"
#include "Support/ShoppingTest.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Wardrobe : public ShoppingTest
{
protected:
    void Open() { Visit("Wardrobe", "HatSetScreen"); }

    // The same item can be asked for as its common interface or, to read a pet's capacity, as
    // `PetData`.
    template <class T = ICustomizationData> static T& Item(std::string_view name)
    {
        return Assets::Get<T>(fmt::format("config/wardrobe#{}", name));
    }

    /// The names of the models on one of the hero's attachment points.
    static std::string On(std::string_view point)
    {
        // Names are joined without a separator: a bare point gives an empty string, and a model
        // put on twice would show as "beaniebeanie".
        std::string names;
        for (const auto& worn : Hero().Object().FindBelow(point)->Children())
            names += worn->Name;
        return names;
    }

    static std::vector<PetBrain*> Pets()
    {
        std::vector<PetBrain*> pets;
        // Searches the whole scene, because a pet need not be a child of the hero.
        for (const auto& root : Hero().Object().GetScene()->Roots())
            std::ranges::copy(root->FindAllInChildren<PetBrain>(), std::back_inserter(pets));
        return pets;
    }

    std::string Gait()
    {
        Do("touch down 270 400");
        Do("touch move 330 340");
        RunFor(0.5f);
        // Read and copied while the finger is still down, since letting go ends the walk whose
        // animation is wanted.
        const std::string state(Hero().Animator->CurrentState());
        Do("touch up 330 340");
        return state;
    }
};

TEST_F(Wardrobe, AHatIsBoughtWornKeptAndTakenOff)
{
    const int price = Item("beanie").PriceAt(4);
    // The beanie leaves exactly one coin, so the chef hat tapped right after it must stay unsold.
    StoreMoney(price + 1);
    EnterLevel(4);
    Open();
    // Opening the wardrobe alone writes no record, and the cap can be worn without having been
    // bought.
    EXPECT_EQ(Saved(HatsSave::Key), "");
    EXPECT_THAT(Controls(), Contains("Wear_cap"));

    Tap({"Buy_beanie", "Buy_chef_hat"});
    EXPECT_EQ(Money(), 1);
    EXPECT_THAT(Controls(), Contains("Buy_chef_hat"));
    // Buying does not put a hat on; that takes a separate tap. Wearing the beanie then displaces
    // the cap, which is offered for wearing again.
    EXPECT_EQ(On("HatPoint"), "");
    Tap({"Wear_cap", "Wear_beanie"});
    EXPECT_EQ(On("HatPoint"), "beanie");
    EXPECT_THAT(Controls(), Contains("Wear_cap"));

    ComeBackLater(4);
    EXPECT_EQ(On("HatPoint"), "beanie");
    Open();
    Tap({"TakeOff_beanie"});
    EXPECT_EQ(On("HatPoint"), "");
    EXPECT_THAT(Controls(), Contains("Wear_beanie"));
    // Taking off has to be saved too, or the beanie would be back after the return.
    ComeBackLater(4);
    EXPECT_EQ(On("HatPoint"), "");
}

TEST_F(Wardrobe, SkatesAndAJetpackReplaceEachOtherAndChangeTheGait)
{
    StoreMoney(Fortune);
    EnterLevel();
    Open();
    Tap({"TransportTab", "Buy_skate_classic", "Wear_skate_classic"});
    CloseScreen();
    // One skate on each foot, hence the name twice.
    EXPECT_EQ(On("SkatePointL") + On("SkatePointR"), "skate_classicskate_classic");
    EXPECT_EQ(Gait(), "Rolle_skating");

    Open();
    Tap({"TransportTab", "Buy_jetpack_twin", "Wear_jetpack_twin"});
    // Joining all three points proves in one comparison that the skates went when the jetpack
    // came.
    EXPECT_EQ(On("SkatePointL") + On("SkatePointR") + On("BackPoint"), "jetpack_twin");
    ComeBackLater();
    EXPECT_EQ(Gait(), "Flight");

    Open();
    Tap({"TransportTab", "TakeOff_jetpack_twin"});
    CloseScreen();
    EXPECT_EQ(On("BackPoint"), "");
    EXPECT_EQ(Gait(), "Walk");
}

TEST_F(Wardrobe, APetFollowsAndCarriesWhatTheTrayCannot)
{
    StoreMoney(Fortune);
    EnterLevel();
    const int own = HeroTray().MaxCount();
    const int extra = Item<PetData>("puppy")._capacity;
    Open();
    Tap({"PetsTab", "Buy_kitten", "Wear_kitten", "Buy_puppy", "Wear_puppy"});
    // Both pets were put on in turn, but only the puppy's capacity may be added; the kitten's must
    // have gone with it.
    EXPECT_EQ(HeroTray().MaxCount(), own + extra);

    ComeBackLater();
    Do("walk OrangePlot/Collect");
    ASSERT_TRUE(RunUntil([&] { return std::ssize(Tray()) == own + extra; }));
    ASSERT_EQ(Pets().size(), 1u);
    const SceneObject& pet = Pets().front()->Object();
    EXPECT_THAT(pet.Position(), IsNear(HeroPosition(), 1.6f));
    RunFor(1);
    // Tells by the product's view whether it lies on the pet. With a full tray of `own + extra`,
    // exactly `extra` products have to be there.
    const auto isOnPet = [&pet](const ProductPtr& product) { return product->ViewTransform().IsInside(pet); };
    EXPECT_EQ(std::ranges::count_if(HeroTray().Products(), isOnPet), extra);

    Open();
    Tap({"PetsTab", "TakeOff_puppy"});
    CloseScreen();
    EXPECT_TRUE(Pets().empty());
    EXPECT_EQ(HeroTray().MaxCount(), own);
    // The tray was full, so taking the pet off must also remove the products beyond the hero's own
    // capacity.
    EXPECT_EQ(std::ssize(Tray()), own);
}

TEST_F(Wardrobe, APetThatLeavesAtOnceNeverCountsInTheTray)
{
    EnterLevel();
    const int own = HeroTray().MaxCount();
    CustomSetter& setter = *Hero().HatSetter;

    // Two pets are set with no frame between them, so the first is replaced before it has lived
    // through one. If it still counted, the tray would hold the panda's capacity as well as the
    // kitten's.
    setter.SetCustom(Item("panda"));
    setter.SetCustom(Item("kitten"));
    RunFor(0.5f);
    EXPECT_EQ(HeroTray().MaxCount(), own + Item<PetData>("kitten")._capacity);

    setter.SetCustom(Item("panda"));
    setter.UnEquipPet();
    RunFor(0.5f);
    EXPECT_EQ(HeroTray().MaxCount(), own);
}

TEST_F(Wardrobe, AnOldRecordGainsTheNewItemsAndKeepsTheLostOnes)
{
    // The record knows a hat that is no longer on sale, has no pets at all, and wears a jetpack.
    Store(HatsSave::Key, R"({"HatData": [{"Hash": "fez", "IsBuyed": true}], "Hat_TargetHash": "fez",
                             "Transport_TargetHash": "jetpack_twin"})");
    EnterLevel();

    // The lost hat gives no model on its point, while the jetpack is worn as recorded.
    EXPECT_EQ(On("HatPoint") + On("BackPoint"), "jetpack_twin");
    // The old entry keeps its place and its bought mark, and the current items are added behind it
    // as not bought.
    EXPECT_THAT(Saved(HatsSave::Key), HasSubstr(R"({"Hash":"fez","IsBuyed":true},{"Hash":"cap","IsBuyed":false})"));
    EXPECT_THAT(Saved(HatsSave::Key), HasSubstr(R"("PetsData":[{"Hash":"kitten")"));
    Open();
    EXPECT_THAT(Controls(), Not(Contains(testing::StartsWith("TakeOff"))));
}

TEST_F(Wardrobe, EveryItemOnSaleHasAPriceOnEveryLevel)
{
    // A price list needs exactly ten entries, one for each level; free items are exempt.
    for (const auto& item : Assets::Get<AllCustomizationConfig>("config/wardrobe#catalogue").GetData())
        EXPECT_TRUE(item->IsFree() || item->PricePerLevel.size() == 10) << item->Name;
}

TEST_F(Wardrobe, AModelMayDressItselfWhenCreatedAndLeavesTheGamesDrawsAlone)
{
    // A copy of the game's generator, taken before the models dress. Both must give the same next
    // number at the end, which they would not if dressing had drawn from the game's own.
    RandomSource untouched = Engine::Current().GetRandom();
    // A hat point of "." hangs the hat on the model itself, so the checks look straight below each
    // root, in the order of this list.
    Scene& scene = LoadObjects(R"([
        {"name": "Fixed", "components": {"CustomSetter": {"_setInAwake": true, "_chanceToDress": 99, "_hatPoint": ".",
                                                          "_customHat": "config/wardrobe#crown"}}},
        {"name": "Drawn", "components": {"CustomSetter": {"_setInAwake": true, "_chanceToDress": 99, "_hatPoint": ".",
                                                          "_skinDatabase": "config/wardrobe#random_hats"}}},
        {"name": "Bare", "components": {"CustomSetter": {"_setInAwake": true, "_chanceToDress": -1}}}])");

    EXPECT_TRUE(scene.Roots()[0]->FindBelow("crown"));
    EXPECT_EQ(scene.Roots()[1]->Children().size(), 1u);
    EXPECT_TRUE(scene.Roots()[2]->Children().empty());
    EXPECT_EQ(Random::Int(0, 1 << 30), untouched.Int(0, 1 << 30)) << "the same seed still plays the same game";
}

} // namespace
} // namespace cafe
