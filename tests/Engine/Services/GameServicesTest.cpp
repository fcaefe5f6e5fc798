/*
 * Checks signing in and saving to a cloud that is simulated by a folder. NextRun restarts the
 * engine on that same folder, as if the game were launched again, so what a later run sees must
 * have been stored by an earlier one. Requests are answered a little later, which is why the
 * helpers first check that there is no answer yet and then run frames.
 */
#include "Engine/Services/GameServices.h"

#include "Engine/Services/Network.h"
#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"

namespace cafe
{
namespace
{

class GameServicesTest : public EngineTest
{
protected:
    // The returned reference is good until the next call, which replaces the services.
    GameServices& NextRun()
    {
        Restart();
        return Engine::Provide<GameServices>(std::make_unique<GameServices>(_cloud.Path()));
    }

    // The answer must come in the very next frame: not while subscribing, and no later, or value()
    // throws.
    template <class Result> Result AnswerOf(Stream<Result> answers)
    {
        std::optional<Result> answer;
        Lifetime waiting;
        answers.Subscribe(waiting, [&answer](const Result& result) { answer = result; });
        EXPECT_FALSE(answer);
        RunFrames(1);
        return answer.value();
    }

    AuthResult SignIn()
    {
        GameServices::Get().SignIn();
        // Subscribing after the request is early enough, because the answer waits for a frame.
        return AnswerOf(GameServices::Get().OnAuthStatusChange.AsStream());
    }

    Task<bool> Synchronized() { co_return (co_await GameServices::Get().Synchronize()).success; }

    bool Synchronize()
    {
        Task<bool> task = Synchronized();
        EXPECT_FALSE(task.IsFinished());
        return Await(std::move(task));
    }

    TempFolder _cloud;
};

TEST_F(GameServicesTest, WithoutACloudEveryRequestIsAnsweredWithAFailure)
{
    EXPECT_FALSE(GameServices::Get().IsAvailable());
    EXPECT_TRUE(SignIn().error);
    EXPECT_FALSE(Synchronize());
}

TEST_F(GameServicesTest, AnUploadInTheLastFrameReachesADeviceThatStaysSignedIn)
{
    NextRun();
    EXPECT_EQ(SignIn().status, AuthStatus::Authenticated);
    GameServices::Get().SetString("../save", "rich");
    // No frame runs between this and the restart, so shutting down must not lose the upload. The
    // next run synchronizes without signing in again.
    GameServices::Get().StartSynchronize();

    GameServices& later = NextRun();
    EXPECT_EQ(later.GetString("../save"), "");
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(later.GetString("../save"), "rich");
}

TEST_F(GameServicesTest, WhatANewDeviceSavedBeforeSigningInDoesNotReplaceTheCloudCopy)
{
    Files::Replace(_cloud / "store.json", R"({"save": "rich"})");
    NextRun().SetString("save", "poor");
    // Not signed in yet, so "poor" cannot reach the cloud. After signing in, the copy already
    // stored there wins.
    EXPECT_FALSE(Synchronize());
    SignIn();
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(GameServices::Get().GetString("save"), "rich");
}

TEST_F(GameServicesTest, AnUploadWaitsOutALostConnectionAndADamagedStore)
{
    NextRun().OnSynchronizeComplete.Subscribe(*this, [](SynchronizeResult result) { Log::Info("{}", result.success); });
    SignIn();
    GameServices::Get().SetString("save", "rich");
    SimulatedNetwork::Instance().Reachable = false;
    EXPECT_FALSE(Synchronize());

    SimulatedNetwork::Instance().Reachable = true;
    Files::Replace(_cloud / "store.json", R"({"save": )");
    EXPECT_FALSE(Synchronize());
    // Neither failure drops the value that is waiting. The attempt that met the damaged store
    // fails, and the next one writes a whole file in its place.
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Files::Read(_cloud / "store.json"), R"({"save":"rich"})");
    // Other log lines may be mixed in, and the order of the results is not checked here.
    EXPECT_THAT(Lines(), testing::IsSupersetOf({"false", "false", "true"}));
}

} // namespace
} // namespace cafe
