#include "game/antiaddiction/anti_addiction_system.h"

// The start's check: for a minor, today's holiday mode from the web
// service, then the day's time limit and the pay periods; the privacy
// notice last.
#include <memory>

#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "game/antiaddiction/anti_windows.h"

eng::Routine AntiAddictionSystem::DelayCheck() {
    if (!settingData) {
        // Started before the settings arrived: as a failed fetch.
        InitSettingDataFail();
        co_return;
    }
    started_ = true;
    if (!IsAdult()) {
        // Shared with the client's callbacks, which may outlive this routine.
        struct Reply {
            bool finished = false, failed = false;
            std::string text, error;
        };
        auto r = std::make_shared<Reply>();
        auto& web = AntiServices::Current();
        auto done = [r](const std::string& t) {
            r->text = t;
            r->finished = true;
        };
        auto fail = [r](const std::string& e) {
            r->error = e;
            r->failed = r->finished = true;
        };
        if (web.get) web.get(AntiSetting::isHolidayUrl(), done, fail);
        else fail("no web client");
        // An asynchronous client answers on a later frame.
        // A named wait: g++ 12 frees a temporary awaited inside an if twice.
        eng::WaitUntil answered{[r] { return r->finished; }};
        if (!r->finished) co_await answered;
        HolidayData holiday;
        if (!r->failed && !AntiFromJsonText(r->text, holiday, &r->error)) r->failed = true;
        if (r->failed) {
            eng::Log::Error("isHolidayUrl:" + AntiSetting::isHolidayUrl());
            eng::Log::Error(r->error);
            AddictionWarningWindow::Open(WarningType::failHolidayData);
        } else {
            eng::Log::Message("holidayMode:" + std::to_string(holiday.result));
            CheckTimeLimit(holiday.result);
            CheckPayDate();
        }
    }
    PrivacyCheck();
}
