// `--state-hash FILE`: the state fingerprint of every frame, one line each,
// "<frame> <16 hex digits>", written at quit.
#include <cinttypes>
#include <cstdio>

#include "engine/app/app.h"
#include "engine/app/run_record.h"
#include "engine/objects/state_hash.h"
#include "engine/objects/world.h"
#include "engine/platform/options.h"

namespace eng {

ENG_OPTION({"state-hash", "FILE",
            "write one line per frame, <frame> <hash>, fingerprinting the loaded scenes and objects", true});

namespace {

// The --state-hash recorder: one line per frame, written at quit.
struct Recorder {
    RunRecord file;
    long frame = 0;
    int hook = 0;
};
Recorder& R() {
    static Recorder r;
    return r;
}

void Open(bool) {
    auto& r = R();
    if (!r.file.Open("state-hash")) return;
    r.frame = 0;
    r.hook = World::Get().AddHook(FramePhase::EndFrame, [] {
        char line[48];
        std::snprintf(line, sizeof line, "%ld %016" PRIx64, ++R().frame, StateHash::Compute());
        R().file.AddLine(line);
    });
}

void Close() {
    auto& r = R();
    if (!r.file.isOpen()) return;
    World::Get().RemoveHook(r.hook);
    r.file.Close("state hash");
}

}  // namespace

// Last to open, so it sees every other service's frame work.
ENG_SERVICE({"state hash", 90, Open, Close});

}  // namespace eng
