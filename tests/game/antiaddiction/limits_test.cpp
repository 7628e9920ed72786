// Today's play-time rule, the allowed hours, and the spending limits by
// age band, as tables of cases.
#include <gtest/gtest.h>

#include "game/antiaddiction/anti_register.h"
#include "tests/game/antiaddiction/anti_fixture.h"

using anti_test::AntiTest;

namespace {

// One lookup: the holiday mode and the date go in, the rule's allowance in seconds comes out.
struct RuleCase {
    const char* name;
    int holidayMode;
    int y, m, d;       // 2026-03-05 Thursday, 2026-03-07 Saturday
    int allowSeconds;  // -1: no rule
};

TEST_F(AntiTest, TodaysRuleByHolidayModeAndWeekday) {
    AntiTimeLimitData data;
    // Reads only the time-limit part of the shared settings, so the lookup is tested on plain data
    // without starting the system.
    AntiJson j = AntiJson::parse(anti_test::kSettings)["data"]["generalSettingData"]["timeLimitSetting"];
    from_json(j, data);
    // A second entry for mode 0 that must lose to the first.
    SingleTimeLimitData later;
    // Shares mode 0 with an entry from the settings and is alone in offering a rule for mode 2.
    // Mode 0 must therefore still give 3600, and mode 2 gives the 7200 set here.
    later.limitMode = {0, 2};
    later.dayLimitData.setting.isLimitAccumulative = true;
    later.dayLimitData.setting.limitAccumulativeValue = 7200;
    data.settings.push_back(later);
    SingleTimeLimitData odd;  // an unknown condition is skipped
    odd.limitMode = {3};
    // The mode matches the table's mode 3 row, so it is the condition that makes the lookup return
    // null, unlike mode 9, which no entry lists.
    odd.limitCondition = 7;
    data.settings.push_back(odd);

    const RuleCase cases[] = {
        {"every-day rule", 0, 2026, 3, 5, 3600},
        {"first matching entry wins", 0, 2026, 3, 7, 3600},
        {"week rule on its day", 1, 2026, 3, 7, 5400},
        {"week rule without today", 1, 2026, 3, 5, -1},
        {"second entry for its own mode", 2, 2026, 3, 5, 7200},
        {"unknown condition", 3, 2026, 3, 5, -1},
        {"no entry for the mode", 9, 2026, 3, 5, -1},
    };
    for (const auto& c : cases) {
        // Set before each lookup because the week rule goes by today's weekday: mode 1 finds 5400
        // on Saturday and nothing on Thursday.
        SetClock(c.y, c.m, c.d);
        const AntiTimeLimitSetting* rule = AntiAddictionSystem::GetTimeLimitData(data, c.holidayMode);
        if (c.allowSeconds < 0) EXPECT_EQ(rule, nullptr) << c.name;
        else {
            // Stops the test here, since the next line reads through the pointer.
            ASSERT_NE(rule, nullptr) << c.name;
            EXPECT_EQ(rule->limitAccumulativeValue, c.allowSeconds) << c.name;
        }
    }
}

// A time of day, whether the player is a guest, and whether the hours should hold him back.
struct HourCase {
    int h, m, s;
    bool guest;
    bool limited;
};

TEST_F(AntiTest, AllowedHoursIncludeBothEnds) {
    auto& sys = Init();
    AntiTimeLimitSetting rule;
    rule.isLimitTimePeriod = true;
    rule.startTime = {20, 0, 0};
    rule.endTime = {21, 0, 0};
    // The rule is put in place directly, so the hours are tested without a holiday answer or a
    // started system.
    sys.timeLimitData = rule;
    // Aged 14 on the test's date, so the hours apply to this player.
    RegisterBirthday("2012-01-01");
    const HourCase cases[] = {
        {19, 59, 59, false, true}, {20, 0, 0, false, false}, {20, 30, 0, false, false}, {21, 0, 0, false, false},
        {21, 0, 1, false, true},   {23, 0, 0, true, false},  // guests are never held by the hours
    };
    for (const auto& c : cases) {
        // Set for each row, so that the guest row does not depend on what the rows before it left
        // behind.
        AntiSaveDB::SetIsGuest(c.guest);
        SetClock(2026, 3, 5, c.h, c.m, c.s);
        EXPECT_EQ(sys.IsInLimitTime(), c.limited) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST_F(AntiTest, OutsideTheHoursTheWarningOpensAndItsDismissalClosesTheGame) {
    RegisterBirthday("2012-01-01");
    // One second past the end of the allowed hours; the clock is set before the system starts so
    // that its first check already sees this time.
    SetClock(2026, 3, 5, 21, 0, 1);
    Init();
    Start(0);
    EXPECT_TRUE(WarningShown());
    EXPECT_EQ(WarningText(), "当前时段不能游戏。");
    EXPECT_FALSE(eng::App::quitRequested());
    AntiGUIControl::CloseWindow("AntiAddictionWarningWindow");
    // Quitting hangs on the dismissal, not on the warning itself: nothing was requested while the
    // window was still open.
    EXPECT_TRUE(eng::App::quitRequested());
}

TEST_F(AntiTest, UnregisteredPlayerIsWarnedThenOfferedRegistration) {
    Init();
    // No birthday has been registered, so the same kind of window now leads on to registration
    // when closed, instead of ending the game.
    Start(0);
    EXPECT_EQ(WarningText(), "您尚未实名认证。每日限玩一小时。未成年人充值受限。");
    AntiGUIControl::CloseWindow("AntiAddictionWarningWindow");
    EXPECT_FALSE(eng::App::quitRequested());
    EXPECT_TRUE(AddictionRegisterWindow::IsOpen());
}

TEST_F(AntiTest, NoRuleTodayWarnsAndAnAdultIsNeverLimited) {
    RegisterBirthday("2012-01-01");
    Init();
    Start(1);  // Thursday has no week entry
    EXPECT_EQ(WarningText(), "今日无游戏时间规则。");
    // Drops the system started for the minor, so the adult's half begins with a new one.
    AntiAddictionSystem::Internal_Reset();

    RegisterBirthday("1990-01-01");
    bool asked = false;
    Init();
    // Stands in for the web request and only notes that it was made. It is in place before the
    // system starts, so a request at the very start would be seen.
    AntiServices::Current().get = [&](const std::string&, AntiServices::Done, AntiServices::Fail) { asked = true; };
    AntiAddictionSystem::Instance().StartSystem();
    // Runs on for a while so that a request or warning that comes late is caught too.
    Frames(62);
    EXPECT_FALSE(asked);  // no holiday request for an adult
    EXPECT_FALSE(WarningShown());
    // For an adult 0 does not mean that the time is used up: no warning was shown.
    EXPECT_EQ(AntiAddictionSystem::Instance().AllowPlaySeconds(), 0);
}

TEST_F(AntiTest, ComposedTextsAndAgeRating) {
    std::string s = anti_test::kSettings;
    // Expects the text to be present: if find came back with npos, replace would throw
    // std::out_of_range.
    auto replace = [&](const std::string& a, const std::string& b) { s.replace(s.find(a), a.size(), b); };
    replace("\"limitTimeTextRate\": 1", "\"limitTimeTextRate\": 5");
    replace("\"aboveAge\": 1", "\"aboveAge\": 3");
    Init(s);
    // A text rate of 5 is none the reader knows, so the time in the brackets falls back to 0, as
    // does the age rating of 3 below.
    EXPECT_EQ(AntiSetting::timeEndText(), "今日游戏时间已用完（0）。");
    EXPECT_EQ(AntiSetting::aboveAge(), 0);
    EXPECT_EQ(AntiSetting::registerSuccessText_UnderAge(), "您是未成年人。每日限玩一小时。");
}

TEST_F(AntiTest, MissingKeysKeepDefaultsAndTheWriterKeepsOrder) {
    AntiSettingResponse r;
    ASSERT_TRUE(AntiFromJsonText(R"({"data":{"generalSettingData":{"showPrivacy":true,"limitTimeTextRate":"x"}}})", r));
    EXPECT_TRUE(r.data.generalSettingData.showPrivacy);
    // A string where a number belongs leaves the default in place and does not fail the whole
    // text; only a top level that is no object does, as the array below shows.
    EXPECT_EQ(r.data.generalSettingData.limitTimeTextRate, 0);
    EXPECT_EQ(r.data.projectSettingData.aboveAge, 0);
    EXPECT_FALSE(AntiFromJsonText("[1,2]", r));
    // Compared as text, so the order of the keys counts as well as their values.
    EXPECT_EQ(AntiToJsonText(AntiPayData{1, 500}), R"({"payLimitType":1,"limitValue":500})");
    EXPECT_EQ(AntiToJsonText(AntiSettingRequestFormData{"pawprints"}), R"({"projectName":"pawprints"})");
}

TEST_F(AntiTest, AGuestIsHeldByTheAllowanceButNeverByTheHours) {
    AntiSaveDB::SetIsGuest(true);
    SetClock(2026, 3, 5, 23, 0, 0);  // outside the allowed hours
    auto& sys = Init();
    Start(0);
    EXPECT_FALSE(WarningShown());  // registered as a guest: no first warning, no hours
    EXPECT_TRUE(AntiAddictionSystem::IsTimeLimit());
    EXPECT_EQ(sys.AllowPlaySeconds(), 3600);
    // Guests have their own counter of played seconds. Filling it to the allowance leaves 3600 -
    // 3600 = 0, and the check that follows opens the warning.
    AntiSaveDB::SetGuestPlaySeconds(3600);
    EXPECT_EQ(sys.PlayedSeconds(), 3600);
    EXPECT_EQ(sys.RemainSeconds(), 0);
    sys.CheckTimeEnd();
    EXPECT_TRUE(WarningShown());
    EXPECT_TRUE(sys.isTimeEnd);
}

// One payment by a player of a given birthday. The warning of an allowed row is a filler and is
// not compared.
struct PayCase {
    const char* name;
    const char* birthday;  // today is 2026-03-05
    int paidToday, paidMonth;
    int amount;
    bool allowed;
    WarningType warning;
};

// Both ends matter. Born on 2010-03-05 the player is 16 today, so 5001 passes the 10000 for one
// payment but not the 5000 a day; born a day later he is 15 and fails the 5000 for one payment.
// Reaching a limit exactly is allowed: 4000 + 1000 is 5000, while 1001 is one too many. For the
// month, 39000 + 2000 passes 40000.
TEST_F(AntiTest, PaymentLimitsByAgeBand) {
    // Bands: [8,16) once 5000, month 20000; [16,18) once 10000, day 5000,
    // month 40000; [16,17) once 1 (overlaps, listed later: never used).
    const PayCase cases[] = {
        {"age 8, band's min", "2018-03-05", 0, 0, 5000, true, WarningType::warning},
        {"age 7, in no band", "2018-03-06", 0, 0, 999999, true, WarningType::warning},
        {"age 15, maxAge - 1", "2010-03-06", 0, 0, 5001, false, WarningType::limitPayOnce},
        {"age 16 on the birthday itself", "2010-03-05", 0, 0, 5001, false, WarningType::limitPayDay},
        {"day limit reached exactly", "2009-01-01", 4000, 4000, 1000, true, WarningType::warning},
        {"day limit passed", "2009-01-01", 4000, 4000, 1001, false, WarningType::limitPayDay},
        {"passes the day, not the month", "2009-01-01", 0, 39000, 2000, false, WarningType::limitPayMonth},
        {"young band's month limit", "2012-01-01", 0, 19000, 1001, false, WarningType::limitPayMonth},
        {"adult", "2008-03-05", 0, 0, 999999, true, WarningType::warning},
    };
    auto& sys = Init();
    for (const auto& c : cases) {
        // Clears the window of the row before, or an allowed payment would seem to have raised a
        // warning.
        AntiGUIControl::CloseAllWindows();
        RegisterBirthday(c.birthday);
        sys.CheckPayDate();
        // The totals are written after the date check, so they are the row's own when the amount
        // is weighed. Today's figure also serves as the week's, and the month's as the year's.
        AntiSaveDB::SetPayAmount_Day(c.paidToday);
        AntiSaveDB::SetPayAmount_Week(c.paidToday);
        AntiSaveDB::SetPayAmount_Month(c.paidMonth);
        AntiSaveDB::SetPayAmount_Year(c.paidMonth);
        EXPECT_EQ(sys.CheckPayAvailable(c.amount), c.allowed) << c.name;
        EXPECT_EQ(WarningShown(), !c.allowed) << c.name;
        if (c.allowed) continue;
        EXPECT_EQ(WarningText(), "未成年人充值受限。") << c.name;
        // All the refusals show the same text, so the limit that was hit can only be told from the
        // type stored in the window.
        auto* w = dynamic_cast<AddictionWarningWindow*>(AntiGUIControl::GetWindow("AntiAddictionWarningWindow"));
        EXPECT_EQ(w->_currentProperty->warningType, c.warning) << c.name;
    }
    EXPECT_EQ(sys.GetLimitPayAmount(16, PayLimitType::Once), 10000);  // the first of two overlapping bands
    EXPECT_EQ(sys.GetLimitPayAmount(10, PayLimitType::Week), -1);     // the band has no week limit
    // A band's upper age is not part of it: at 18 the player has left [16,18), and -1 stands for
    // no limit.
    EXPECT_EQ(sys.GetLimitPayAmount(18, PayLimitType::Once), -1);
    EXPECT_EQ(sys.GetLimitPayAmount(10, PayLimitType::None), -1);
}

TEST_F(AntiTest, RecordingBooksMinorsOnlyAndGuestsMayNotPay) {
    auto& sys = Init();
    RegisterBirthday("1990-01-01");
    sys.RecordPayAmount(700);
    // The adult's 700 is not booked, which is why the totals below show a single payment.
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 0);
    RegisterBirthday("2012-01-01");
    sys.RecordPayAmount(700);
    EXPECT_EQ(AntiSaveDB::PayAmount_Day(), 700);
    EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 700);
    EXPECT_EQ(sys.RemainPayAmount(PayLimitType::Month), 20000 - 700);
    AntiSaveDB::SetIsGuest(true);
    EXPECT_FALSE(sys.CheckPayAvailable(1));
    // A guest is refused even an amount of 1, and without the warning window that a minor's
    // refusal opens.
    EXPECT_FALSE(WarningShown());
}

}  // namespace
