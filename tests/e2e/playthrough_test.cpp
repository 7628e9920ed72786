// The real game, headless, from launch: a first run plays through logos,
// title, a new game, a walk and a door; a second run on the same data
// folder continues into the saved room and quits from there. Screenshots of
// the title and the garden go to a temporary folder, or to
// $PAWPRINTS_E2E_SHOTS when it is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/input/input_script.h"
#include "engine/objects/game_object.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/render/screen_capture.h"
#include "support/game_fixture.h"

namespace {

using eng::App;
using eng::GameObject;

class Playthrough : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS);
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        shotDir = dir && *dir ? dir : shots.path();
    }
    void TearDown() override { Quit(); }

    // Starts the game as a player would, with a script of timed input.
    void Launch(const std::string& scriptName) {
        Quit();
        eng::Input::Reset();
        App::InitHeadless(PAWPRINTS_ASSETS, data.path());
        eng::InputScript script;
        ASSERT_TRUE(script.Load(std::string(PAWPRINTS_TEST_DATA) + "/e2e/" + scriptName));
        eng::InputScriptPlayer::Start(std::move(script));
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
    }
    void Quit() {
        eng::InputScriptPlayer::Stop();
        App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
    }
    // Plays on until `seconds` of game time have passed since launch.
    void PlayUntil(double seconds) {
        App::RunUntil([seconds] { return eng::Time::time >= seconds || App::quitRequested(); }, 60 * 60);
    }
    static std::string Scene() { return eng::Scenes::ActiveScene()->name(); }
    static GameObject* Player() { return GameObject::Find("cat2"); }
    // Whether the object at root/child... is shown (found even when hidden).
    static bool Shown(const std::string& root, const std::string& child) {
        GameObject* r = GameObject::Find(root);
        GameObject* c = r ? r->FindChild(child) : nullptr;
        EXPECT_NE(c, nullptr) << root << "/" << child;
        return c && c->activeSelf();
    }

    // Writes what the player sees and checks it is a real picture.
    void Screenshot(const std::string& name) {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        ASSERT_EQ(shot.width, 1280);
        ASSERT_EQ(shot.height, 720);
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < shot.pixels.size(); i += 4 * 97)
            colours.insert(shot.pixels[i] | shot.pixels[i + 1] << 8 | shot.pixels[i + 2] << 16);
        EXPECT_GT(colours.size(), 20u) << name << " looks blank";
        EXPECT_TRUE(eng::Files::WriteAllAtomic(shotDir + "/" + name + ".png", shot.EncodePNG()));
    }
    nlohmann::json SaveFile() const {
        auto text = eng::Files::ReadAll(data.path() + "/savedatas/savedata.sav");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    testing_support::TempDir data, shots;
    std::string shotDir;
};

TEST_F(Playthrough, NewGameThroughTheDoorThenContinueAndQuit) {
    Launch("first_run.script");
    PlayUntil(1);
    EXPECT_EQ(Scene(), "Logo");
    PlayUntil(8.5);
    EXPECT_EQ(Scene(), "Logo");  // about 9 s of logos
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    EXPECT_FALSE(Shown("Canvas_Start", "continue"));  // nothing saved yet
    Screenshot("title_first_run");

    PlayUntil(12);
    ASSERT_EQ(Scene(), "1");
    gameManager* gm = gameManager::Ins();
    EXPECT_EQ(gm->table()[23], 1300);  // a new game's table
    EXPECT_NEAR(Player()->transform().position().x, -4.6f, 0.01f);  // the start marker

    PlayUntil(15.8);
    EXPECT_NEAR(Player()->transform().position().x, 2.0f, 0.1f);  // walked to the tap
    EXPECT_NEAR(Player()->transform().position().y, -3.6f, 0.1f);

    PlayUntil(18);
    ASSERT_EQ(Scene(), "2");
    eng::Vec3 marker = GameObject::Find("doors/1")->transform().position();
    EXPECT_NEAR(Player()->parent()->transform().position().x, marker.x, 1e-4);
    EXPECT_NEAR(Player()->parent()->transform().position().y, marker.y, 1e-4);
    EXPECT_EQ(Player()->transform().localScale().x, -1);  // faces right, into the garden
    EXPECT_TRUE(Shown("doors", "1/arrival"));
    Screenshot("garden_first_run");

    PlayUntil(24);  // an autosave pass and the container's own write
    nlohmann::json save = SaveFile();
    ASSERT_TRUE(save.is_object());
    EXPECT_EQ(save.value("sceneNum", ""), "2");
    EXPECT_EQ(save.value("doorNum", ""), "1");
    std::set<int> saved, nonZero;
    for (auto& [key, value] : save.items())
        if (key.rfind("_sceneManager[0][", 0) == 0) saved.insert(std::stoi(key.substr(17)));
    for (int i = 0; i < gameManager::kTableSize; ++i)
        if (gm->table()[i] != 0) nonZero.insert(i);
    EXPECT_EQ(saved, nonZero);
    EXPECT_EQ(saved.size(), 18u);  // a new game's entries and the kitchen's spoken intro

    Launch("second_run.script");
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    EXPECT_TRUE(Shown("Canvas_Start", "continue"));
    Screenshot("title_second_run");

    PlayUntil(12.5);
    ASSERT_EQ(Scene(), "2");  // back in the garden, at the door it came through
    EXPECT_EQ(gameManager::Ins()->_doorNum, 1);
    marker = GameObject::Find("doors/1")->transform().position();
    EXPECT_NEAR(Player()->parent()->transform().position().x, marker.x, 1e-4);
    EXPECT_TRUE(gameManager::Ins()->_playerCanMove);

    PlayUntil(13.3);
    EXPECT_TRUE(gameManager::Ins()->quiteWindow->activeSelf());
    PlayUntil(14.8);
    ASSERT_EQ(Scene(), "0");  // quitting from a room returns to the title
    PlayUntil(15.3);
    EXPECT_TRUE(Shown("Canvas_Start", "QuitWindows0"));
    PlayUntil(16.5);
    EXPECT_TRUE(App::quitRequested());  // and from the title ends the game
}

}  // namespace
