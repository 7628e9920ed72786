// The data folder is IndexedDB's, mounted by the page's start-up script
// (web/pre.js) before the game runs; this writes its changes back. One
// copy runs at a time; writes during it are taken by one more copy after.
#include <emscripten.h>

#include "engine/platform/persist.h"

namespace eng {

namespace {
// clang-format off
EM_JS(void, SyncDataFolder, (), {
    if (Module.dataSync) { Module.dataSync.again = true; return; }
    Module.dataSync = { again: false };
    const run = () => FS.syncfs(false, (err) => {
        if (err) console.error("saves: could not store the data folder: " + err);
        if (Module.dataSync.again) { Module.dataSync.again = false; run(); }
        else delete Module.dataSync;
    });
    run();
});
// clang-format on
}  // namespace

void Persist::AfterWrite() { SyncDataFolder(); }

}  // namespace eng
