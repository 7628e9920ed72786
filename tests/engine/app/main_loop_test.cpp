// The desktop's frame loop: frames until one says stop, the end hook once
// after the last, and each frame's pace slept out.
#include "engine/app/main_loop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

TEST(MainLoop, RunsFramesUntilStopThenTheEndOnce) {
    std::vector<std::string> calls;
    int frames = 0;
    eng::RunMainLoop(
        [&]() -> eng::FrameOutcome {
            calls.push_back("frame");
            return {++frames < 3};
        },
        [&] { calls.push_back("end"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"frame", "frame", "frame", "end"}));
}

TEST(MainLoop, AFrameLastsAtLeastItsPace) {
    std::vector<Steady::time_point> starts;
    eng::RunMainLoop(
        [&]() -> eng::FrameOutcome {
            starts.push_back(Steady::now());
            return {starts.size() < 2, 0.03};
        },
        [] {});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_GE(starts[1] - starts[0], std::chrono::milliseconds(30));
}

}  // namespace
