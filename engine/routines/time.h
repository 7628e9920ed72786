#pragma once
// Frame clock. Game time is scaled by timeScale; real time is not. In
// headless runs every frame lasts exactly 1/60 s, real time included, so a
// run is the same every time.
#include <cstdint>

namespace eng {

struct Time {
    static inline double time = 0;          // game seconds since start
    static inline float deltaTime = 0;      // game seconds of this frame
    static inline double unscaledTime = 0;  // real seconds since start
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline uint64_t frameCount = 0;
    static inline int targetFrameRate = 60;
    static inline float fixedDeltaTime = 0.02f;
    static inline double fixedTime = 0;
    static inline uint64_t fixedStepCount = 0;
    // Bounds the catch-up after a long frame, so a stall cannot snowball.
    static inline int maxFixedStepsPerFrame = 8;
    // A frame longer than this is clamped (debugger pauses, loads).
    static inline float maximumDeltaTime = 1.0f / 3.0f;
    static inline bool inFixedStep = false;

    static double realtimeSinceStartup() { return unscaledTime; }
    static void Reset();
};

}  // namespace eng
