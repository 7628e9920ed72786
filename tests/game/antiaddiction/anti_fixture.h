/*
 * Gives the compliance tests a repeatable starting state and short ways to drive the module
 * without a network or a real clock. The settings, save store, services and clock are shared by
 * the whole process, so they are reset both before and after each test. Init answers the settings
 * request with a given document, and Start then supplies the holiday mode and runs the module long
 * enough for its first check. A test that uses both must call Init first. The warning helpers read
 * the outcome back from the open window.
 */
#pragma once
// A headless engine over the project's assets with the compliance module
// reset, its store in the test's data folder, a stood clock and a settings
// document handed in place of the service.
#include <string>

#include "engine/objects/resources.h"
#include "engine/platform/clock.h"
#include "engine/platform/paths.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_windows.h"
#include "support/engine_fixture.h"

namespace anti_test {

// A registered minor's rules: 3600 s a day between 08:00 and 21:00 on
// every day of holiday mode 0; mode 1 has a week rule for Saturday only.
inline const char* kSettings = R"({
  "code": "0", "message": "ok",
  "data": {
    "projectSettingData": { "aboveAge": 1, "ageTipContent": "本游戏适合12岁以上玩家。", "hasPayContent": true },
    "generalSettingData": {
      "supportAntiAddictionSystem": true, "showPrivacy": false,
      "isHolidayUrl": "https://holiday.test/today",
      "paySetting": { "limitSettings": [
        { "minAge": 8, "maxAge": 16, "payDatas": { "datas": [ { "payLimitType": 0, "limitValue": 5000 }, { "payLimitType": 3, "limitValue": 20000 } ] } },
        { "minAge": 16, "maxAge": 18, "payDatas": { "datas": [ { "payLimitType": 0, "limitValue": 10000 }, { "payLimitType": 1, "limitValue": 5000 }, { "payLimitType": 3, "limitValue": 40000 } ] } },
        { "minAge": 16, "maxAge": 17, "payDatas": { "datas": [ { "payLimitType": 0, "limitValue": 1 } ] } }
      ] },
      "timeLimitSetting": { "settings": [
        { "limitMode": [0], "limitCondition": 0, "dayLimitData": { "setting": {
            "isLimitAccumulative": true, "limitAccumulativeValue": 3600, "isLimitTimePeriod": true,
            "startTime": { "hour": 8, "minute": 0, "second": 0 }, "endTime": { "hour": 21, "minute": 0, "second": 0 } } } },
        { "limitMode": [1], "limitCondition": 1, "weekLimitData": { "weekDataList": [
            { "week": [6], "setting": { "isLimitAccumulative": true, "limitAccumulativeValue": 5400 } } ] } }
      ] },
      "warningText": "您尚未实名认证。{0}{1}",
      "timeEndText": "今日游戏时间已用完（{0}）。",
      "noDataText": "今日无游戏时间规则。",
      "limitHourText": "当前时段不能游戏。",
      "registerSuccessText_UnderAge": "您是未成年人。{0}",
      "limitTimeTextRate": 1,
      "playTimeText": "今日已玩{0}分钟，共{1}分钟",
      "registerSuccessText": "实名认证成功",
      "timeLimitText": "每日限玩一小时。",
      "payText": "未成年人充值受限。",
      "noPayText": "本游戏无充值内容。"
    }
  }
})";

class AntiTest : public testing_support::EngineTest {
protected:
    // Player data, settings, service callbacks and UI state are all static, so anything an earlier
    // test left behind is cleared here. With the preferences deleted, a test begins with no
    // birthday stored unless it registers one.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Paths::SetAssetsPath(PAWPRINTS_ASSETS);
        eng::Resources::ClearCache();
        eng::UiEvents::Reset();
        eng::Prefs::Reload();
        eng::Prefs::DeleteAll();
        AntiSaveSystem::SetCustomSaveFile(nullptr);
        AntiSetting::Internal_Reset();
        AntiServices::Current() = {};
        eng::System::SetLanguageOverride("ChineseSimplified");
        SetClock(2026, 3, 5, 10, 0, 0);  // a Thursday
    }
    // The callbacks, the clock override and the language are global; left in place they would
    // carry over into later tests in the same process.
    void TearDown() override {
        AntiAddictionSystem::Internal_Reset();
        AntiServices::Current() = {};
        AntiSaveSystem::SetCustomSaveFile(nullptr);
        AntiSetting::Internal_Reset();
        eng::Clock::SetOverride(std::nullopt);
        eng::System::SetLanguageOverride("");
        EngineTest::TearDown();
        eng::Prefs::Reload();
    }
    // With only a date given the time is noon, which lies inside the 08:00 to 21:00 hours of the
    // sample rule.
    static void SetClock(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
        eng::Clock::SetOverride(eng::Clock::FromLocal(y, mo, d, h, mi, s));
    }
    // Also clears the guest flag, so a test that wants a guest with a birthday has to set the flag
    // after this call.
    static void RegisterBirthday(const std::string& birthday) {
        AntiSaveDB::SetBirthDay(birthday);
        AntiSaveDB::SetIsGuest(false);
    }
    // The module initialised with `settings` and the holiday service
    // answering `holidayMode`; not started.
    AntiAddictionSystem& Init(const std::string& settings = kSettings) {
        // The reply is delivered inside the request itself, so the settings can be read as soon as
        // Init returns, with no frames run. The document is captured by value because the callback
        // stays installed after the argument is gone. The failure callback is never used.
        AntiServices::Current().post = [settings](const std::string&, const std::string&, AntiServices::Done done,
                                                  AntiServices::Fail) { done(settings); };
        auto& sys = AntiAddictionSystem::Instance();
        sys.InitSystem(nullptr, "tester", nullptr);
        return sys;
    }
    // The mode selects which entries of timeLimitSetting apply: with the sample settings 0 gives
    // the daily rule, while 1 has a rule on Saturdays only.
    void Start(int holidayMode = 0) {
        // Replaces any holiday callback set earlier, so a test with its own must call StartSystem
        // directly.
        AntiServices::Current().get = [holidayMode](const std::string&, AntiServices::Done done, AntiServices::Fail) {
            done("{\"result\":" + std::to_string(holidayMode) + ",\"msg\":\"\"}");
        };
        AntiAddictionSystem::Instance().StartSystem();
        Frames(62);  // the start check runs one second later
    }
    // Gives an empty string when the window is missing, is of another type or has no text field.
    // An empty result therefore does not prove that a window is open with no text.
    static std::string WarningText() {
        auto* w = AntiGUIControl::GetWindow("AntiAddictionWarningWindow");
        auto* ww = dynamic_cast<AddictionWarningWindow*>(w);
        return ww && ww->contentText ? ww->contentText->text.value() : "";
    }
    static bool WarningShown() { return AntiGUIControl::IsWindowShow("AntiAddictionWarningWindow"); }
};

}  // namespace anti_test
