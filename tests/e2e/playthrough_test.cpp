// The real game, headless, from launch: a first run plays through logos,
// title, a new game, a walk and a door; a second run on the same data
// folder continues into the saved room and quits from there. Screenshots of
// the title and the garden go to a temporary folder, or to
// $PAWPRINTS_E2E_SHOTS when it is set, for a person to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/input/input_feed.h"
#include "engine/input/input_script.h"
#include "engine/input/pointer.h"
#include "engine/objects/game_object.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "game/save/save_data_manager.h"
#include "engine/ui/rect_transform.h"
#include "support/e2e_fixture.h"

namespace {

using eng::App;
using eng::GameObject;

class Playthrough : public e2e_test::GameLaunch {
protected:
    void SetUp() override {
        GameLaunch::SetUp();
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        shotDir = dir && *dir ? dir : shots.path();
    }
    static GameObject* Player() { return GameObject::Find("cat2"); }
    // Whether the object at root/child... is shown (found even when hidden).
    static bool Shown(const std::string& root, const std::string& child) {
        GameObject* r = GameObject::Find(root);
        GameObject* c = r ? r->FindChild(child) : nullptr;
        EXPECT_NE(c, nullptr) << root << "/" << child;
        return c && c->activeSelf();
    }

    // Writes what the player sees and checks it is a real picture of the
    // whole screen.
    eng::Image Screenshot(const std::string& name) {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        EXPECT_EQ(shot.width, eng::Screen::width()) << name;
        EXPECT_EQ(shot.height, eng::Screen::height()) << name;
        std::set<uint32_t> colours;
        for (size_t i = 0; i + 3 < shot.pixels.size(); i += 4 * 97)
            colours.insert(shot.pixels[i] | shot.pixels[i + 1] << 8 | shot.pixels[i + 2] << 16);
        EXPECT_GT(colours.size(), 20u) << name << " looks blank";
        EXPECT_TRUE(eng::Files::WriteAllAtomic(shotDir + "/" + name + ".png", shot.EncodePNG()));
        return shot;
    }
    // Taps with a finger, down one frame and up the next.
    static void Tap(eng::Vec2 at) {
        eng::InputFeed::TouchDown(0, at);
        App::RunFrames(1);
        eng::InputFeed::TouchUp(0, at);
        App::RunFrames(1);
    }
    // The middle of an interface element on the screen.
    static eng::Vec2 Middle(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        if (!go) return {};
        eng::Rect r = eng::ui::ScreenRectOf(go);
        return {r.x + r.width / 2, r.y + r.height / 2};
    }
    nlohmann::json SaveFile() const {
        auto text = eng::Files::ReadAll(data.path() + "/savedatas/savedata.sav");
        return text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    }

    testing_support::TempDir shots;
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
    EXPECT_EQ(gm->table()[23], 1300);                               // a new game's table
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

// Title, pause menu, a save to slot 1, back to the title and continue,
// by keyboard alone and by each pad family alone.
class MenusByKeysAndPads : public Playthrough, public ::testing::WithParamInterface<const char*> {};

TEST_P(MenusByKeysAndPads, NewGamePauseSaveQuitToTitleAndContinue) {
    std::string pad = GetParam();
    Launch(pad.empty() ? "keyboard_menus.script" : "gamepad_menus.script", eng::Screen::kDefaultWidth,
           eng::Screen::kDefaultHeight, pad);
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    PlayUntil(12.2);
    ASSERT_EQ(Scene(), "1");  // a new game
    gameManager* gm = gameManager::Ins();
    PlayUntilFrame(755);
    EXPECT_TRUE(gm->_pauseOn);
    EXPECT_LT(eng::Time::timeScale, 0.01f);  // game time nearly stands still behind the menu
    PlayUntilFrame(785);
    EXPECT_TRUE(gm->_SaveLoadOn);
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum1", ""), "1");
    nlohmann::json save = SaveFile();
    EXPECT_EQ(save.value("sceneNum1", ""), "1");  // written at once
    PlayUntilFrame(795);
    EXPECT_FALSE(gm->_SaveLoadOn);
    EXPECT_TRUE(gm->_pauseOn);  // back closes the page only
    PlayUntilFrame(825);
    EXPECT_TRUE(gm->_quiteGameOn);
    EXPECT_FALSE(gm->quiteWindow->activeSelf());
    PlayUntilFrame(990);
    ASSERT_EQ(Scene(), "0");  // back on the title
    EXPECT_FALSE(gm->_pauseOn);
    EXPECT_EQ(eng::Time::timeScale, 1);
    EXPECT_TRUE(Shown("Canvas_Start", "continue"));
    PlayUntilFrame(1100);
    EXPECT_EQ(Scene(), "1");  // continued into the kitchen
    EXPECT_TRUE(gm->_playerCanMove);
}

INSTANTIATE_TEST_SUITE_P(Inputs, MenusByKeysAndPads,
                         ::testing::Values("", "Xbox Wireless Controller", "PS4 Controller"), [](const auto& info) {
                             std::string p = info.param;
                             return p.empty()                 ? std::string("Keyboard")
                                    : p.substr(0, 3) == "Xbo" ? std::string("Xbox")
                                                              : std::string("PlayStation");
                         });

// A phone has only a finger: the same way through, touches only, on a
// desktop's shape and on a phone's.
struct TouchRun {
    const char* script;
    int width, height;
};

class TouchOnly : public Playthrough, public ::testing::WithParamInterface<TouchRun> {};

TEST_P(TouchOnly, NewGameDoorAndQuitWindows) {
    const TouchRun& run = GetParam();
    Launch(run.script, run.width, run.height);
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    PlayUntil(12);
    ASSERT_EQ(Scene(), "1") << "the tap on New Game";
    PlayUntil(15.8);
    EXPECT_NEAR(Player()->transform().position().x, 2.0f, 0.1f);
    EXPECT_NEAR(Player()->transform().position().y, -3.6f, 0.1f);
    PlayUntil(18);
    ASSERT_EQ(Scene(), "2") << "the tap on the door";
    gameManager* gm = gameManager::Ins();
    PlayUntilFrame(1145);
    EXPECT_TRUE(gm->_pauseOn) << "the round button";
    PlayUntilFrame(1155);
    EXPECT_TRUE(gm->_quiteGameOn) << "Title screen asks first";
    PlayUntilFrame(1165);
    EXPECT_FALSE(gm->_quiteGameOn) << "No closes the question";
    EXPECT_TRUE(gm->_pauseOn);
    EXPECT_EQ(Scene(), "2");
    PlayUntilFrame(1175);
    EXPECT_TRUE(gm->_quiteGameOn);
    PlayUntil(22.5);
    ASSERT_EQ(Scene(), "0") << "Yes returns to the title";
    PlayUntil(23.3);
    EXPECT_TRUE(Shown("Canvas_Start", "QuitWindows0"));
    PlayUntil(24.5);
    EXPECT_TRUE(App::quitRequested());
}

INSTANTIATE_TEST_SUITE_P(Screens, TouchOnly,
                         ::testing::Values(TouchRun{"touch_1280x720.script", 1280, 720},
                                           TouchRun{"touch_2340x1080.script", 2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

// Whether a column of the picture is one colour from top to bottom: a band
// the pictures leave uncovered.
bool FlatColumn(const eng::Image& img, int x) {
    const uint8_t* first = &img.pixels[static_cast<size_t>(x) * 4];
    for (int y = 1; y < img.height; ++y) {
        const uint8_t* p = &img.pixels[(static_cast<size_t>(y) * img.width + x) * 4];
        for (int c = 0; c < 3; ++c)
            if (std::abs(p[c] - first[c]) > 2) return false;
    }
    return true;
}

// Back to the title through the pause menu and into a new game: the pause
// menu opens on its first page again, and the first tap on a slot's Save
// saves (the old question no longer lies over the menu to take it).
TEST_F(Playthrough, AfterATripToTheTitleTheFirstTapOnASlotSaves) {
    Launch("");
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    Tap(Middle("Canvas_Start/newGame"));
    PlayUntil(12.5);
    ASSERT_EQ(Scene(), "1");
    const std::string menu = "gameManager/Canvas_UI/";
    Tap(Middle(menu + "menu/pauseButton"));
    Tap(Middle(menu + "pauseWindow/toTitle"));
    Tap(Middle(menu + "pauseWindow/quitGame/panel/yes"));
    App::RunUntil([] { return Scene() == "0"; }, 600);
    PlayUntil(eng::Time::time + 1);
    Tap(Middle("Canvas_Start/newGame"));
    App::RunUntil([] { return Scene() == "1"; }, 600);
    PlayUntil(eng::Time::time + 1.5);
    Tap(Middle(menu + "menu/pauseButton"));
    ASSERT_NE(GameObject::Find(menu + "pauseWindow/openSaveLoad"), nullptr);
    EXPECT_EQ(GameObject::Find(menu + "pauseWindow/quitGame"), nullptr) << "not the old question";
    Tap(Middle(menu + "pauseWindow/openSaveLoad"));
    Tap(Middle(menu + "pauseWindow/saveLoad/slots/3/buttons/save"));
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum3", ""), "1") << "the first tap saved";
}

// Tablets near 4:3 to phones at 21:9: the pictures of the title and both
// rooms reach every edge, and the buttons answer where they are drawn.
class ScreenShapes : public Playthrough, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    void ExpectCovered(const std::string& name) {
        eng::Image shot = Screenshot(name);
        if (shot.empty()) return;
        EXPECT_FALSE(FlatColumn(shot, 0)) << name << ": a plain band at the left edge";
        EXPECT_FALSE(FlatColumn(shot, shot.width - 1)) << name << ": a plain band at the right edge";
    }
};

TEST_P(ScreenShapes, PicturesCoverTheViewAndNewGameAnswersATap) {
    auto [w, h] = GetParam();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    Launch("", w, h);
    PlayUntil(10.5);
    ASSERT_EQ(Scene(), "0");
    ExpectCovered("title_" + size);
    Tap(Middle("Canvas_Start/newGame"));
    PlayUntil(12);
    ASSERT_EQ(Scene(), "1") << "a tap on New Game at " << size;
    ExpectCovered("room1_" + size);
    // The corner elements of a room lie inside the screen, with their
    // margins, and apart.
    GameObject* ui = GameObject::Find("gameManager/Canvas_UI");
    ASSERT_NE(ui, nullptr);
    eng::Rect menu = eng::ui::ScreenRectOf(ui->FindChild("menu/pauseButton"));
    eng::Rect saving = eng::ui::ScreenRectOf(ui->FindChild("saving"));
    const float margin = 20 * h / 720.0f;
    for (const eng::Rect& r : {menu, saving}) {
        EXPECT_GE(r.x, margin) << size;
        EXPECT_LE(r.yMax(), h - margin) << size;
        EXPECT_LE(r.xMax(), w - margin) << size;
    }
    EXPECT_LE(menu.xMax(), saving.x) << "the save indicator beside the menu button at " << size;
    Tap(eng::Pointer::worldToScreen({7.2f, 0.5f, 0}));  // the door
    PlayUntil(14);
    ASSERT_EQ(Scene(), "2");
    ExpectCovered("room2_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenShapes,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1280, 720}, std::pair{2340, 1080},
                                           std::pair{2560, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace
