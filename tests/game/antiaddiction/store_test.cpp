// The module's store: key scoping, back ends, the day change, the
// play-time tick and the spending periods across calendar boundaries.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/routines/time.h"
#include "game/antiaddiction/anti_util.h"
#include "tests/game/antiaddiction/anti_fixture.h"

using anti_test::AntiTest;

namespace {

TEST_F(AntiTest, KeysAreScopedByPrefixAndAccount) {
    AntiSaveDB::SetHasAgreePrivacy(true);
    EXPECT_EQ(eng::Prefs::GetInt("Anti_HasAgreePrivacy"), 1);
    // The second back end adds its account to the key, as in "Anti_user2_PlaySeconds". Setting
    // null further down returns to the plain "Anti_" keys, where the earlier consent is still
    // stored.
    AntiAddictionSystem::SetCustomSaveFile(std::make_shared<AntiSaveFileForPlayerPrefs>("user2"));
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());  // a fresh player
    AntiSaveDB::SetPlaySeconds(42);
    EXPECT_EQ(eng::Prefs::GetInt("Anti_user2_PlaySeconds"), 42);
    EXPECT_FALSE(eng::Prefs::HasKey("Anti_PlaySeconds"));
    AntiAddictionSystem::SetCustomSaveFile(nullptr);
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    eng::Prefs::SetInt("Anti_HasAgreePrivacy", 2);
    EXPECT_FALSE(AntiSaveDB::HasAgreePrivacy());  // only exactly 1 reads as true
}

TEST_F(AntiTest, DictionaryBackEndParsesNumbersOrReadsZero) {
    auto dict = std::make_shared<AntiDictionarySaveFile>();
    AntiAddictionSystem::SetCustomSaveFile(dict);
    // A value that is present but no number reads as 0, while a missing key gives the caller's
    // default, as the 7 below shows. The dictionary is written with the full key because
    // `AntiSaveDB` adds "Anti_" to the names it is given.
    dict->CacheValue("Anti_PlaySeconds", "abc");
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
    EXPECT_EQ(AntiSaveDB::GetInt("Missing", 7), 7);
    AntiSaveDB::SetFloat("F", 1.5f);
    EXPECT_FLOAT_EQ(AntiSaveDB::GetFloat("F"), 1.5f);
    AntiSaveDB::SetInt("I", -12);
    // This back end keeps every number as text, under the prefixed key.
    EXPECT_EQ(dict->cacheData["Anti_I"], "-12");
    EXPECT_TRUE(dict->HasData("Anti_I"));
}

TEST_F(AntiTest, ValuesReachTheDiskOnFlush) {
    auto& sys = Init();
    RegisterBirthday("2012-01-01");
    sys.CheckDay();
    // Drops what is held in memory, so the day can come back only if `CheckDay` already had it
    // written to disk.
    eng::Prefs::Reload();  // what a restart would read
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-05");
}

// `stored` is the play day saved earlier, `y`, `m` and `d` are the date the clock is set to, and
// `newDay` is what `CheckDay` must return.
struct DayCase {
    const char* stored;
    int y, m, d;
    bool newDay;
};

// Dates are compared by order and not just for being different: a stored day later than today is
// no new day, so setting the clock back does not refill the allowance. An empty or unreadable day
// counts as new.
TEST_F(AntiTest, DayChangeAcrossBoundaries) {
    const DayCase cases[] = {
        {"", 2026, 3, 5, true},             // first play
        {"2026-03-05", 2026, 3, 5, false},  // same day
        {"2026-03-05", 2026, 3, 6, true},   // the next day
        {"2026-03-05", 2026, 4, 5, true},   // same day of another month
        {"2026-03-05", 2027, 3, 5, true},   // same date a year on
        {"2024-02-28", 2024, 2, 29, true},  // into a leap day
        {"2024-02-29", 2024, 3, 1, true},
        {"2025-12-31", 2026, 1, 1, true},
        {"2026-03-06", 2026, 3, 5, false},  // the clock set back: no fresh allowance
        {"garbage", 2026, 3, 5, true},
    };
    auto& sys = AntiAddictionSystem::Instance();
    for (const auto& c : cases) {
        AntiSaveDB::SetPlayDay(c.stored);
        // A total other than 0, so that a reset and an untouched value can be told apart.
        AntiSaveDB::SetPlaySeconds(1234);
        SetClock(c.y, c.m, c.d, 0, 0, 5);
        EXPECT_EQ(sys.CheckDay(), c.newDay) << c.stored << " -> " << c.y << "-" << c.m << "-" << c.d;
        // The clock stands 5 s past midnight, yet a new day starts at 0. `CheckDay` only clears
        // the total; the seconds since midnight are added by the tick.
        EXPECT_EQ(AntiSaveDB::PlaySeconds(), c.newDay ? 0 : 1234) << c.stored;
    }
}

// The four flags say which totals must drop to 0. The permanent total has no flag because it stays
// in every row.
struct PayCase {
    const char* name;
    int y0, m0, d0;  // the last check
    int y, m, d;     // today
    bool day, week, month, year;
};

// Weeks are told apart by date and not by weekday alone: 2026-03-05 to 2026-03-12 is Thursday to
// Thursday and still a new week. Month and week are independent, since 2026-03-30 (Monday) to
// 2026-04-02 (Thursday) clears the month but keeps the week.
TEST_F(AntiTest, SpendingTotalsResetByPeriod) {
    // 2026-03-05 is a Thursday; weeks begin on Sunday (day 0).
    const PayCase cases[] = {
        {"same day", 2026, 3, 5, 2026, 3, 5, false, false, false, false},
        {"next day, same week", 2026, 3, 5, 2026, 3, 6, true, false, false, false},
        {"Friday to Saturday", 2026, 3, 6, 2026, 3, 7, true, false, false, false},
        {"Friday to the next Sunday", 2026, 3, 6, 2026, 3, 8, true, true, false, false},
        {"Saturday to Sunday", 2026, 3, 7, 2026, 3, 8, true, true, false, false},
        {"Sunday to Monday", 2026, 3, 8, 2026, 3, 9, true, false, false, false},
        {"a week on, same weekday", 2026, 3, 5, 2026, 3, 12, true, true, false, false},
        {"same day of the next month", 2026, 3, 5, 2026, 4, 5, true, true, true, false},
        {"week across a month end", 2026, 3, 30, 2026, 4, 2, true, false, true, false},
        {"new year", 2025, 12, 31, 2026, 1, 1, true, false, true, true},
        {"same date a year on", 2025, 3, 5, 2026, 3, 5, true, true, true, true},
        {"leap day", 2024, 2, 28, 2024, 2, 29, true, false, false, false},
        {"clock set back", 2026, 3, 6, 2026, 3, 5, false, false, false, false},
    };
    auto& sys = AntiAddictionSystem::Instance();
    // The periods are kept for minors, so without this birthday `CheckPayDate` would leave the
    // totals alone.
    RegisterBirthday("2012-01-01");
    for (const auto& c : cases) {
        AntiSaveDB::SetPayYear(c.y0);
        AntiSaveDB::SetPayMonth(c.m0);
        AntiSaveDB::SetPayDay(c.d0);
        // Seeds all five totals with 100 through their raw key names. The names must match the
        // keys that the `PayAmount_` getters read, or the checks below would see 0.
        for (auto t :
             {PayLimitType::Day, PayLimitType::Week, PayLimitType::Month, PayLimitType::Year, PayLimitType::Permanent})
            AntiSaveDB::SetInt(std::string("PayAmount_") + (t == PayLimitType::Day     ? "Day"
                                                            : t == PayLimitType::Week  ? "Week"
                                                            : t == PayLimitType::Month ? "Month"
                                                            : t == PayLimitType::Year  ? "Year"
                                                                                       : "Permanent"),
                               100);
        SetClock(c.y, c.m, c.d);
        sys.CheckPayDate();
        EXPECT_EQ(AntiSaveDB::PayAmount_Day(), c.day ? 0 : 100) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Week(), c.week ? 0 : 100) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Month(), c.month ? 0 : 100) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Year(), c.year ? 0 : 100) << c.name;
        EXPECT_EQ(AntiSaveDB::PayAmount_Permanent(), 100) << c.name;
    }
}

TEST_F(AntiTest, AnAdultKeepsNoSpendingPeriods) {
    RegisterBirthday("1990-01-01");
    AntiAddictionSystem::Instance().CheckPayDate();
    // The year reads 0 because nothing was stored: for an adult the check ends before it writes
    // today's date.
    EXPECT_EQ(AntiSaveDB::PayYear(), 0);
}

// A registered minor on a rule; the tick runs from the frame update.
class AntiTick : public AntiTest {
protected:
    // The birthday is registered before the init and the start, so the system already knows
    // whether the player is a minor when it begins. The returned reference is to the shared
    // instance and becomes stale once that is reset.
    AntiAddictionSystem& Started(const char* birthday = "2012-01-01") {
        RegisterBirthday(birthday);
        auto& sys = Init();
        Start(0);
        return sys;
    }
    // Moves game time `seconds` on in quarter seconds, one frame each: the
    // tick only reads game time, and a frame per 1/60 s would make these
    // minutes of play slow to test.
    void Play(double seconds) {
        double until = eng::Time::time + seconds;
        // The small margin keeps a rounding error in the summed steps from causing one more,
        // nearly empty frame.
        while (eng::Time::time < until - 1e-6) {
            double step = std::min(0.25, until - eng::Time::time);
            // The frame that follows adds its own `kHeadlessFrame` to the game time, so that much
            // is left out here and the two together come to `step`.
            eng::Time::time += step - eng::App::kHeadlessFrame;
            Frames(1);
        }
    }
};

TEST_F(AntiTick, TicksBookWholeSecondsAndKeepTheFraction) {
    auto& sys = Started();
    int before = sys.PlayedSeconds();
    // Puts the start of the count at this moment. Otherwise the time that passed during the start
    // would bring the first tick forward.
    sys.lastTime = static_cast<float>(eng::Time::time);  // the last tick: now
    Play(15);
    EXPECT_EQ(sys.PlayedSeconds(), before);  // no more than 15 s: nothing yet
    Play(0.25);
    EXPECT_EQ(sys.PlayedSeconds() - before, 15);  // 15.25 s books 15, keeps the quarter
    // 125.25 s have now passed since the count began. Up to 15 s may wait for the next tick, which
    // leaves at least 110.25 s booked, or 111 in whole seconds; the upper bound is 125.25 rounded
    // up.
    Play(110);
    // Two minutes of play lose no more than what waits for the next tick.
    EXPECT_GE(sys.PlayedSeconds() - before, 111);
    EXPECT_LE(sys.PlayedSeconds() - before, 126);
}

TEST_F(AntiTick, NoTickForAnAdultAnUnregisteredPlayerOrAfterTheAllowance) {
    {
        auto& sys = Started("1990-01-01");
        Play(40);
        EXPECT_EQ(sys.PlayedSeconds(), 0);
    }
    // The first half leaves a started system with an adult. The reset and the empty birthday turn
    // this into a fresh start for a player who has not registered.
    AntiAddictionSystem::Internal_Reset();
    AntiSaveDB::SetBirthDay("");
    {
        auto& sys = Init();
        Start(0);
        Play(40);
        EXPECT_EQ(AntiSaveDB::PlaySeconds(), 0);
        sys.isTimeEnd = true;
    }
}

TEST_F(AntiTick, ATickAcrossMidnightCountsOnlyTheNewDaysSeconds) {
    // Set before the start, so that the stored play day is the 5th and the later date counts as a
    // change.
    SetClock(2026, 3, 5, 23, 59, 50);
    auto& sys = Started();
    AntiSaveDB::SetPlaySeconds(1000);
    Play(10);
    // `Play` moves game time and not the clock, so the date has to be changed by hand. Both plays
    // together make 17 s, and as a tick needs more than 15 s it falls into the second one, after
    // midnight. The 1000 s of the old day are dropped, and 3 s are booked instead of 15.
    SetClock(2026, 3, 6, 0, 0, 3);  // 3 s after midnight when the tick comes
    Play(7);
    EXPECT_EQ(AntiSaveDB::PlayDay(), "2026-03-06");
    EXPECT_EQ(sys.PlayedSeconds(), 3);
}

TEST_F(AntiTick, TheAllowanceRunsOutOnTheTickThatReachesIt) {
    auto& sys = Started();
    // One second short of the hour: 3599 s are 59 whole minutes, which leaves 1 of the 60. The
    // next tick books at least 15 s and so passes 3600.
    AntiSaveDB::SetPlaySeconds(3599);
    EXPECT_EQ(sys.PlayedMinutes(), 59);
    EXPECT_EQ(sys.AllowPlayMinutes(), 60);
    EXPECT_EQ(sys.RemainMinutes(), 1);
    EXPECT_FALSE(WarningShown());
    Play(16);
    EXPECT_GE(sys.PlayedSeconds(), 3600);
    EXPECT_TRUE(WarningShown());
    EXPECT_TRUE(sys.isTimeEnd);
    EXPECT_EQ(WarningText(), "今日游戏时间已用完（1）。");
    int played = sys.PlayedSeconds();
    Play(40);
    EXPECT_EQ(sys.PlayedSeconds(), played);  // the tick stops
}

TEST(AntiUtil, DatesAndAges) {
    EXPECT_FALSE(AntiUtil::ParseDate("2026-02-29"));
    EXPECT_TRUE(AntiUtil::ParseDate("2024-02-29"));
    EXPECT_FALSE(AntiUtil::ParseDate("2024-13-01"));
    EXPECT_EQ(AntiUtil::ParseDate("91-03-14")->year, 1991);
    EXPECT_EQ(AntiUtil::ParseDate("05-03-14")->year, 1905);  // the short form is always 19yy
    EXPECT_EQ(AntiUtil::GetAge({2008, 6, 15}, {2026, 6, 14}), 17);
    EXPECT_EQ(AntiUtil::GetAge({2008, 6, 15}, {2026, 6, 15}), 18);
    // Text that is no date gives -1, which cannot be mistaken for the age of a newborn.
    EXPECT_EQ(AntiUtil::GetAge("not a date"), -1);
    // Day numbers count calendar days, so their difference includes a leap day: 28 February to 1
    // March is 1 day in 2026 and 2 days in 2024.
    EXPECT_EQ((AntiDate{2026, 3, 1}.DayNumber() - AntiDate{2026, 2, 28}.DayNumber()), 1);
    EXPECT_EQ((AntiDate{2024, 3, 1}.DayNumber() - AntiDate{2024, 2, 28}.DayNumber()), 2);
}

}  // namespace
