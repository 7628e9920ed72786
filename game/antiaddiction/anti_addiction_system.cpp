#include "game/antiaddiction/anti_addiction_system.h"

#include <cmath>
#include <memory>

#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "engine/platform/clock.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/routines/time.h"
#include "engine/ui/canvas.h"
#include "game/antiaddiction/anti_gui_control.h"
#include "game/antiaddiction/anti_util.h"
#include "game/antiaddiction/anti_windows.h"

ENG_COMPONENT(AntiAddictionSystem)

namespace {
eng::Handle<AntiAddictionSystem> gInstance;
}

AntiServices& AntiServices::Current() {
    static AntiServices s;
    return s;
}

AntiAddictionSystem& AntiAddictionSystem::Instance() {
    if (!gInstance) {
        eng::GameObject* go = eng::GameObject::Create("AntiAddictionSystem");
        gInstance = go->AddComponent<AntiAddictionSystem>();
    }
    return *gInstance;
}

AntiAddictionSystem* AntiAddictionSystem::Existing() { return gInstance.get(); }

void AntiAddictionSystem::OnAwake() {
    if (!gInstance) gInstance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void AntiAddictionSystem::Internal_Reset() {
    if (gInstance) eng::DestroyNow(gInstance->gameObject());
    gInstance = nullptr;
    OnPlayTimeChanged.Clear();
    OnTimeUIStateChanged.Clear();
    OnLoadDataFinishHandle.Clear();
    OnBusyStateChanged.Clear();
    AntiGUIControl::Internal_Reset();
}

void AntiAddictionSystem::InitSystem(eng::GameObject* parent, const std::string& userId, const AntiData* antiData) {
    eng::Log::Message("Init AntiAddictionSystem");
    if (_hasInit) {
        eng::Log::Error("已经初始化过了");
    } else {
        AntiSetting* setting = AntiSetting::Instance();
        if (!setting) return;
        if (setting->projectName.empty()) {
            eng::Log::Error("请填写项目名称AntiSetting.projectName(需要先在公司后台注册)");
            return;
        }
        if (antiData) _antiData = *antiData;
        else _antiData = AntiData{true, 1920, 1080, userId};

        auto t = eng::Resources::Load<eng::Template>("AntiCanvas");
        eng::GameObject* canvasGo = t ? eng::Instantiate(t, parent) : nullptr;
        _antiCanvas = canvasGo ? canvasGo->GetComponent<AntiCanvas>() : nullptr;
        if (!_antiCanvas) {
            eng::Log::Error("未找到预制:AntiCanvas");
            if (canvasGo) eng::Destroy(canvasGo);
            return;
        }
        _antiCanvas->Adjust(_antiData);
        if (!parent) eng::DontDestroyOnLoad(canvasGo);
        AntiGUIControl::Internal_Init(_antiCanvas->windowLayer.get());
        windowSub_ = AntiGUIControl::On_WindowChangeHandle.Add([] { OnBusyStateChanged.Invoke(); });
        _hasInit = true;
    }
    // The settings document: from the service client when one is plugged in.
    eng::Handle<AntiAddictionSystem> self(this);
    AntiSettingRequestFormData form{AntiSetting::Instance() ? AntiSetting::Instance()->projectName : ""};
    std::string body = AntiToJsonText(form);
    eng::Log::Message(body);
    auto& web = AntiServices::Current();
    auto done = [self](const std::string& text) {
        if (!self) return;
        self->InitSettingData(text);
        OnLoadDataFinishHandle.Invoke();
    };
    auto fail = [self](const std::string& error) {
        if (!self) return;
        eng::Log::Error("isAntiDataUrl:" + (AntiSetting::Instance() ? AntiSetting::Instance()->isAntiDataUrl : std::string()));
        eng::Log::Error(error);
        self->InitSettingDataFail();
        OnLoadDataFinishHandle.Invoke();
    };
    if (web.post) web.post(AntiSetting::Instance()->isAntiDataUrl, body, done, fail);
    else fail("no web client");
}

void AntiAddictionSystem::InitSettingData(const std::string& text) {
    AntiSettingResponse reply;
    std::string error;
    if (!AntiFromJsonText(text, reply, &error)) {
        // A reply that is no document counts as a failed fetch.
        eng::Log::Error("isAntiDataUrl:" + error);
        InitSettingDataFail();
        return;
    }
    eng::Log::Message(AntiToJsonText(reply.data));
    settingData = AntiSettingData{reply.data.projectSettingData, reply.data.generalSettingData};
}

void AntiAddictionSystem::InitSettingDataFail() { AddictionWarningWindow::Open(WarningType::failAnitSettingData); }

void AntiAddictionSystem::StartSystem() {
    eng::Log::Message("Start AntiAddictionSystem");
    Invoke("StartDelayCheck", 1.0f);
}

void AntiAddictionSystem::StartDelayCheck() {
    StopRoutine("DelayCheck");
    StartRoutine("DelayCheck", DelayCheck());
}

eng::Routine AntiAddictionSystem::DelayCheck() {
    if (!settingData) {
        // Started before the settings arrived: as a failed fetch.
        InitSettingDataFail();
        co_return;
    }
    started_ = true;
    if (!IsAdult()) {
        // Shared with the client's callbacks, which may outlive this routine.
        struct Reply { bool finished = false, failed = false; std::string text, error; };
        auto r = std::make_shared<Reply>();
        auto& web = AntiServices::Current();
        auto done = [r](const std::string& t) { r->text = t; r->finished = true; };
        auto fail = [r](const std::string& e) { r->error = e; r->failed = r->finished = true; };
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

void AntiAddictionSystem::PrivacyCheck() {
    if (AntiSetting::showPrivacy() && !AntiSaveDB::HasAgreePrivacy()) AddictionPrivacyWindow::Open();
}

void AntiAddictionSystem::ShowPrivacy() { AddictionPrivacyWindow::Open(); }

void AntiAddictionSystem::CloseGame() {
    eng::Log::Message("关闭游戏");
    eng::App::Quit();
}

// ---- identity

bool AntiAddictionSystem::IsRegistered() { return IsGuest() || !AntiSaveDB::BirthDay().empty(); }

int AntiAddictionSystem::CurrentAge() {
    if (!IsRegistered()) return -1;
    return AntiUtil::GetAge(AntiSaveDB::BirthDay());
}

bool AntiAddictionSystem::IsAdult() {
    if (!IsRegistered() || IsGuest()) return false;
    return CurrentAge() > 17;
}

// ---- accounting

int AntiAddictionSystem::PlayedSeconds() const { return IsGuest() ? AntiSaveDB::GuestPlaySeconds() : AntiSaveDB::PlaySeconds(); }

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

void AntiAddictionSystem::Update() { PlayTimeTick(); }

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

void AntiAddictionSystem::CleanRegisterInfo() {
    AntiSaveDB::SetBirthDay("");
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

void AntiAddictionSystem::CleanAllInfo() {
    AntiSaveDB::CleanPlayInfo();
    CleanRegisterInfo();
    CleanPayInfo();
}

// ---- host facts

bool AntiAddictionSystem::IsBusy() {
    auto* s = Existing();
    return s && s->_hasInit && AntiGUIControl::CurrentWindow() != nullptr;
}

bool AntiAddictionSystem::IsPlatformEnable() {
    std::string p = eng::System::Platform();
    // Phones and the Windows and macOS players; a Linux desktop is none of them.
    return p == "Windows" || p == "macOS" || p == "Android" || p == "iOS";
}

bool AntiAddictionSystem::IsLanguageEnable() {
    std::string l = eng::System::Language();
    return l == "Chinese" || l == "ChineseSimplified";
}

eng::GameObject* AntiAddictionSystem::AntiUILayer() const { return _antiCanvas ? _antiCanvas->topLayer.get() : nullptr; }
eng::GameObject* AntiAddictionSystem::WindowLayer() const { return _antiCanvas ? _antiCanvas->windowLayer.get() : nullptr; }

bool AntiAddictionSystem::IsFullDisplay() {
    eng::Vec2 s = eng::Canvas::screenSize();
    float lo = std::min(s.x, s.y), hi = std::max(s.x, s.y);
    return lo > 0 && hi / lo > 1.86f;
}
