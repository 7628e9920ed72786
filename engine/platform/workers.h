#pragma once
// Whether this platform runs worker threads. The browser build has none
// (it is built without shared memory, which needs a page served with
// cross-origin isolation): work meant for a worker runs on the main thread
// there, a piece at a time between frames.
#include <functional>
#include <thread>

namespace eng {

class Workers {
public:
    static bool Available();
    // The desktop can do without them as the browser must, so that the
    // browser's way is tried natively too (the browser ignores it).
    static void SetAvailable(bool available);
    // Every worker starts here. Where there are none it throws
    // std::system_error, as starting a thread in the browser does.
    static std::thread Start(std::function<void()> work);
};

}  // namespace eng
