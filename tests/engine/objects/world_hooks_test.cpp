// Frame hooks: ordered by value within a phase, the phase before Update,
// and the one after Clear.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

TEST_F(EngineTest, HooksRunByOrderThenByRegistration) {
    std::vector<std::string> ran;
    World& w = World::Get();
    // A braced list is evaluated left to right, so the hooks are registered in the order written,
    // which differs from the order they should run in.
    std::vector<int> ids = {
        w.AddHook(
            FramePhase::BeforeUpdate, [&] { ran.push_back("late"); }, 10),
        w.AddHook(
            FramePhase::BeforeUpdate, [&] { ran.push_back("first"); }, -5),
        w.AddHook(
            FramePhase::BeforeUpdate, [&] { ran.push_back("late2"); }, 10),
        w.AddHook(
            FramePhase::BeginFrame, [&] { ran.push_back("begin"); }, 100),
        w.AddHook(FramePhase::Cleared, [&] { ran.push_back("cleared"); }),
    };
    // The order value sorts within a phase only: "begin" has 100 yet runs ahead of "first" with
    // -5.
    Frames(1);
    World::Get().Clear();
    // The hooks hold a reference to ran, so they must be gone before it leaves scope.
    for (int id : ids) w.RemoveHook(id);
    EXPECT_EQ(ran, (std::vector<std::string>{"begin", "first", "late", "late2", "cleared"}));
}

}  // namespace
