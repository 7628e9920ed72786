// The real game with the compliance module switched on for a registered
// minor and a stood clock: the remaining-time display shows, the tick that
// uses up the day's allowance opens its warning while the game's input
// waits, and dismissing the warning with the keyboard closes the game.
// Screenshots go where the playthrough's go.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/input/input_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/options.h"
#include "engine/platform/paths.h"
#include "engine/render/image.h"
#include "engine/render/screen_capture.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_save.h"
#include "game/antiaddiction/anti_windows.h"
#include "support/game_fixture.h"

namespace {

using eng::App;

// One rule for every day: an hour's play between 08:00 and 21:00.
const char* kSettings = R"({"data":{"projectSettingData":{"hasPayContent":false},"generalSettingData":{
  "timeLimitSetting":{"settings":[{"limitMode":[0],"limitCondition":0,"dayLimitData":{"setting":{
    "isLimitAccumulative":true,"limitAccumulativeValue":3600,"isLimitTimePeriod":true,
    "startTime":{"hour":8},"endTime":{"hour":21}}}}]},
  "timeEndText":"今天的游戏时间已经用完了，明天再来吧！","playTimeText":"今日已玩{0}分钟，共{1}分钟"}}})";

// Each test writes its saved values into `data` and its settings into `files`, then sets the
// options, resets the game and input state, starts the app on those directories and loads the
// first scene. The writes come before the start so that the module finds them when it comes up.
class AntiAddictionRun : public ::testing::Test {
protected:
    // An empty PAWPRINTS_E2E_SHOTS counts as unset, so the pictures then go to the fixture's own
    // temporary directory.
    void SetUp() override {
        eng::Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS);
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        shotDir = dir && *dir ? dir : shots.path();
    }
    // App, input, game state, options and clock are shared by the whole process. A clock left
    // standing at 2026-03-05, for example, would also date the tests that follow.
    void TearDown() override {
        App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
        eng::Options::Global() = {};
        eng::Clock::SetOverride(std::nullopt);
    }
    // A failed width check leaves only this helper: no picture is written, but the calling test
    // goes on and is reported as failed.
    void Shot(const std::string& name) {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        ASSERT_EQ(shot.width, 1280);
        EXPECT_TRUE(eng::Files::WriteAllAtomic(shotDir + "/" + name + ".png", shot.EncodePNG()));
    }
    testing_support::TempDir data, shots, files;
    std::string shotDir;
};

// The saved day equals the date on the stood clock, so the 3590 saved seconds count towards
// today's 3600. The player, born on 2012-01-01, is 14 on that date.
TEST_F(AntiAddictionRun, AllowanceUsedUpWarnsAndDismissalClosesTheGame) {
    // Ten seconds of the day's hour are left.
    data.Write("prefs.json",
               R"({"Anti_BirthDay":{"t":"string","v":"2012-01-01"},"Anti_HasAgreePrivacy":{"t":"int","v":1},
      "Anti_PlayDay":{"t":"string","v":"2026-03-05"},"Anti_PlaySeconds":{"t":"int","v":3590}})");
    files.Write("settings.json", kSettings);
    // Kept in a named string because argv holds a pointer into it; a temporary would be gone
    // before the options are read.
    std::string settings = files.path() + "/settings.json";
    const char* argv[] = {"pawprints", "--anti-addiction-settings", settings.c_str(), "--clock", "2026-03-05 10:00:00"};
    eng::Options::Global() = eng::Options(5, argv);
    game_test::ResetGameState();
    eng::Input::Reset();
    App::InitHeadless(PAWPRINTS_ASSETS, data.path());
    // Capturing starts before the scene loads and lasts to the end of the test, where the closing
    // message is looked for.
    testing_support::LogCapture log;
    ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));

    // The result is not checked here: if the display never appears, the null check below stops the
    // test.
    App::RunUntil([] { return eng::GameObject::FindObjectOfType<AntiTimeUI>() != nullptr; }, 300);
    auto* timeUi = eng::GameObject::FindObjectOfType<AntiTimeUI>();
    ASSERT_NE(timeUi, nullptr);
    // Minutes are rounded down: 3590 / 60 is 59.8 and shows as 59.
    EXPECT_EQ(timeUi->contentText->text, "今日已玩59分钟，共60分钟");
    App::RunFrames(30);
    Shot("anti_time_display");

    auto shown = [] { return AntiGUIControl::IsWindowShow("AntiAddictionWarningWindow"); };
    ASSERT_TRUE(App::RunUntil(shown, 60 * 20));
    auto* w = dynamic_cast<AddictionWarningWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->contentText->text, "今天的游戏时间已经用完了，明天再来吧！");
    // The same display object, still alive behind the warning, has moved on to 3600 / 60 = 60.
    EXPECT_EQ(timeUi->contentText->text, "今日已玩60分钟，共60分钟");
    EXPECT_TRUE(InputManager::Lock);  // the game waits
    App::RunFrames(30);
    Shot("anti_time_end_warning");
    // Checked before the key goes down, so that the quit seen afterwards can only follow from the
    // dismissal.
    EXPECT_FALSE(App::quitRequested());

    eng::InputFeed::Key(static_cast<int>(eng::KeyCode::Return), true);
    App::RunFrames(2);
    EXPECT_TRUE(App::quitRequested());
    EXPECT_TRUE(log.Contains("关闭游戏"));
}

// No clock is given, so this runs on the real date; a birth year of 1990 makes the player an adult
// on any of them. The saved values hold no consent, which is why the window opens.
TEST_F(AntiAddictionRun, PrivacyConsentAtStartByPadAlone) {
    data.Write("prefs.json", R"({"Anti_BirthDay":{"t":"string","v":"1990-01-01"}})");
    files.Write("settings.json", R"({"data":{"generalSettingData":{"showPrivacy":true,
      "privacyTips":"开始游戏前，请阅读并同意用户协议与隐私政策。我们只在本机记录游戏时长与充值金额。"}}})");
    std::string settings = files.path() + "/settings.json";
    const char* argv[] = {"pawprints", "--anti-addiction-settings", settings.c_str()};
    eng::Options::Global() = eng::Options(3, argv);
    game_test::ResetGameState();
    eng::Input::Reset();
    App::InitHeadless(PAWPRINTS_ASSETS, data.path());
    ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
    auto shown = [] { return AntiGUIControl::IsWindowShow("AntiAddictionPrivacyWindow"); };
    ASSERT_TRUE(App::RunUntil(shown, 300));
    App::RunFrames(10);
    Shot("anti_privacy_consent");

    auto* w = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    eng::InputFeed::PadConnect(1, "Xbox Wireless Controller");
    // A frame runs after the press and another after the release, so that each call is seen as a
    // separate press rather than both events falling into one frame.
    auto press = [](eng::PadButton b) {
        eng::InputFeed::PadButtonEvent(1, b, true);
        App::RunFrames(1);
        eng::InputFeed::PadButtonEvent(1, b, false);
        App::RunFrames(1);
    };
    press(eng::PadButton::South);  // the box, selected first
    EXPECT_TRUE(w->agreeToggle->isOn);
    // The count follows the window's order of controls; adding or removing one before the agree
    // button changes it.
    for (int i = 0; i < 3; ++i) press(eng::PadButton::DpadDown);  // link, disagree, agree
    press(eng::PadButton::South);
    EXPECT_FALSE(shown());
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(App::quitRequested());
    EXPECT_FALSE(InputManager::Lock);  // the game's input is back
}

// --anti-command runs once the module has read its settings, on the date
// --clock stands: the test minor (born 2015-06-01) is an adult on
// 2034-06-01, and at eleven a 60-yuan payment past the 50-yuan limit is
// refused instead of booked.
TEST_F(AntiAddictionRun, CommandsRunOnceTheModuleIsUpAtTheStoodClock) {
    // Amounts are in hundredths of a yuan: 5000 is the 50-yuan limit, and it covers ages 8 to 16.
    files.Write("settings.json", R"({"data":{"generalSettingData":{"paySetting":{"limitSettings":[
      {"minAge":8,"maxAge":16,"payDatas":{"datas":[{"payLimitType":0,"limitValue":5000}]}}]}}}})");
    std::string settings = files.path() + "/settings.json";
    struct Case {
        const char* clock;
        const char* commands;
        bool adult;
        int paid;
    } cases[] = {
        {"2034-06-01 12:00:00", "SetNoAdult", true, 0},
        {"2026-07-01 12:00:00", "SetNoAdult,TestPay60,TestPay10", false, 1000},
    };
    // In the second case 6000 exceeds 5000 and is refused, then 1000 fits and is booked, leaving
    // 1000. A refused payment that was booked anyway would show up in this sum. The first case
    // falls exactly on the eighteenth birthday, the first day that counts as adult.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.commands);
        // A fresh directory for each case, so that the birthday and payments saved by one do not
        // reach the next.
        testing_support::TempDir run;
        const char* argv[] = {
            "pawprints", "--anti-addiction-settings", settings.c_str(), "--clock", c.clock, "--anti-command",
            c.commands};
        eng::Options::Global() = eng::Options(7, argv);
        game_test::ResetGameState();
        eng::Input::Reset();
        App::InitHeadless(PAWPRINTS_ASSETS, run.path());
        ASSERT_TRUE(eng::Scenes::LoadNow("LoadingDataScene"));
        App::RunFrames(5);
        EXPECT_TRUE(AntiAddictionSystem::IsRegistered());
        EXPECT_EQ(AntiAddictionSystem::IsAdult(), c.adult);
        EXPECT_EQ(AntiSaveDB::PayAmount_Day(), c.paid);
        // TearDown runs only once, after the loop, so each case clears up for the next one here,
        // while its own directory still exists. Options and clock are set anew by the next case's
        // arguments.
        App::Reset();
        eng::Input::Reset();
        game_test::ResetGameState();
    }
}

}  // namespace
