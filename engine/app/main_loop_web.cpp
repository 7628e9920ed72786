// In a browser the page's animation frame runs each frame; a loop of our
// own would never give the page control back. After each frame the page
// hears of a new active scene ("pawprints-scene" events on window, the name
// in Module.scene) and gets the frame's time in Module.frameTimes, for its
// own use and for tests that drive the page; "pawprints-quit" says the game
// has ended (its Quit).
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/app/main_loop.h"
#include "engine/objects/scene.h"
#include "engine/platform/prefs.h"

namespace eng {

namespace {
// clang-format off
EM_JS(void, TellPageOfScene, (const char* name), {
    Module.scene = UTF8ToString(name);
    window.dispatchEvent(new CustomEvent("pawprints-scene", { detail: { scene: Module.scene, at: performance.now() } }));
});
EM_JS(void, TellPageOfEnd, (), { window.dispatchEvent(new CustomEvent("pawprints-quit")); });
EM_JS(void, TellPageOfFrame, (double ms), {
    const times = Module.frameTimes || (Module.frameTimes = []);
    times.push(ms);
    if (times.length > 1200) times.splice(0, times.length - 600);
});
// clang-format on

struct Loop {
    std::function<FrameOutcome()> frame;
    std::function<void()> atEnd;
    std::string scene;
};
Loop& L() {
    static Loop l;
    return l;
}
// A hidden tab may be closed without another word: the preferences are
// written (and so stored) while it still can.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* e, void*) {
    if (e->hidden) Prefs::Save();
    return EM_FALSE;
}

void Step(void*) {
    double start = emscripten_get_now();
    bool goOn = L().frame().goOn;
    TellPageOfFrame(emscripten_get_now() - start);
    if (Scene* s = Scenes::ActiveScene(); s && s->name() != L().scene) {
        L().scene = s->name();
        TellPageOfScene(L().scene.c_str());
    }
    if (goOn) return;
    emscripten_cancel_main_loop();
    L().atEnd();
    TellPageOfEnd();
}
}  // namespace

void RunMainLoop(std::function<FrameOutcome()> frame, std::function<void()> atEnd) {
    L().frame = std::move(frame);
    L().atEnd = std::move(atEnd);
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // 0 frames a second: at the display's rate. Returns at once; the page
    // keeps the program alive.
    emscripten_set_main_loop_arg(Step, nullptr, 0, 0);
}

}  // namespace eng
