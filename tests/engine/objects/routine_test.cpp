// Timed routines: waits, names, time scale, stopping.
#include <gtest/gtest.h>

#include "engine/objects/registry.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Runs one routine for each kind of wait and tells from a text log how far it got. A Waiter
// routine writes to `log` around its co_await, so an entry written after the wait proves that the
// wait ended. The fixture makes a fresh Waiter `w` for each test; tests start routines on it,
// advance with the fixture's Frames and look entries up with Has. The first stretch of a routine
// runs inside StartRoutine, and later ones run as frames pass.
struct Waiter : Component {
    std::vector<std::string> log;
    bool flag = false;

    // `tag` is taken by value because it is read again after the wait, when a caller's temporary
    // string would be gone.
    Routine Seconds(float s, std::string tag) {
        log.push_back(tag + ":begin");
        co_await WaitForSeconds{s};
        log.push_back(tag + ":end");
    }
    Routine Real(float s) {
        co_await WaitForSecondsRealtime{s};
        log.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) co_await NextFrame{};
        log.push_back("frames@" + std::to_string(Time::frameCount));
    }
    Routine Until() {
        // The condition reads the member through `this`, so a change to `flag` made between frames
        // is seen at a later check.
        co_await WaitUntil{[this] { return flag; }};
        log.push_back("until");
    }
    Routine Fixed() {
        co_await WaitForFixedUpdate{};
        log.push_back(Time::inFixedStep ? "fixed:in-step" : "fixed:outside");
    }
    Routine EndOfFrame() {
        co_await WaitForEndOfFrame{};
        log.push_back("eof@" + std::to_string(Time::frameCount));
    }
    Routine Outer() {
        co_await StartRoutine(Seconds(0.05f, "inner"));
        log.push_back("outer:after");
    }
    Routine SelfStop() {
        log.push_back("a");
        // Stopping from inside does not cut the running stretch short; the routine goes on to its
        // next co_await and is not resumed from there.
        StopRoutine("SelfStop");
        co_await NextFrame{};
        log.push_back("never");
    }
    // Not a coroutine itself: it hands back the one made by Seconds. Describe registers it, so
    // StartRoutine can be given the name alone.
    Routine _IE() { return Seconds(0.5f, "_IE"); }

    template <class B> static void Describe(B& b) { b.routine("_IE", &Waiter::_IE); }
};
ENG_COMPONENT(Waiter)

class Routines_ : public EngineTest {
protected:
    Waiter* w = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        w = GameObject::Create("w")->AddComponent<Waiter>();
    }
    bool Has(const std::string& s) const { return std::find(w->log.begin(), w->log.end(), s) != w->log.end(); }
};

TEST_F(Routines_, ByNameAtTimeScaleOneAndZero) {
    auto h = w->StartRoutine("_IE");  // registered routine method
    EXPECT_TRUE(h.IsRunning());
    EXPECT_TRUE(Has("_IE:begin"));  // first step runs at once
    Frames(29);
    EXPECT_FALSE(Has("_IE:end"));
    Frames(2);
    EXPECT_TRUE(Has("_IE:end"));
    EXPECT_FALSE(h.IsRunning());

    // At time scale 0 game-time waits stand still; real-time waits do not.
    w->log.clear();
    Time::timeScale = 0;
    w->StartRoutine("_IE");
    w->StartRoutine(w->Real(0.5f));
    // 120 frames would be 2 s of game time at scale 1, four times the wait, so a game-time wait
    // that still advanced would show here.
    Frames(120);
    EXPECT_FALSE(Has("_IE:end"));
    EXPECT_TRUE(Has("real"));
    Time::timeScale = 1;
    Frames(31);
    EXPECT_TRUE(Has("_IE:end"));
}

TEST_F(Routines_, StopByNameOnlyStopsThatName) {
    w->StartRoutine("_IEWating", w->Seconds(0.1f, "a"));
    w->StartRoutine("_IEWating", w->Seconds(0.1f, "b"));
    w->StartRoutine("other", w->Seconds(0.1f, "c"));
    // Two routines share this name, and the one call has to end both while "other" runs on. The 10
    // frames after it are 0.167 s, past the 0.1 s waits.
    w->StopRoutine("_IEWating");
    Frames(10);
    EXPECT_FALSE(Has("a:end"));
    EXPECT_FALSE(Has("b:end"));
    EXPECT_TRUE(Has("c:end"));

    auto h = w->StartRoutine(w->Seconds(0.1f, "d"));
    w->StopRoutine(h);
    w->StartRoutine(w->Seconds(0.1f, "e"));
    w->StopAllRoutines();
    Frames(10);
    EXPECT_FALSE(Has("d:end"));
    EXPECT_FALSE(Has("e:end"));
}

TEST_F(Routines_, WaitKinds) {
    Frames(1);
    // Read between frames, so the next frame is f0 + 1 and three NextFrame waits end in f0 + 3.
    uint64_t f0 = Time::frameCount;
    w->StartRoutine(w->Frames(3));
    w->StartRoutine(w->Until());
    w->StartRoutine(w->EndOfFrame());
    w->StartRoutine(w->Fixed());
    w->StartRoutine(w->Outer());
    Frames(1);
    EXPECT_TRUE(Has("eof@" + std::to_string(f0 + 1)));
    EXPECT_TRUE(Has("fixed:in-step"));
    Frames(2);
    EXPECT_TRUE(Has("frames@" + std::to_string(f0 + 3)));
    EXPECT_FALSE(Has("until"));
    w->flag = true;
    Frames(1);
    EXPECT_TRUE(Has("until"));
    EXPECT_TRUE(Has("inner:end"));
    EXPECT_TRUE(Has("outer:after"));
}

TEST_F(Routines_, ARoutineStoppingItselfEndsAtItsNextWait) {
    w->StartRoutine("SelfStop", w->SelfStop());
    Frames(3);
    EXPECT_EQ(w->log, std::vector<std::string>{"a"});
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

TEST_F(Routines_, StartingOnAnInactiveObjectIsRefused) {
    testing_support::LogCapture log;
    w->gameObject()->SetActive(false);
    // Calling Seconds only creates the routine. Its body has not begun, so a refused start leaves
    // no "x:begin".
    auto h = w->StartRoutine(w->Seconds(0.1f, "x"));
    EXPECT_FALSE(h.IsRunning());
    EXPECT_FALSE(Has("x:begin"));
    EXPECT_TRUE(log.Contains("inactive"));
}

TEST_F(Routines_, AsyncOperationsResumeWaitersOnceDone) {
    auto op = std::make_shared<AsyncOperation>();
    bool resumed = false;
    struct Host : Component {};
    auto* host = GameObject::Create("h")->AddComponent<Host>();
    // What the body needs comes in as parameters, which are copied into the coroutine's own frame;
    // captures would stay in the lambda object.
    auto body = [](AsyncOp op, bool* resumed) -> Routine {
        co_await op;
        *resumed = true;
    };
    host->StartRoutine(body(op, &resumed));
    Frames(5);
    EXPECT_FALSE(resumed);
    op->Complete();
    Frames(1);
    EXPECT_TRUE(resumed);
}

}  // namespace
