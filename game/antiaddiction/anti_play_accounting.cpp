#include "game/antiaddiction/anti_addiction_system.h"

// Play accounting: the seconds played today, booked in whole seconds
// every 15 s of play, a new day starting from nothing.
#include <algorithm>
#include <cmath>

#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "game/antiaddiction/anti_util.h"

int AntiAddictionSystem::PlayedSeconds() const {
    return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds();
}

void AntiAddictionSystem::SetPlayedSeconds(int s) {
    if (IsGuest()) AntiSaveDB::SetGuestPlaySeconds(s);
    else AntiSaveDB::SetPlaySeconds(s);
}

bool AntiAddictionSystem::CheckDay() {
    AntiDate today = AntiDate::Of(eng::Clock::Now());
    auto stored = AntiUtil::ParseDate(AntiSaveDB::PlayDay());
    // A clock set back to an earlier day keeps counting into the stored
    // day: turning the clock back must not hand out a fresh allowance.
    if (stored && *stored >= today) return false;
    AntiSaveDB::SetPlayDay(today.ToString());
    eng::Log::Message("保存游玩天数：" + today.ToString());
    AntiSaveDB::SetPlaySeconds(0);
    AntiSaveSystem::Save();
    return true;
}

void AntiAddictionSystem::PlayTimeTick() {
    if (!started_ || !timeLimitData || !IsTimeLimit() || isTimeEnd || !IsRegistered()) return;
    double now = eng::Time::time;
    if (lastTime <= 0) lastTime = static_cast<float>(now);
    double elapsed = now - lastTime;
    if (elapsed <= 15) return;
    int whole = static_cast<int>(std::floor(elapsed));
    // Only the whole seconds are booked; the fraction stays for the next
    // tick, so no play time is lost over a long session.
    lastTime += static_cast<float>(whole);
    int credited = whole;
    if (CheckDay()) {
        // A tick across midnight: only the seconds since midnight belong to the new day.
        credited = std::min(whole, eng::Clock::Now().secondOfDay());
    }
    SetPlayedSeconds(PlayedSeconds() + credited);
    AntiSaveSystem::Save();
    TimeChanged();
    CheckPayDate();
}
