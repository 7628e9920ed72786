#include "game/antiaddiction/anti_addiction_system.h"

// Pay periods: the day's, week's, month's and year's spending totals start
// again from 0 when their period changes.
#include "engine/platform/clock.h"
#include "game/antiaddiction/anti_util.h"

void AntiAddictionSystem::CheckPayDate() {
    if (IsAdult()) return;
    eng::LocalTime now = eng::Clock::Now();
    AntiDate today = AntiDate::Of(now);
    AntiDate last{AntiSaveDB::PayYear(), AntiSaveDB::PayMonth(), AntiSaveDB::PayDay()};
    bool known = last.year > 0 && last.month >= 1 && last.month <= 12 && last.day >= 1;
    // A clock set back keeps the totals of the later period it has seen.
    if (known && last >= today) return;

    if (today.year != last.year) {
        AntiSaveDB::SetPayYear(today.year);
        AntiSaveDB::SetPayAmount_Year(0);
    }
    if (today.year != last.year || today.month != last.month) {
        AntiSaveDB::SetPayMonth(today.month);
        AntiSaveDB::SetPayAmount_Month(0);
    }
    AntiSaveDB::SetPayDay(today.day);
    AntiSaveDB::SetPayAmount_Day(0);
    // Weeks begin on Sunday (day 0): a new week began when this week's
    // Sunday is later than the last check.
    long sundayToday = today.DayNumber() - now.weekday;
    bool newWeek = !known || last.DayNumber() < sundayToday;
    if (newWeek) AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayWeek(now.weekday);
    AntiSaveSystem::Save();
}

void AntiAddictionSystem::CleanPayInfo() {
    AntiSaveDB::SetPayAmount_Day(0);
    AntiSaveDB::SetPayAmount_Week(0);
    AntiSaveDB::SetPayAmount_Month(0);
    AntiSaveDB::SetPayAmount_Year(0);
    AntiSaveDB::SetPayAmount_Permanent(0);
    AntiSaveSystem::Save();
}
