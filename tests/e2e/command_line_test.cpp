// The real game started from a shell: help, bad command lines, output files
// that cannot be written, no display, and the quit signals.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/app/app.h"
#include "engine/platform/files.h"
#include "engine/platform/options.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

using testing_support::GameLaunch;
using testing_support::GameRun;
using testing_support::RunGame;
using testing_support::TempDir;

namespace {

// Whether `sig` still waits to be delivered to `pid`.
bool Pending(pid_t pid, int sig) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    unsigned long long mask = 0;
    while (std::getline(status, line))
        if (line.starts_with("SigPnd:") || line.starts_with("ShdPnd:"))
            mask |= std::stoull(line.substr(7), nullptr, 16);
    return mask & (1ull << (sig - 1));
}

TEST(CommandLine, HelpListsTheOptionsAndExitsZero) {
    GameRun run = RunGame({"--help"});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    for (const auto& info : eng::Options::Declared())
        EXPECT_NE(run.output.find(std::string("--") + info.name), std::string::npos) << info.name;
    EXPECT_EQ(run.Lines(), static_cast<int>(eng::Options::Declared().size()) + 1) << run.output;
}

// Each is refused before anything starts: one line naming what is wrong,
// exit status 2, never a game running on regardless.
TEST(CommandLine, BadArgumentsSayWhatInOneLineAndExitTwo) {
    TempDir data;
    const std::string missing = data.path() + "/no-such-folder/out";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--frames", "abc"}, "--frames"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames"}, "--frames needs a value"},
        {{"--headless", "--frames"}, "--frames needs a value"},
        {{"--screenshot", missing + ".png"}, "--screenshot " + missing + ".png: the folder"},
        {{"--state-hash", missing + ".txt"}, "--state-hash"},
        {{"--timings", missing + ".txt"}, "--timings"},
        {{"--record-input", missing + ".txt"}, "--record-input"},
        {{"--window", "0x0"}, "option --window expects a size in pixels such as 2340x1080, got '0x0'"},
        {{"--window", "abc"}, "option --window expects a size in pixels"},
        {{"--window", "1280x720x3"}, "option --window expects"},
        {{"--clock", "tomorrow"}, "option --clock expects a local time"},
        {{"--clock", "2026-13-01 10:00:00"}, "option --clock expects"},
    };
    for (const auto& [args, says] : cases) {
        SCOPED_TRACE(::testing::PrintToString(args));
        std::vector<std::string> all = {"--headless", "--data-dir", data.path()};
        all.insert(all.end(), args.begin(), args.end());
        GameRun run = RunGame(all);
        EXPECT_FALSE(run.hung);
        EXPECT_EQ(run.exitCode, 2) << run.output;
        EXPECT_EQ(run.Lines(), 1) << run.output;
        EXPECT_NE(run.output.find(says), std::string::npos) << run.output;
    }
}

// A room opened by name is the room a player finds: the boot signs in to
// the save folder and brings in the manager, the cat arrives by door 1,
// and a tap on the garden's gate leads on, which the autosave records.
TEST(CommandLine, ASceneOpenedByNameIsPlayable) {
    TempDir data;
    data.Write("tap.script", "3s pointer down world 5.9 0.15\n3.1s pointer up world 5.9 0.15\n");
    GameRun run = RunGame({"--headless", "--data-dir", data.path(), "--scene", "2", "--frames", "900", "--input-script",
                           data.path() + "/tap.script"});
    EXPECT_FALSE(run.hung);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    auto save = eng::Files::ReadAll(data.path() + "/savedatas/savedata.sav");
    ASSERT_TRUE(save) << run.output;
    auto doc = nlohmann::json::parse(*save, nullptr, false);
    EXPECT_EQ(doc.value("sceneNum", ""), "3") << *save;
    EXPECT_EQ(doc.value("_sceneManager[0][23]", ""), "1300") << "a new game's table";

    GameRun unknown = RunGame({"--headless", "--data-dir", data.path(), "--scene", "nowhere", "--frames", "5"});
    EXPECT_EQ(unknown.exitCode, 1) << unknown.output;
    EXPECT_NE(unknown.output.find("no scene 'nowhere'"), std::string::npos) << unknown.output;
}

TEST(CommandLine, WithoutADisplayOrHeadlessTheGameSaysSoAndFails) {
    TempDir data;
    GameRun run = RunGame({"--frames", "5", "--data-dir", data.path()});
    EXPECT_FALSE(run.hung);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("no display found"), std::string::npos) << run.output;
}

// A headless run without --frames would play for ever: the first signal
// ends it cleanly (status 128 + the signal, as a shell reports it).
TEST(QuitSignals, TheFirstSignalQuitsTheLoopCleanly) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        TempDir data;
        GameLaunch launch;
        launch.args = {"--headless", "--data-dir", data.path()};
        launch.signals = {sig};
        GameRun run = RunGame(launch);
        EXPECT_FALSE(run.hung) << run.output;
        EXPECT_EQ(run.signal, 0);
        EXPECT_EQ(run.exitCode, 128 + sig) << run.output;
    }
}

// A game stuck inside a frame never gets back to its loop: two seconds
// after the signal, or at a second one, the process ends anyway.
TEST(QuitSignals, AStuckGameEndsAfterTheGraceOrAtASecondSignal) {
    const std::vector<int> cases[] = {{SIGTERM}, {SIGINT, SIGINT}, {SIGINT, SIGTERM}};
    for (const auto& signals : cases) {
        SCOPED_TRACE(::testing::PrintToString(signals));
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t pid = fork();
        if (pid == 0) {
            eng::App::CatchQuitSignals();
            (void)!write(ready[1], "x", 1);
            for (;;) pause();  // a frame that never ends
        }
        char c;
        ASSERT_EQ(read(ready[0], &c, 1), 1);
        close(ready[0]);
        close(ready[1]);
        for (int s : signals) {
            kill(pid, s);
            // Two of one kind pending at once are delivered as one.
            for (int i = 0; i < 200 && Pending(pid, s); ++i) usleep(10000);
        }
        int status = 0;
        // Not a time check: only a guard, so a process that ignores the
        // signals fails here instead of hanging the suite.
        for (int i = 0; i < 200 && waitpid(pid, &status, WNOHANG) == 0; ++i) usleep(50000);
        if (waitpid(pid, &status, WNOHANG) == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "the process ignored the signals";
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 128 + signals.back());
    }
}

}  // namespace
