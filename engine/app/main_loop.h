#pragma once
// What drives the frame loop. On the desktop a plain loop that sleeps out
// the rest of each frame; in a browser the page's animation frame, which
// must get control back after every frame.
#include <functional>

namespace eng {

struct FrameOutcome {
    bool goOn = true;
    // How long the frame should last from its start, in seconds (0: no
    // wait). The desktop sleeps it out; the browser's frame paces itself.
    double pace = 0;
    // Frames begin on a fixed beat of `pace`, not a pace after the last one
    // began: oversleeping then no longer adds up (59.6 frames a second where
    // 60 were asked for). A frame late by more than a beat starts it afresh.
    bool onBeat = false;
    // This frame loaded a scene: the next one begins at once, on a fresh beat.
    bool freshBeat = false;
};

// Calls `frame` until it says stop, then `atEnd`. In a browser it returns
// at once and `atEnd` runs when the loop stops there.
void RunMainLoop(std::function<FrameOutcome()> frame, std::function<void()> atEnd);

}  // namespace eng
