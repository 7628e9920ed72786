// The game manager in a headless world: restoring and autosaving the
// game-state table, music by scene, camera fitting, Escape handling and
// achievements.
#include "game/core/game_manager.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/input_feed.h"
#include "engine/render/camera.h"
#include "engine/render/image.h"
#include "engine/render/screen_capture.h"
#include "engine/render/texture.h"
#include "engine/render/screen.h"
#include "game/input/input_manager.h"
#include "game/save/save_data_manager.h"
#include "game/save/saving.h"
#include "support/game_fixture.h"

namespace {

using game_test::GameTest;

// Boots the game into a named scene, lets simulated time pass so that the manager's periodic work
// runs, and then looks at the save data, the music players, the camera or the input style. Many
// tests write straight into the manager's table or fields, and such a change reaches the save data
// only with a later autosave pass, and the file later still. Waiting times are therefore picked to
// land just before or after one of those moments. Restart ends the running game but keeps what was
// written to the file, so Boot can follow it within one test.
class GameManagerTest : public GameTest {};

TEST_F(GameManagerTest, FreshInstallStartsWithAnEmptyTableAndNoSavedScene) {
    Boot("0");
    gameManager* gm = gameManager::Ins();
    ASSERT_NE(gm, nullptr);
    EXPECT_TRUE(gm->_sceneNum.empty());
    // ASSERT rather than EXPECT, so a bad table stops the test at its first entry instead of
    // reporting them all.
    for (int v : gm->table()) ASSERT_EQ(v, 0);
    Seconds(6);
    EXPECT_FALSE(SaveDataManager::HasData("sceneNum"));  // nothing is saved on the title
}

TEST_F(GameManagerTest, NewGameTableIsAutosavedWithOnlyItsNonZeroEntries) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    gm->_GM();
    gm->_doorNum = 2;
    // A negative value, to show that the rule is "not zero" and not "above zero".
    gm->table()[100] = -3;
    Seconds(5.1f);
    EXPECT_EQ(SaveDataManager::GetData("sceneNum", ""), "1");
    EXPECT_EQ(SaveDataManager::GetData("doorNum", 0), 2);
    EXPECT_EQ(gm->_sceneNum, "1");
    int keys = 0;
    // Checked both ways: an entry with a value must be saved under its key, such as
    // "_sceneManager[0][100]" for index 100, and a zero entry must have no key at all.
    for (int i = 0; i < gameManager::kTableSize; ++i) {
        std::string key = "_sceneManager[0][" + std::to_string(i) + "]";
        if (gm->table()[i] != 0) {
            ++keys;
            EXPECT_EQ(SaveDataManager::GetData(key, 0), gm->table()[i]) << key;
        } else {
            EXPECT_FALSE(SaveDataManager::HasData(key)) << key;
        }
    }
    EXPECT_EQ(keys, 18);  // the 17 initial values and ours
}

TEST_F(GameManagerTest, ScenesThatAreNeverAutosavedKeepTheLastPlayedScene) {
    for (const char* scene : {"68", "69", "load", "Logo"}) {
        SCOPED_TRACE(scene);
        Boot("1");
        // Half a second is enough for the first save of room "1", the value that has to survive
        // the scene below.
        Seconds(0.5f);
        EXPECT_EQ(SaveDataManager::GetData("sceneNum", ""), "1");
        gameManager::Ins()->_nexteName = "69";  // where "load" goes on to: not autosaved either
        LoadScene(scene);
        // A mark that would show up in the save data if a pass ran in the excluded scene.
        gameManager::Ins()->table()[5] = 9;
        // Long enough for two five-second passes, so a single skipped one cannot make the test
        // succeed.
        Seconds(11);
        EXPECT_EQ(SaveDataManager::GetData("sceneNum", ""), "1");
        EXPECT_FALSE(SaveDataManager::HasData("_sceneManager[0][5]"));
        Restart();
    }
}

TEST_F(GameManagerTest, SaveIndicatorShowsWhileTheFileIsWrittenAndSaveEventsStillReachListeners) {
    Boot("1");
    int saves = 0;
    // Added next to the indicator's own listener; both have to be called by the same save.
    SaveDataManager::defaultEvent().OnSavingHandle += [&saves] { ++saves; };
    eng::GameObject* indicator = gameManager::Ins()->saving->gameObject();
    bool shown = false;
    // Six seconds at 60 frames a second, longer than the five between file writes. The indicator
    // is looked at after each frame and remembered in `shown`, because it may be hidden again by
    // the end of the loop.
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        shown = shown || indicator->activeSelf();
    }
    EXPECT_TRUE(shown);
    EXPECT_GE(saves, 1);
    Seconds(2.5f);  // it lingers two seconds after the save, then goes
    EXPECT_FALSE(indicator->activeSelf());
}

// Whichever goes first, the indicator or the manager, the container keeps
// no listener that points at it, and later saves run as before.
TEST_F(GameManagerTest, NeitherTheManagerNorTheIndicatorLeavesAListenerBehind) {
    for (const char* gone : {"indicator", "manager"}) {
        SCOPED_TRACE(gone);
        Boot("1");
        // Holding a share keeps the container alive whichever object is destroyed, so its listener
        // lists can still be read.
        auto container = SaveDataManager::DefaultShared();
        // After the destruction this pointer may be dangling; it serves only to build a callback
        // that compares equal, and is not dereferenced here.
        Saving* indicator = gameManager::Ins()->saving.get();
        const size_t saving = container->OnSavingHandle.size(), success = container->OnSaveSuccessHandle.size();
        // Without this check the later "not contained" would also hold if the indicator had never
        // listened.
        ASSERT_TRUE(container->OnSavingHandle.Contains(Bind(indicator, &Saving::Sparking)));
        eng::Destroy(std::string(gone) == "indicator" ? indicator->gameObject() : gameManager::Ins()->gameObject());
        Frames(1);
        EXPECT_FALSE(container->OnSavingHandle.Contains(Bind(indicator, &Saving::Sparking)));
        // Exactly one fewer: the indicator takes its own listener away and leaves the others in
        // place.
        EXPECT_EQ(container->OnSavingHandle.size(), saving - 1);
        EXPECT_EQ(container->OnSaveSuccessHandle.size(), success - 1);
        // Gives the container something to write, so that the save runs the remaining listeners
        // and would call a leftover one.
        container->SetString("k", "v");
        container->SaveDataNow();
        Restart();
    }
}

TEST_F(GameManagerTest, RestartRestoresTheSavedTableAndScene) {
    Boot("2");
    gameManager::Ins()->table()[40] = 7;
    Seconds(10.5f);  // the second pass; the container writes its file every 5 s
    Restart();
    // Started on the title, which is never saved as the last scene, so "2" can only come from the
    // save file.
    Boot("0");
    EXPECT_EQ(gameManager::Ins()->_sceneNum, "2");
    EXPECT_EQ(gameManager::Ins()->table()[40], 7);
    EXPECT_EQ(gameManager::Ins()->table()[23], 0);  // missing keys read as zero
}

TEST_F(GameManagerTest, EnteringSceneEightFadesTheOthersAndBringsInPlayerOne) {
    Boot("1");
    // Time for the player of room "1" to come up to full volume, the starting point of the fade.
    Seconds(2.5f);
    eng::GameObject* bgm = gameManager::Ins()->gameObject()->FindChild("bgm");
    eng::GameObject* two = bgm->FindChild("2");
    ASSERT_TRUE(two->activeSelf());
    EXPECT_FLOAT_EQ(two->GetComponent<eng::AudioSource>()->volume(), 1.0f);

    gameManager::Ins()->_nexteName = "8";
    LoadScene("load");  // music carries through the loading scene
    // Still inside the loading scene, which lasts half a second; 0.45 + 0.2 = 0.65 s below is past
    // it.
    Seconds(0.45f);
    EXPECT_TRUE(two->activeSelf());
    EXPECT_FLOAT_EQ(two->GetComponent<eng::AudioSource>()->volume(), 1.0f);

    Seconds(0.2f);
    ASSERT_EQ(eng::Scenes::ActiveScene()->name(), "8");
    Seconds(1.2f);  // within one pass
    eng::GameObject* one = bgm->FindChild("1");
    EXPECT_TRUE(one->activeSelf());
    EXPECT_FLOAT_EQ(one->GetComponent<eng::AudioSource>()->volume(), 1.0f);
    Seconds(1);
    EXPECT_FALSE(two->activeSelf());
    // At most zero rather than equal to it, since the last step of a fade may land below.
    EXPECT_LE(two->GetComponent<eng::AudioSource>()->volume(), 0.0f);
}

TEST_F(GameManagerTest, MusicOffFadesEveryActivePlayerUntilItIsOnAgain) {
    Boot("1");
    Seconds(2.5f);
    eng::GameObject* two = gameManager::Ins()->gameObject()->FindChild("bgm/2");
    // A static flag, not a field of this manager, so the test has to switch it on again itself.
    gameManager::_bgmOn = false;
    Seconds(3);
    EXPECT_FALSE(two->activeSelf());
    gameManager::_bgmOn = true;
    Seconds(1.5f);
    EXPECT_TRUE(two->activeSelf());
}

// One screen size and scene with the orthographic size the camera should end up with.
struct FitCase {
    int width, height;
    const char* scene;
    float size;
};

TEST_F(GameManagerTest, CameraFitsTheScreenShape) {
    // The expected sizes keep their formulas: 768 / 256 + 3.7135 = 6.7135 for the 4:3 screen in
    // both scenes, and 1080 / 840 + 5, about 6.286, for the wide screen in "35_2". Elsewhere a
    // 16:9 screen gives 5 whatever its pixel count.
    const FitCase cases[] = {
        {1024, 768, "1", 768.0f / 256 + 3.7135f},
        {1920, 1080, "1", 5},
        {1280, 720, "1", 5},
        {1920, 1080, "35_2", 1080.0f / 840 + 5},
        {1024, 768, "35_2", 768.0f / 256 + 3.7135f},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " in " + c.scene);
        Boot(c.scene);
        // Changed after the boot, so the camera has to follow a new screen shape while the scene
        // is already running.
        eng::Screen::SetResolution(c.width, c.height, false);
        Frames(2);
        ASSERT_EQ(eng::Screen::width(), c.width);
        EXPECT_NEAR(eng::Camera::main()->orthographicSize, c.size, 1e-4);
        Restart();
    }
}

TEST_F(GameManagerTest, EscapeTogglesTheQuitWindowWithADebounce) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    eng::GameObject* window = gm->quiteWindow.get();
    ASSERT_NE(window, nullptr);
    Escape();
    EXPECT_TRUE(window->activeSelf());
    Seconds(0.1f);
    Escape();  // within 0.3 s of the toggle: ignored
    EXPECT_TRUE(window->activeSelf());
    // 0.1 + 0.3 = 0.4 s since the window opened, past the 0.3 s limit.
    Seconds(0.3f);
    Escape();
    EXPECT_FALSE(window->activeSelf());
}

TEST_F(GameManagerTest, BackHandlerThatAnswersFalseKeepsTheQuitWindowClosed) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    int calls = 0;
    // The handler's answer decides: false means the press has been dealt with and the window must
    // not open.
    gm->OnClickBack += [&calls] {
        ++calls;
        return false;
    };
    Escape();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(gm->quiteWindow->activeSelf());
    Escape();  // no toggle happened, so no debounce either
    EXPECT_EQ(calls, 2);
}

TEST_F(GameManagerTest, QuitFromARoomGoesToTheTitleAndFromTheTitleEndsTheGame) {
    Boot("2");
    gameManager* gm = gameManager::Ins();
    gm->_doorNum = 3;
    gm->ShowQuiteWindows();
    gm->Quit();
    EXPECT_FALSE(gm->quiteWindow->activeSelf());
    Frames(1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "load");
    EXPECT_EQ(gm->_nexteName, "0");
    EXPECT_EQ(gm->_doorNum, 3);  // quitting to the title keeps the door
    // Longer than the half second spent in "load".
    Seconds(1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "0");
    gm->ShowQuiteWindows();
    // On the title the manager opens a window that belongs to that scene's canvas, found by path,
    // and not the one it uses in rooms.
    EXPECT_TRUE(eng::GameObject::Find("Canvas_Start/QuitWindows0")->activeSelf());
    gm->Quit();
    EXPECT_TRUE(QuitRequested());
}

TEST_F(GameManagerTest, AchievementsUnlockOnceFromTheTable) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    gm->table()[237] = 1;
    gm->table()[238] = 1;
    gm->table()[230] = 10;
    Seconds(2.5f);
    EXPECT_TRUE(gm->_achievement[10]);
    EXPECT_TRUE(gm->_achievement[0]);
    // One that the entries set above do not earn, so unlocking is shown to be selective.
    EXPECT_FALSE(gm->_achievement[5]);
    EXPECT_TRUE(gameManager::IsFinishAchevement("10"));

    testing_support::LogCapture log;
    // Removes only the saved key while the flag in memory stays set. The second unlock must go by
    // the flag, so the key has to stay missing.
    SaveDataManager::DeleteData("Achievement_10");
    gm->UnlockTrophy(10);
    EXPECT_TRUE(log.Contains("解锁成就失败，已经解锁成就了"));
    EXPECT_FALSE(SaveDataManager::HasData("Achievement_10"));  // nothing written again

    // Gives the container time for its five-second file write; what is not in the file is lost at
    // Restart.
    Seconds(5.5f);
    Restart();
    Boot("0");
    // Achievement 0 is checked because the saved key of 10 was deleted above.
    EXPECT_TRUE(gameManager::Ins()->_achievement[0]);  // restored from the save
}

TEST_F(GameManagerTest, PointerPressSwitchesToMouseAndStickToGamepad) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    EXPECT_EQ(gm->_ControlType, 2);
    eng::InputFeed::PadConnect(1, "Test Pad");
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0.8f);
    Frames(1);
    EXPECT_EQ(gm->_ControlType, 1);
    // Centred again first, so that a stick still held over does not compete with the mouse for the
    // input style.
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    eng::InputFeed::MouseButton(0, true, {400, 300});
    Frames(1);
    eng::InputFeed::MouseButton(0, false, {400, 300});
    EXPECT_EQ(gm->_ControlType, 0);
    EXPECT_NE(eng::GameObject::Find("clickCircle"), nullptr);  // the tap marker
}

// A mouse click draws our cursor at the pointer; a finger on a touch screen
// makes the phone the input style, and no cursor of any kind follows it.
TEST_F(GameManagerTest, NoPointerCursorWhileTouchIsTheInput) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    eng::Image white(8, 8);
    // All four channels at 255 make the picture opaque white, so one pixel is enough to tell
    // whether it was drawn.
    std::fill(white.pixels.begin(), white.pixels.end(), 255);
    gm->_mouseImage = std::make_shared<eng::Texture>(white);
    const eng::Vec2 at{400, 300};
    // Our cursor's square hangs below and right of the pointer.
    auto cursorDrawn = [&] {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        // Pointer positions count up from the bottom and image rows down from the top, hence the
        // flip. The pointer at (400, 300) on a shot 768 high is sampled at column 408, row 768 -
        // 300 + 8 = 476, inside the square and off its edge.
        int x = static_cast<int>(at.x) + 8, y = shot.height - static_cast<int>(at.y) + 8;
        // Four bytes a pixel; only the colour channels are compared.
        const uint8_t* p = &shot.pixels[(static_cast<size_t>(y) * shot.width + x) * 4];
        return p[0] == 255 && p[1] == 255 && p[2] == 255;
    };
    eng::InputFeed::MouseButton(0, true, at);
    Frames(1);
    eng::InputFeed::MouseButton(0, false, at);
    Frames(1);
    EXPECT_EQ(gm->_ControlType, 0);
    EXPECT_TRUE(cursorDrawn());
    EXPECT_FALSE(eng::Screen::cursorVisible());  // ours, not the system's

    // The same point as the click, so the sampled pixel would still catch a cursor left from the
    // mouse.
    eng::InputFeed::TouchDown(0, at);
    Frames(1);
    eng::InputFeed::TouchUp(0, at);
    Frames(1);
    EXPECT_EQ(gm->_ControlType, 2);
    EXPECT_FALSE(cursorDrawn());
    EXPECT_FALSE(eng::Screen::cursorVisible());
    EXPECT_NE(eng::GameObject::Find("clickCircle"), nullptr);  // the tap marker stays
    Frames(5);
    EXPECT_FALSE(eng::Screen::cursorVisible()) << "a lifted finger leaves no cursor behind";

    eng::InputFeed::MouseMove({600, 200});  // the mouse again: the system's cursor until a click
    Frames(2);
    EXPECT_TRUE(eng::Screen::cursorVisible());
    EXPECT_FALSE(cursorDrawn());
}

}  // namespace
