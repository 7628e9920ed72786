#include "game/app/anti_addiction_host.h"

#include <cstdio>

#include "engine/objects/resources.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

ENG_OPTION({"anti-addiction-settings", "FILE", "start the compliance module with this settings document instead of the service's"});
ENG_OPTION({"anti-addiction-holiday", "N", "with --anti-addiction-settings: the holiday mode of today (default 0)"});
ENG_OPTION({"clock", "yyyy-MM-dd HH:mm:ss", "stand the wall clock at this local time (dates and hours of the compliance module)"});

namespace {
bool gBooted = false;

// While a module window is open the game's input waits: the pointer is
// caught by the window's backdrop; pads are locked, the cat stands and
// Escape opens no quit window. What the game had is put back afterwards.
struct Held {
    bool on = false;
    bool playerCanMove = true;
};
Held gHeld;

void BusyChanged() {
    bool busy = AntiAddictionSystem::IsBusy();
    if (busy == gHeld.on) return;
    gHeld.on = busy;
    InputManager::Lock = busy;
    gameManager* gm = gameManager::ins.get();
    if (!gm) return;
    if (busy) {
        gHeld.playerCanMove = gm->_playerCanMove;
        gm->_playerCanMove = false;
        gm->_canClick = false;
    } else {
        if (!gm->_playerCanMove) gm->_playerCanMove = gHeld.playerCanMove;
        gm->_canClick = true;
    }
}
}  // namespace

void AntiAddictionHost::Boot() {
    if (gBooted) return;
    const eng::Options& o = eng::Options::Global();
    if (o.Has("clock")) {
        int y, mo, d, h = 0, mi = 0, s = 0;
        if (std::sscanf(o.Get("clock").c_str(), "%d-%d-%d %d:%d:%d", &y, &mo, &d, &h, &mi, &s) >= 3)
            eng::Clock::SetOverride(eng::Clock::FromLocal(y, mo, d, h, mi, s));
        else
            eng::Log::Error("--clock: expected yyyy-MM-dd HH:mm:ss, got " + o.Get("clock"));
    }
    std::string file = o.Get("anti-addiction-settings");
    // A host without the module's settings file simply has no module.
    bool shipped = eng::Files::Exists(eng::Resources::FullPath("AntiSetting.json"));
    AntiSetting* setting = file.empty() && shipped ? AntiSetting::Instance() : nullptr;
    if (file.empty() && !(setting && setting->startWithGame)) return;
    gBooted = true;

    if (!file.empty()) {
        auto& web = AntiServices::Current();
        web.post = [file](const std::string&, const std::string&, AntiServices::Done done, AntiServices::Fail fail) {
            std::string error;
            if (auto text = eng::Files::ReadAll(file, &error)) done(*text);
            else fail(error);
        };
        int mode = o.GetInt("anti-addiction-holiday", 0);
        web.get = [mode](const std::string&, AntiServices::Done done, AntiServices::Fail) {
            done("{\"result\":" + std::to_string(mode) + ",\"msg\":\"\"}");
        };
    }
    AntiAddictionSystem::OnBusyStateChanged.Add(BusyChanged);
    static int started = 0;
    started = AntiAddictionSystem::OnLoadDataFinishHandle.Add([] {
        AntiAddictionSystem::OnLoadDataFinishHandle.Remove(started);
        if (AntiAddictionSystem::Instance().settingData) AntiAddictionSystem::Instance().StartSystem();
    });
    AntiAddictionSystem::Instance().InitSystem(nullptr, "", nullptr);
}

void AntiAddictionHost::Internal_Reset() {
    gBooted = false;
    gHeld = {};
    AntiAddictionSystem::Internal_Reset();
    AntiServices::Current() = {};
}
