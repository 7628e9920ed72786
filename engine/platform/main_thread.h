#pragma once
// The thread the engine runs on, and work handed to it from other threads:
// what is posted runs on the main thread at the start of the next frame, in
// the order it was posted.
#include <functional>

namespace eng {

class MainThread {
public:
    // Whether the caller runs on the thread that started the program.
    static bool IsCurrent();
    // Safe from any thread.
    static void Post(std::function<void()> fn);
    // Runs what has been posted so far; the frame loop calls it each frame.
    static void RunPosted();
    // Drops what is still waiting (a reset between runs).
    static void Clear();
};

}  // namespace eng
