// The compliance module's development commands: start it, clear what it
// stored, register made-up identities, open its windows, try payments.
// `--anti-command InitAntiSystem,StartAntiSystem` runs a list of them once
// the module is up (the host queues them).
#include <deque>
#include <functional>
#include <map>
#include <sstream>

#include "engine/app/app.h"
#include "engine/platform/log.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_register.h"
#include "game/antiaddiction/anti_setting.h"
#include "game/antiaddiction/anti_windows.h"

namespace {

// Made-up identities of valid form, for trying the module; no one's data.
struct TestIdentity {
    const char* name;
    const char* id;
    const char* ai;
};
constexpr TestIdentity kTestAdult{"测试成人", "110105198001010016", "anti-test-adult"};
constexpr TestIdentity kTestMinor{"测试少年", "110105201506010024", "anti-test-minor"};

// The commands that change the module's state only while the game runs.
bool Running() { return eng::App::isPlaying(); }

// Takes yuan and works in fen, 100 to the yuan, so TestPay(60) checks 6000. The amount is recorded
// only when the check allows it; a refused payment leaves no record.
void TestPay(int yuan) {
    if (!Running()) return;
    auto& sys = AntiAddictionSystem::Instance();
    int fen = yuan * 100;
    if (sys.CheckPayAvailable(fen)) sys.RecordPayAmount(fen);
}

// Queued commands, run in order; while the settings are on their way (the
// host's start, or an InitAntiSystem of the list) the rest wait for them.
struct Queue {
    std::deque<std::string> names;
    bool waiting = false, running = false;
    int listener = 0;
};
Queue& Q() {
    static Queue q;
    return q;
}

void RunQueued() {
    Queue& q = Q();
    if (q.running) return;  // a command whose settings arrived at once
    q.running = true;
    while (!q.names.empty() && !q.waiting) {
        std::string name = q.names.front();
        q.names.pop_front();
        const bool fetches = name == "InitAntiSystem";
        if (fetches) q.waiting = true;
        if (!AntiSetting::RunTestCommand(name)) eng::Log::Error("unknown compliance command: " + name);
        // A module that could not start fetches nothing to wait for.
        if (fetches && !AntiAddictionSystem::Instance().HasInit()) q.waiting = false;
    }
    q.running = false;
    if (q.names.empty() && q.listener) {
        AntiAddictionSystem::OnLoadDataFinishHandle.Remove(q.listener);
        q.listener = 0;
    }
}

}  // namespace

void AntiSetting::QueueTestCommands(const std::string& commaSeparated, bool settingsComing) {
    Queue& q = Q();
    if (q.listener) AntiAddictionSystem::OnLoadDataFinishHandle.Remove(q.listener);
    q = Queue{};
    std::stringstream names(commaSeparated);
    for (std::string name; std::getline(names, name, ',');)
        if (!name.empty()) q.names.push_back(name);
    if (q.names.empty()) return;
    q.waiting = settingsComing;
    q.listener = AntiAddictionSystem::OnLoadDataFinishHandle.Add([] {
        Q().waiting = false;
        RunQueued();
    });
    RunQueued();
}

void AntiSetting::InitAntiSystem() { AntiAddictionSystem::Instance().InitSystem(nullptr, "", nullptr); }
void AntiSetting::StartAntiSystem() { AntiAddictionSystem::Instance().StartSystem(); }
void AntiSetting::CleanPlayInfo() { AntiSaveDB::CleanPlayInfo(); }
void AntiSetting::ShowPrivacy() { AntiAddictionSystem::Instance().ShowPrivacy(); }

// Outside a running game this and the other guarded commands do nothing and log nothing.
void AntiSetting::CleanRegisterInfo() {
    if (Running()) AntiAddictionSystem::CleanRegisterInfo();
}

void AntiSetting::CleanPayInfo() {
    if (Running()) AntiAddictionSystem::CleanPayInfo();
}

void AntiSetting::SetPlayEnd() {
    if (!Running()) return;
    auto& sys = AntiAddictionSystem::Instance();
    // Uses up the whole allowance, then checks at once. The order matters: CheckTimeEnd has to see
    // the new played time.
    sys.SetPlayedSeconds(sys.AllowPlaySeconds());
    sys.CheckTimeEnd();
}

// Goes straight to the registration-success step with a made-up id, without the register window's
// request. FakeRequestAuthentication takes the request path instead.
void AntiSetting::SetAdult() {
    if (Running()) AntiAddictionSystem::Instance().Internal_RegisterSuccess(kTestAdult.id);
}

void AntiSetting::SetNoAdult() {
    if (Running()) AntiAddictionSystem::Instance().Internal_RegisterSuccess(kTestMinor.id);
}

void AntiSetting::FakeRequestAuthentication() {
    if (Running()) AddictionRegisterWindow::Internal_RequestRegister(kTestAdult.name, kTestAdult.id, kTestAdult.ai, "");
}

// Same request path as FakeRequestAuthentication, but with the minor's identity, to try the
// under-age outcome.
void AntiSetting::FakeRequestInAuthentication() {
    if (Running()) AddictionRegisterWindow::Internal_RequestRegister(kTestMinor.name, kTestMinor.id, kTestMinor.ai, "");
}

void AntiSetting::OpenRegisterWindow() {
    if (Running()) AddictionRegisterWindow::Open();
}

void AntiSetting::OpenLimitHourWindow() {
    if (Running()) AddictionWarningWindow::Open(WarningType::limitTime);
}

void AntiSetting::TestPay1() { TestPay(1); }
void AntiSetting::TestPay10() { TestPay(10); }
void AntiSetting::TestPay50() { TestPay(50); }
void AntiSetting::TestPay60() { TestPay(60); }
void AntiSetting::TestPay100() { TestPay(100); }
void AntiSetting::TestPay110() { TestPay(110); }

// True means only that the name was found. A guarded command that did nothing because the game is
// not running still counts as run.
bool AntiSetting::RunTestCommand(const std::string& name) {
    // Names match exactly, including case. A new command needs an entry here, or --anti-command
    // reports it as unknown.
    static const std::map<std::string, void (*)()> kCommands = {
        {"InitAntiSystem", InitAntiSystem},
        {"StartAntiSystem", StartAntiSystem},
        {"CleanPlayInfo", CleanPlayInfo},
        {"ShowPrivacy", ShowPrivacy},
        {"CleanRegisterInfo", CleanRegisterInfo},
        {"CleanPayInfo", CleanPayInfo},
        {"SetPlayEnd", SetPlayEnd},
        {"SetAdult", SetAdult},
        {"SetNoAdult", SetNoAdult},
        {"FakeRequestAuthentication", FakeRequestAuthentication},
        {"FakeRequestInAuthentication", FakeRequestInAuthentication},
        {"OpenRegisterWindow", OpenRegisterWindow},
        {"OpenLimitHourWindow", OpenLimitHourWindow},
        {"TestPay1", TestPay1},
        {"TestPay10", TestPay10},
        {"TestPay50", TestPay50},
        {"TestPay60", TestPay60},
        {"TestPay100", TestPay100},
        {"TestPay110", TestPay110},
    };
    auto it = kCommands.find(name);
    if (it == kCommands.end()) return false;
    it->second();
    return true;
}
