// Today's play-time rule and its checks and warnings.
#include <algorithm>

#include "engine/objects/resources.h"
#include "engine/platform/clock.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_windows.h"

namespace {
const char* kRegisterWindow = "AntiAddictionRegister";
// The time-end and limited-hours checks hold their warnings back while this is true, so that they
// don't cover the registration form.
bool RegisterWindowOpen() { return AntiGUIControl::IsWindowShow(kRegisterWindow); }
bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
}  // namespace

// Takes the first entry whose limitMode lists holidayMode. Condition 1 looks for a list holding
// today's weekday and, if none does, the search goes on with later entries; condition 0 applies
// whatever the weekday. The result points into limitData, so CheckTimeLimit() copies it.
const AntiTimeLimitSetting* AntiAddictionSystem::GetTimeLimitData(const AntiTimeLimitData& limitData, int holidayMode) {
    int d = eng::Clock::Now().weekday;
    for (auto& entry : limitData.settings) {
        if (!Contains(entry.limitMode, holidayMode)) continue;
        if (entry.limitCondition == 1) {
            for (auto& w : entry.weekLimitData.weekDataList)
                if (Contains(w.week, d)) return &w.setting;
        } else if (entry.limitCondition == 0) {
            return &entry.dayLimitData.setting;
        }
    }
    return nullptr;
}

// Choosing a rule replaces the previous one, and finding none clears it, which
// CheckTimeLimitState() reports as noData. An unregistered player gets the general warning and
// none of the time checks.
void AntiAddictionSystem::CheckTimeLimit(int holidayMode) {
    const AntiTimeLimitSetting* rule = GetTimeLimitData(AntiSetting::timeLimitSetting(), holidayMode);
    if (rule) timeLimitData = *rule;
    else timeLimitData.reset();
    if (IsRegistered()) CheckTimeLimitState();
    else AddictionWarningWindow::Open(WarningType::warning);
}

// A guest is asked again even when IsRegistered() holds; only adults and registered players who
// aren't guests are left alone.
void AntiAddictionSystem::CheckRegister() {
    if (IsAdult() || (IsRegistered() && !IsGuest())) return;
    AntiGUIControl::OpenWindow(kRegisterWindow);
}

void AntiAddictionSystem::CheckTimeLimitState() {
    if (!timeLimitData) {
        AddictionWarningWindow::Open(WarningType::noData);
        return;
    }
    CheckShowTime();
    CheckTimeEnd();
    CheckTimeLimitQuantum();
}

void AntiAddictionSystem::CheckShowTime() {
    if (!IsTimeLimit()) return;
    eng::GameObject* layer = AntiUILayer();
    auto t = eng::Resources::Load<eng::Template>("AntiTimeUI");
    // Without a layer or template there is simply no display; the limit checks that follow still
    // run.
    if (!layer || !t) return;
    // A restarted check keeps the display it already made rather than
    // stacking a second one over it.
    if (auto* shown = layer->GetComponentInChildren<AntiTimeUI>(true)) {
        shown->UpdateShow(false);
        shown->UpdateText();
        return;
    }
    eng::GameObject* go = eng::Instantiate(t, layer);
    if (auto* rt = go->GetComponent<eng::RectTransform>()) rt->anchoredPosition = {0, 0};
    go->transform().SetLocalScale({1, 1, 1});
}

void AntiAddictionSystem::CheckTimeEnd() {
    if (!timeLimitData || !timeLimitData->isLimitAccumulative) return;
    // Rolls the stored day over first, so that yesterday's seconds aren't held against today's
    // allowance.
    CheckDay();
    // Opening the window is the last condition, so isTimeEnd is set only when the warning really
    // opened. Otherwise the next check tries again; once it is set, PlayTimeTick() stops booking
    // time.
    if (IsTimeLimit() && RemainSeconds() <= 0 && !RegisterWindowOpen() &&
        AddictionWarningWindow::Open(WarningType::timeEnd))
        isTimeEnd = true;
}

// True means the player is inside the limited hours and a warning was asked for, whether or not
// the window opened.
bool AntiAddictionSystem::CheckTimeLimitQuantum() {
    if (!timeLimitData || !timeLimitData->isLimitTimePeriod || IsAdult() || !IsInLimitTime() || RegisterWindowOpen())
        return false;
    AddictionWarningWindow::Open(WarningType::limitTime);
    return true;
}

// Listeners hear of the new time before the checks run, so they are told even when a warning
// follows.
void AntiAddictionSystem::TimeChanged() {
    OnPlayTimeChanged.Invoke();
    CheckTimeEnd();
    CheckTimeLimitQuantum();
    CheckPayDate();
}

// Play is allowed from startTime to endTime with both ends included. For 08:00 to 22:00, seconds
// 28800 to 79200 are free, while 28799 and 79201 are limited. Guests are not held to these hours.
bool AntiAddictionSystem::IsInLimitTime() const {
    if (IsGuest() || !timeLimitData) return false;
    int now = eng::Clock::Now().secondOfDay();
    return now < timeLimitData->startTime.SecondOfDay() || now > timeLimitData->endTime.SecondOfDay();
}

// 0 stands both for adults and for a rule without a daily total, not for "unlimited". Callers must
// check those cases first, as CheckTimeEnd() does, before reading RemainSeconds() as time used up.
int AntiAddictionSystem::AllowPlaySeconds() const {
    if (IsAdult()) return 0;
    return timeLimitData && timeLimitData->isLimitAccumulative ? timeLimitData->limitAccumulativeValue : 0;
}

int AntiAddictionSystem::RemainSeconds() const { return std::max(0, AllowPlaySeconds() - PlayedSeconds()); }

bool AntiAddictionSystem::IsCanShowTimeUI() const {
    return IsRegistered() && !IsAdult() && timeLimitData && timeLimitData->isLimitAccumulative;
}
