/*
 * Runs frames one after another on the calling thread, waiting between them as each outcome asks,
 * and calls atEnd before returning.
 */
#include <chrono>
#include <thread>

#include "engine/app/main_loop.h"

namespace eng {

void RunMainLoop(std::function<FrameOutcome()> frame, std::function<void()> atEnd) {
    using Steady = std::chrono::steady_clock;
    auto beat = Steady::now();
    for (;;) {
        auto start = Steady::now();
        FrameOutcome out = frame();
        if (!out.goOn) break;
        auto period = std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(out.pace));
        if (out.pace <= 0) {
            beat = Steady::now();
        } else if (!out.onBeat) {
            // Sleep out the rest of the frame rather than spin.
            std::this_thread::sleep_until(start + period);
            beat = Steady::now();
        } else {
            // With a 10 ms period from beat 0, a frame done at 15 ms is followed at once and the
            // beat stays 10; done at 25 ms, the beat restarts there.
            beat += period;
            if (out.freshBeat || Steady::now() > beat + period) beat = Steady::now();
            else std::this_thread::sleep_until(beat);
        }
    }
    atEnd();
}

}  // namespace eng
