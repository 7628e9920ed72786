#include <chrono>
#include <thread>

#include "engine/app/main_loop.h"

namespace eng {

void RunMainLoop(std::function<FrameOutcome()> frame, std::function<void()> atEnd) {
    using Steady = std::chrono::steady_clock;
    for (;;) {
        auto start = Steady::now();
        FrameOutcome out = frame();
        if (!out.goOn) break;
        // Sleep out the rest of the frame rather than spin.
        if (out.pace > 0)
            std::this_thread::sleep_until(start + std::chrono::duration_cast<Steady::duration>(
                                                      std::chrono::duration<double>(out.pace)));
    }
    atEnd();
}

}  // namespace eng
