// In a browser the page's animation frame runs each frame; a loop of our
// own would never give the page control back.
#include <emscripten.h>

#include "engine/app/main_loop.h"

namespace eng {

namespace {
struct Loop {
    std::function<FrameOutcome()> frame;
    std::function<void()> atEnd;
};
Loop& L() {
    static Loop l;
    return l;
}
void Step(void*) {
    if (L().frame().goOn) return;
    emscripten_cancel_main_loop();
    L().atEnd();
}
}  // namespace

void RunMainLoop(std::function<FrameOutcome()> frame, std::function<void()> atEnd) {
    L() = {std::move(frame), std::move(atEnd)};
    // 0 frames a second: at the display's rate. Returns at once; the page
    // keeps the program alive.
    emscripten_set_main_loop_arg(Step, nullptr, 0, 0);
}

}  // namespace eng
