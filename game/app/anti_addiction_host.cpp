/*
 * Decides whether the compliance module runs, starts it, and holds the game's input while one of
 * its windows is open. Boot goes by the command line or the module's settings, swaps in
 * file-backed services if a document is named, registers its handlers and only then starts
 * loading. The load-finished handler starts the system; the busy handler switches the input hold
 * on and off. gBooted guards against a second start, and gHeld remembers the state of the hold.
 */
#include "game/app/anti_addiction_host.h"

#include <cstdio>

#include "engine/objects/resources.h"
#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/options.h"
#include "game/antiaddiction/anti_addiction_system.h"
#include "game/antiaddiction/anti_setting.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

ENG_OPTION({"anti-addiction-settings", "FILE",
            "start the compliance module with this settings document instead of the service's"});
ENG_OPTION({"anti-addiction-holiday", "N", "with --anti-addiction-settings: the holiday mode of today (default 0)"});
namespace {
// "yyyy-MM-dd HH:mm:ss", the time optional.
bool ParseClock(const std::string& text, int (&parts)[6]) {
    // Zeroed first because a date alone leaves the time fields unread, and the range check below
    // still looks at them; such a date means midnight.
    parts[3] = parts[4] = parts[5] = 0;
    int used = 0;
    // %n stores the characters read so far and isn't counted in n. "2026-03-05" gives n = 3 and
    // used = 10; with " 10:00:00" after it, n = 6 and used = 19. A half-written time gives n = 4
    // or 5 and is refused, and trailing text leaves used short of the size.
    int n = std::sscanf(text.c_str(), "%d-%d-%d%n %d:%d:%d%n", &parts[0], &parts[1], &parts[2], &used, &parts[3],
                        &parts[4], &parts[5], &used);
    if ((n != 3 && n != 6) || used != static_cast<int>(text.size())) return false;
    return parts[1] >= 1 && parts[1] <= 12 && parts[2] >= 1 && parts[2] <= 31 && parts[3] >= 0 && parts[3] < 24 &&
           parts[4] >= 0 && parts[4] < 60 && parts[5] >= 0 && parts[5] < 60;
}
const char* CheckClock(const std::string& value) {
    int parts[6];
    return ParseClock(value, parts) ? nullptr : "a local time such as \"2026-03-05 10:00:00\"";
}
}  // namespace

ENG_OPTION({"anti-command", "NAMES",
            "run compliance-module development commands (comma-separated) once the module is up, at the --clock time"});
ENG_OPTION({"clock", "yyyy-MM-dd HH:mm:ss",
            "stand the wall clock at this local time (dates and hours of the compliance module)", false, "",
            CheckClock});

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
    // A repeated report must stop here: a second busy pass would read the _playerCanMove this hold
    // already set to false and remember that, so closing the window would leave the cat standing.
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
        // Only a false is replaced: if something allowed movement while the window was open, that
        // stands.
        if (!gm->_playerCanMove) gm->_playerCanMove = gHeld.playerCanMove;
        gm->_canClick = true;
    }
}
}  // namespace

void AntiAddictionHost::Boot() {
    if (gBooted) return;
    const eng::Options& o = eng::Options::Global();
    if (int t[6]; o.Has("clock") && ParseClock(o.Get("clock"), t))
        eng::Clock::SetOverride(eng::Clock::FromLocal(t[0], t[1], t[2], t[3], t[4], t[5]));
    std::string file = o.Get("anti-addiction-settings");
    // A host without the module's settings file simply has no module.
    bool shipped = eng::Files::Exists(eng::Resources::FullPath("AntiSetting.json"));
    AntiSetting* setting = file.empty() && shipped ? AntiSetting::Instance() : nullptr;
    const std::string commands = o.Get("anti-command");
    if (file.empty() && !(setting && setting->startWithGame)) {
        AntiSetting::QueueTestCommands(commands, false);  // they start it themselves, if at all
        return;
    }
    gBooted = true;

    if (!file.empty()) {
        auto& web = AntiServices::Current();
        // The path is captured by value because the handler outlives Boot. The file is read on
        // each post, and done or fail runs before post returns.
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
    // Static so the handler can read the id without capturing it: Add returns it only after the
    // handler has been built.
    static int started = 0;
    started = AntiAddictionSystem::OnLoadDataFinishHandle.Add([] {
        AntiAddictionSystem::OnLoadDataFinishHandle.Remove(started);
        if (AntiAddictionSystem::Instance().settingData) AntiAddictionSystem::Instance().StartSystem();
    });
    // After the start above, with its limits read and the clock stood.
    AntiSetting::QueueTestCommands(commands, true);
    // Last, because the file-backed post answers at once: with the handlers added later, a load
    // could finish with nobody listening.
    AntiAddictionSystem::Instance().InitSystem(nullptr, "", nullptr);
}

void AntiAddictionHost::Internal_Reset() {
    gBooted = false;
    gHeld = {};
    AntiAddictionSystem::Internal_Reset();
    AntiServices::Current() = {};
}
