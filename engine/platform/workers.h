#pragma once
// Whether this platform runs worker threads. The browser build has none
// (it is built without shared memory, which needs a page served with
// cross-origin isolation): work meant for a worker runs on the main thread
// there, a piece at a time between frames.
namespace eng {

class Workers {
public:
    static bool Available();
};

}  // namespace eng
