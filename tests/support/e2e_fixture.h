#pragma once
// The real game launched headless on the shipped assets, as a player
// starts it, optionally with a script of timed input from tests/data/e2e.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_script.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/screen.h"
#include "support/game_fixture.h"

namespace e2e_test {

class GameLaunch : public ::testing::Test {
protected:
    void SetUp() override { eng::Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS); }
    void TearDown() override {
        Quit();
        // The offscreen target outlives the test; the others expect its usual size.
        eng::Screen::SetResolution(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight, false);
    }

    // Starts the game on this test's data folder, on a screen of the given
    // size; "" plays without a script. A pad script names its controller
    // PAD_NAME, so one script serves every pad.
    void Launch(const std::string& scriptName, int width = eng::Screen::kDefaultWidth,
                int height = eng::Screen::kDefaultHeight, const std::string& padName = "") {
        Quit();
        eng::App::InitHeadless(PAWPRINTS_ASSETS, data.path());
        eng::Screen::SetResolution(width, height, false);
        if (!scriptName.empty()) {
            auto text = eng::Files::ReadAll(std::string(PAWPRINTS_TEST_DATA) + "/e2e/" + scriptName);
            ASSERT_TRUE(text) << scriptName;
            if (size_t at = text->find("PAD_NAME"); at != std::string::npos) text->replace(at, 8, padName);
            eng::InputScript script;
            std::string error;
            ASSERT_TRUE(script.Parse(*text, scriptName, error)) << error;
            eng::InputScriptPlayer::Start(std::move(script));
        }
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
    }
    void Quit() {
        eng::InputScriptPlayer::Stop();
        eng::App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
    }
    // Plays on until `seconds` of game time have passed since launch.
    void PlayUntil(double seconds) {
        eng::App::RunUntil([seconds] { return eng::Time::time >= seconds || eng::App::quitRequested(); }, 60 * 60);
    }
    // Plays on until frame `frame` since launch (game time crawls while paused).
    void PlayUntilFrame(uint64_t frame) {
        eng::App::RunUntil([frame] { return eng::Time::frameCount >= frame || eng::App::quitRequested(); }, 60 * 60);
    }
    static std::string Scene() { return eng::Scenes::ActiveScene()->name(); }

    testing_support::TempDir data;
};

}  // namespace e2e_test
