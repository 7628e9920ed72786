// Spending limits by age band.
#include "engine/platform/log.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_windows.h"

// A band includes minAge and excludes maxAge, so with bands 8 to 16 and 16 to 18 a player of 16
// gets the second one. The first match wins, and an age outside the bands gives nullptr.
const AntiPayRange* AntiAddictionSystem::GetLimitPaySetting(int age) const {
    for (auto& band : AntiSetting::paySetting().limitSettings)
        if (band.minAge <= age && age < band.maxAge) return &band;
    return nullptr;
}

// Returns -1 for "no limit": no band for the age, no server number for the type, or no entry for
// it in the band. A limitValue of 0 is a real limit that leaves nothing to spend, so callers must
// test for below 0 and not for 0.
int AntiAddictionSystem::GetLimitPayAmount(int age, PayLimitType type) const {
    const AntiPayRange* band = GetLimitPaySetting(age);
    int server = AntiSetting::GetPayLimitType(type);
    if (!band || server < 0) return -1;
    const AntiPayData* d = band->payDatas.GetData(server);
    return d ? d->limitValue : -1;
}

int AntiAddictionSystem::CurrentLimitPayAmount(PayLimitType type) const {
    if (IsAdult()) return -1;
    return GetLimitPayAmount(CurrentAge(), type);
}

// Once has no running total and falls to the default, -1. RemainPayAmount counts that as 0 paid,
// and CheckPayAvailable skips the call for Once.
int AntiAddictionSystem::PayAmount(PayLimitType type) {
    switch (type) {
        case PayLimitType::Day: return AntiSaveDB::PayAmount_Day();
        case PayLimitType::Week: return AntiSaveDB::PayAmount_Week();
        case PayLimitType::Month: return AntiSaveDB::PayAmount_Month();
        case PayLimitType::Year: return AntiSaveDB::PayAmount_Year();
        case PayLimitType::Permanent: return AntiSaveDB::PayAmount_Permanent();
        default: return -1;
    }
}

// -1 means unlimited and 0 means used up. With a limit of 200, 150 paid leaves 50, and 250 paid
// leaves 0 because the result is clamped.
int AntiAddictionSystem::RemainPayAmount(PayLimitType type) const {
    int limit = CurrentLimitPayAmount(type);
    if (limit < 0) return -1;
    int paid = PayAmount(type);
    return std::max(0, limit - (paid < 0 ? 0 : paid));
}

// Changes the five totals without flushing them. The caller runs CheckPayDate() first, so the
// amount lands in today's periods, and saves afterwards.
void AntiAddictionSystem::AddPayAmount(int amount) {
    AntiSaveDB::SetPayAmount_Day(AntiSaveDB::PayAmount_Day() + amount);
    AntiSaveDB::SetPayAmount_Week(AntiSaveDB::PayAmount_Week() + amount);
    AntiSaveDB::SetPayAmount_Month(AntiSaveDB::PayAmount_Month() + amount);
    AntiSaveDB::SetPayAmount_Year(AntiSaveDB::PayAmount_Year() + amount);
    AntiSaveDB::SetPayAmount_Permanent(AntiSaveDB::PayAmount_Permanent() + amount);
}

// Only answers whether the purchase may go ahead; RecordPayAmount() does the counting. The order
// of the tests matters: before initialisation everything passes, and a guest is refused before age
// is considered. Refusals of guests and unregistered players open no warning here.
bool AntiAddictionSystem::CheckPayAvailable(int amount) {
    if (!_hasInit) return true;
    if (IsGuest()) return false;
    if (IsAdult()) return true;
    if (!IsRegistered()) return false;
    // The totals must belong to today's periods before they are compared.
    CheckPayDate();
    struct Step {
        PayLimitType type;
        WarningType warning;
    };
    static const Step kSteps[] = {
        {PayLimitType::Once, WarningType::limitPayOnce}, {PayLimitType::Day, WarningType::limitPayDay},
        {PayLimitType::Week, WarningType::limitPayWeek}, {PayLimitType::Month, WarningType::limitPayMonth},
        {PayLimitType::Year, WarningType::limitPayYear}, {PayLimitType::Permanent, WarningType::limitPayPermanent},
    };
    // The first limit exceeded decides the warning, so one refusal opens at most one window.
    for (auto& s : kSteps) {
        int limit = CurrentLimitPayAmount(s.type);
        if (limit < 0) continue;
        // Widened before adding, since the sum of two large ints could overflow and slip under the
        // limit.
        long long total = static_cast<long long>(amount) + (s.type == PayLimitType::Once ? 0 : PayAmount(s.type));
        // Reaching the limit exactly is allowed: with a limit of 400 and 350 already paid, 50
        // passes and 51 is refused.
        if (limit < total) {
            AddictionWarningWindow::Open(s.warning);
            return false;
        }
    }
    return true;
}

void AntiAddictionSystem::RecordPayAmount(int amount) {
    if (IsAdult()) return;
    // Must come before the addition; otherwise the next date check would see a new day and wipe
    // the amount just added.
    CheckPayDate();
    AddPayAmount(amount);
    AntiSaveSystem::Save();
    // Spending is personal: the totals stay out of the log in the clear.
    eng::Log::Message("当日充值金额：***");
    eng::Log::Message("当周充值金额：***");
    eng::Log::Message("当月充值金额：***");
    eng::Log::Message("当年充值金额：***");
    eng::Log::Message("永久充值金额：***");
}
