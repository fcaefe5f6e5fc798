/*
 * Fills a level with clients, VIPs and staff, and checks who wears which hat. Crowd restarts the
 * game on a seed, requests the actors in a fixed order and turns each into a Look, a plain value
 * that can be compared. The first test judges these looks against the hat pools in the wardrobe
 * config and repeats the crowd to compare seeds. The second walks through the figures of the
 * actors that Crowd keeps in _made, so it has to call Crowd first.
 */
#include "Game/Core/ActorsController/ActorsController.h"
#include "Game/Core/ActorsController/Clients/CafeClientVIP.h"
#include "Game/Core/ActorsController/Clients/ClientView.h"
#include "Game/Core/ActorsController/Staff/Hater/Hater.h"
#include "Game/Core/ActorsController/Staff/Helper/Helper.h"
#include "Game/Core/ActorsController/Staff/Sequrity/Sequrity.h"
#include "Game/Core/ActorsController/Staff/Waiter/WaiterStaff.h"
#include "Game/Core/Skins/ActorSkin.h"
#include "Game/Core/Skins/CustomizationData.h"
#include "Support/LevelTest.h"

namespace cafe
{
namespace
{

using testing::Contains;
using testing::Each;
using testing::IsEmpty;
using testing::Not;

/// Everybody who comes into the cafe, made by the level as it makes them, and what each has on its head.
class HatsTest : public LevelTest
{
protected:
    // Holds names instead of references, so the looks of one crowd can still be compared after the
    // next restart has replaced the scene.
    struct Look
    {
        std::string kind;
        /// Which client skin was drawn, counted from 1; empty for a figure that has only one.
        std::string skin;
        /// The worn hat; empty without one.
        std::string hat;
        // Stays true for figures without a skin setter, as nothing there forbids a hat.
        bool skinTakesHat = true;

        bool operator==(const Look&) const = default;
    };

    // Large enough for the first test's limits, which want more than 5 clients with a hat, more
    // than 5 without, and more than 2 kinds of hat.
    static constexpr int Clients = 80;
    static constexpr int Vips = 6;
    static constexpr int OfEachStaff = 4;

    std::vector<Look> Crowd(std::uint64_t seed)
    {
        Restart(seed);
        EnterLevel(1, "templates/staff_level");
        // Drops the previous crowd. Otherwise a second call would return its figures as well, and
        // no two crowds of one seed would be equal.
        _made.clear();
        for (int i = 0; i < Clients; ++i)
            Make<ClientView, CafeClient>("client");
        for (int i = 0; i < Vips; ++i)
            Make<ClientViewVIP, CafeClientVIP>("vip");
        for (int i = 0; i < OfEachStaff; ++i)
        {
            // Waiter and slow waiter share the actor class and differ in the view, yet only the
            // slow one is expected to wear a hat.
            Make<WaiterStaffView, WaiterStaff>("waiter");
            Make<SlowWaiterStaffView, WaiterStaff>("slow waiter");
            Make<HelperView, Helper>("helper");
            Make<SequrityView, Sequrity>("guard");
            Make<HaterView, Hater>("troublemaker");
        }
        RunFrames(2);
        std::vector<Look> looks;
        for (const auto& [kind, actor] : _made)
            looks.push_back(LookOf(kind, actor->ActorView().ViewTransform()));
        return looks;
    }

    /// What the figure's head socket holds.
    static SceneObject& HatPoint(const SceneObject& wearer) { return *wearer.FindBelow("HatPoint"); }

    // Gives the names of the prefabs, because a worn hat is known by the name of its scene object.
    static std::vector<std::string> Pool(std::string_view database)
    {
        std::vector<std::string> names;
        for (const auto& hat : Assets::Get<HatConfigDatabase>(fmt::format("config/wardrobe#{}", database)).HatConfigs)
            names.push_back(hat->HatPfb->Name);
        return names;
    }

    // Bare heads stay in the list as empty strings, so a check with Each covers them too.
    static std::vector<std::string> Hats(const std::vector<Look>& looks, std::string_view kind)
    {
        std::vector<std::string> hats;
        for (const Look& look : looks)
        {
            if (look.kind == kind)
                hats.push_back(look.hat);
        }
        return hats;
    }

    // Owns the actors, which keeps their figures there for the tests to inspect until the next
    // Crowd.
    std::vector<std::pair<std::string, Owned<IActor>>> _made;

private:
    template <class TView, class TActor> void Make(std::string kind)
    {
        _made.emplace_back(std::move(kind), Running::Get<IActorsController>().RequestActor<TView, TActor>());
    }

    static Look LookOf(std::string kind, const SceneObject& wearer)
    {
        Look look{.kind = std::move(kind)};
        const auto& worn = HatPoint(wearer).Children();
        // Two hats on one socket would be a fault that the name of the first alone could not show.
        EXPECT_LE(worn.size(), 1u) << look.kind;
        if (!worn.empty())
            look.hat = worn.front()->Name;
        if (const auto setters = wearer.FindAllInChildren<ActorSkinSetter>(); !setters.empty())
        {
            const ActorSkinConfig& skin = setters.front()->Worn();
            const auto& skins = Assets::Get<ActorSkinDatabase>("config/clients#skins").ClientsSkinData;
            // Looks for the very same config object by address, not for an equal one. The first
            // entry has distance 0 and becomes "skin 1".
            const auto drawn = std::ranges::find_if(skins, [&skin](const auto& one) { return one.Get() == &skin; });
            look.skin = fmt::format("skin {}", drawn - skins.begin() + 1);
            look.skinTakesHat = !skin.NoHat;
        }
        return look;
    }
};

TEST_F(HatsTest, SomeComeInWithAHatAndSomeWithoutTheSameOnesOnTheSameSeed)
{
    const std::vector<Look> first = Crowd(7);

    std::vector<std::string> clientHats;
    int bareButCouldWearOne = 0;
    for (const Look& look : first)
    {
        if (look.kind != "client")
            continue;
        // Such clients must be bare, and are not counted among those who could have worn a hat, as
        // they say nothing about the draw.
        if (!look.skinTakesHat)
            EXPECT_EQ(look.hat, "") << look.skin << " has headwear of its own";
        else if (look.hat.empty())
            ++bareButCouldWearOne;
        else
            clientHats.push_back(look.hat);
    }
    // A mix: neither nobody nor everybody whose head has room, and more than one kind of hat.
    EXPECT_GT(clientHats.size(), 5u);
    EXPECT_GT(bareButCouldWearOne, 5);
    EXPECT_THAT(clientHats, Each(testing::AnyOfArray(Pool("random_hats"))));
    // Sorted because unique only removes neighbours; the range it returns begins where the
    // distinct names end. For a, a, b, c the distance is 3, which is enough.
    std::ranges::sort(clientHats);
    EXPECT_GT(std::ranges::distance(clientHats.begin(), std::ranges::unique(clientHats).begin()), 2);

    // A VIP is always crowned, or as grand; staff who wear a hat wear the same one.
    EXPECT_THAT(Hats(first, "vip"), Each(testing::AnyOfArray(Pool("vip_hats"))));
    const std::string workerHat = Assets::Get<HatConfigDatabase>("config/wardrobe#random_hats").WorkerHat->HatPfb->Name;
    EXPECT_THAT(Hats(first, "slow waiter"), Each(workerHat));
    for (const char* bare : {"waiter", "helper", "guard", "troublemaker"})
        EXPECT_THAT(Hats(first, bare), Each(IsEmpty())) << bare;

    // Compares kind, skin and hat of all 106 figures in order, so one different draw is enough to
    // fail.
    EXPECT_EQ(Crowd(7), first);
    EXPECT_NE(Crowd(8), first);
}

TEST_F(HatsTest, AHatSitsOnTheHeadAndGoesWithItsWearer)
{
    // Taken from the whole catalogue, not from the pools, so that a hat is recognised whatever
    // pool it came from.
    std::set<std::string> hatNames;
    for (const auto& item : Assets::Get<AllCustomizationConfig>("config/wardrobe#catalogue").GetData())
    {
        if (item->CustomType == CustomizationType::Hat)
            hatNames.insert(item->Model().Name);
    }
    Crowd(7);
    std::vector<Ref<SceneObject>> hats;
    for (const auto& [kind, actor] : _made)
    {
        // Searches the entire figure and not just the socket, so a hat hung in the wrong place is
        // found and reported.
        actor->ActorView().ViewTransform().ForEachObject([&](SceneObject& object) {
            if (!hatNames.contains(object.Name))
                return;
            // On the figure's own socket, which follows its head through every clip.
            EXPECT_EQ(object.Parent()->Name, "HatPoint") << kind;
            EXPECT_EQ(object.Parent()->Parent()->Name, "Head") << kind;
            hats.emplace_back(object);
        });
    }
    // Without a single hat the loop at the end would check nothing and pass.
    ASSERT_THAT(hats, Not(IsEmpty()));

    // As the controllers see their actors off.
    for (const auto& [kind, actor] : _made)
        actor->ActorView().ViewTransform().Destroy();
    // The references are looked at a frame after Destroy, and by then must no longer lead to a
    // hat.
    RunFrames(1);
    for (const auto& hat : hats)
        EXPECT_FALSE(hat);
}

} // namespace
} // namespace cafe
