/*
 * Builds a cast of two templates and checks that the controller picks a template by view type,
 * finds living actors by it and loses those that are gone. A type with no template gives null from
 * the database but an error from a request.
 */
#include "Support/EngineTest.h"

#include "Game/Core/ActorsController/ActorsController.h"

namespace cafe
{
namespace
{

struct GuestView : ABaseActorView
{
};
REGISTER_TYPE(GuestView);

struct RoyalGuestView final : GuestView
{
};
REGISTER_TYPE(RoyalGuestView);

struct GhostView final : ABaseActorView
{
};

struct Guest final : ABaseActor
{
};

using ActorsControllerTest = EngineTest;

TEST_F(ActorsControllerTest, TakesTheFirstMatchingTemplateAndForgetsWhoHasGone)
{
    WriteAsset("templates/guest.json", R"({"name": "Guest", "components": {"GuestView": {}}})");
    WriteAsset("templates/royal.json", R"({"name": "Royal", "components": {"RoyalGuestView": {}}})");
    // A RoyalGuestView is a GuestView too, so the plain template stands first for a GuestView
    // request to take.
    WriteAsset("config/cast.json",
               R"({"type": "ActorDatabase", "_actorsView": ["templates/guest", "templates/royal"]})");
    const auto& database = Assets::Get<ActorDatabase>("config/cast");
    const auto actors = Own<ActorsController>(database);
    EXPECT_EQ(actors->FindActor<GuestView>(), nullptr);

    auto royal = actors->RequestActor<RoyalGuestView, Guest>();
    const auto guest = actors->RequestActor<GuestView, Guest>();
    EXPECT_EQ(royal->ActorView().ViewTransform().Name, "Royal");
    EXPECT_EQ(guest->ActorView().ViewTransform().Name, "Guest");
    // The royal guest also passes for a GuestView and was requested first, so it is the one found.
    EXPECT_EQ(actors->FindActor<GuestView>(), royal.get());
    royal.reset();
    RunFrames(1);
    EXPECT_EQ(actors->FindActor<GuestView>(), guest.get());

    EXPECT_EQ(database.GetRandomActorPfb<RoyalGuestView>(), &actors->ActorViewPfb<RoyalGuestView>());
    EXPECT_EQ(database.GetRandomActorPfb<GhostView>(), nullptr);
    EXPECT_THAT(([&] { actors->RequestActor<GhostView, Guest>(); }), FailsWith("no template with a GhostView"));
}

} // namespace
} // namespace cafe
