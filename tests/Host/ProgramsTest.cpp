/*
 * Starts the built programs as separate processes and judges them by exit code and output. The
 * game is checked for refusing to start with a reason and for ending on a signal, the driver for
 * its answers to piped commands.
 */
#include "Engine/Storage/Files.h"
#include "Support/EngineTest.h"
#include "Support/Process.h"

#include <csignal>

namespace cafe
{
namespace
{

using testing::HasSubstr;

class ProgramsTest : public testing::Test
{
protected:
    std::string Command(std::string_view program, std::string_view options) const
    {
        return fmt::format("ALSOFT_DRIVERS=none {} --data-dir '{}' {}", BuiltProgram(program), _data.string(), options);
    }

    TempFolder _folder;
    std::filesystem::path _data = _folder / "data";
};

TEST_F(ProgramsTest, WhatKeepsTheGameFromRunningIsToldAndIsAFailure)
{
    const auto expectRefusal = [this](std::string_view environment, std::string_view options, const char* reason) {
        const auto outcome = Process(fmt::format("env {} {} 2>&1", environment, Command("cafe", options))).Finish();
        // A shell reports death by signal as 128 or more, so this range demands a deliberate
        // failure and not a crash.
        EXPECT_THAT(outcome.exitCode, testing::AllOf(testing::Gt(0), testing::Lt(128))) << reason;
        EXPECT_THAT(outcome.output, HasSubstr(reason));
    };
    expectRefusal("", "--size 540x", "WxH");
    expectRefusal("SDL_VIDEODRIVER=x11 DISPLAY=", "", "no display");
    expectRefusal("SDL_VIDEODRIVER= DISPLAY=", "", "no display");
    expectRefusal("SDL_VIDEODRIVER=dummy", "", "OpenGL ES 3");

    // A plain file now stands where the data folder's parent should be, so the folder cannot be
    // created.
    Files::Replace(_folder / "file", "");
    _data = _folder / "file/data";
    expectRefusal("", "", "data folder");
}

TEST_F(ProgramsTest, TheGameRunsFromAnyFolderWithoutSoundAndASignalIsAQuit)
{
    const VirtualDisplay display(360, 640);
    for (const int signal : {SIGINT, SIGTERM})
    {
        // exec puts the game in the shell's place, so the signal reaches the game itself.
        Process game(fmt::format("cd / && exec env {} 2>&1", Command("cafe", "--verbose")));
        std::optional<std::string> line;
        do
            ASSERT_TRUE(line = game.ReadLine());
        while (line->find("plays silently") == std::string::npos);

        game.Signal(signal);
        const auto [exitCode, output] = game.Finish();
        EXPECT_EQ(exitCode, 0) << output;
        EXPECT_THAT(output, testing::Not(HasSubstr("FAULT")));
    }
}

TEST_F(ProgramsTest, TheDriverAnswersEveryLineWithOneUntilItQuits)
{
    Process driver(fmt::format(R"(printf 'wait 0.1\n\n\377\nshot {}\nquit\nstate\n' | {})",
                               (_folder / "a.png").string(),
                               Command("cafe-driver", "--scene Showcase --render --size 90x160")));
    std::vector<bool> answers;
    while (const auto line = driver.ReadLine())
        answers.push_back(Json::Parse(*line).At("ok").AsBool());
    // In order: wait, the empty line, a byte that is not valid UTF-8, shot and quit. The state
    // after quit gets no answer.
    EXPECT_THAT(answers, testing::ElementsAre(true, false, false, true, true));
    EXPECT_EQ(driver.Finish().exitCode, 0);
    EXPECT_THAT(Files::Read(_folder / "a.png"), testing::Optional(testing::StartsWith("\x89PNG")));
}

} // namespace
} // namespace cafe
