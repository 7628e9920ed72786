// Frame fan-out, main-thread completions, lazy singletons, shown-state
// tracking and the child search.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "game/core/fix_game_object_state.h"
#include "game/core/kiv_frame_manager.h"
#include "game/core/main_thread_manager.h"
#include "game/core/ng_class_extend.h"
#include "game/core/singleton.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

// Drives the engine a fixed number of frames at a time and compares counters with the number of
// frames or physics steps that should have called them. Callbacks reach the frame manager through
// static functions, from the main thread or others, and are taken out again by an equal binding.
// Queued actions, pending items and coroutines are checked the same way, by what ran after a given
// frame. The watcher tests expect their effects at once, with no frame in between.
struct Counter {
    int calls = 0;
    void Tick() { ++calls; }
};

class FrameDispatch : public EngineTest {};

TEST_F(FrameDispatch, FrameCallbackRunsEveryFrameAcrossLoadsUntilRemovedByAnEqualCallback) {
    AddScene("a", "objects: []\n");
    AddScene("b", "objects: []\n");
    ASSERT_TRUE(eng::Scenes::LoadNow("a"));
    Counter c;
    KivFrameManager::AddFrameUpdate(Bind(&c, &Counter::Tick));
    Frames(3);
    EXPECT_EQ(c.calls, 3);
    eng::Scenes::Load("b");
    // Three calls under scene "a" plus two here make 5; a manager that went away with its scene
    // would leave the count short.
    Frames(2);
    EXPECT_EQ(c.calls, 5) << "the manager is persistent";
    ASSERT_NE(eng::GameObject::Find("_KivFrameManager_"), nullptr);
    KivFrameManager::RemoveFrameUpdate(Bind(&c, &Counter::Tick));  // a fresh, equal binding
    Frames(2);
    EXPECT_EQ(c.calls, 5);
}

TEST_F(FrameDispatch, FixedCallbackRunsPerPhysicsStepAndAThrowEndsThatFramesFanOut) {
    Counter fixed, after;
    KivFrameManager::AddFixedUpdate(Bind(&fixed, &Counter::Tick));
    Frames(60);  // one second: fifty 0.02 s steps
    // The margin of one allows for a step that falls right at the end of the run.
    EXPECT_NEAR(fixed.calls, 50, 1);
    KivFrameManager::RemoveFixedUpdate(Bind(&fixed, &Counter::Tick));

    testing_support::LogCapture log;
    // Registered ahead of `after`, because the throw only cuts off callbacks that come later in
    // the list. Two frames with `after` still at 0 also show that the throwing callback stays
    // registered: dropped after its first throw, it would have let one call through.
    KivFrameManager::AddFrameUpdate([] { throw std::runtime_error("boom"); });
    KivFrameManager::AddFrameUpdate(Bind(&after, &Counter::Tick));
    Frames(2);
    EXPECT_EQ(after.calls, 0);
    EXPECT_TRUE(log.Contains("boom"));
}

// Removing a frame callback goes through the manager like adding one, so it
// makes one when there is none; removing a fixed-step callback never does.
TEST_F(FrameDispatch, RemovingAFrameCallbackCreatesTheManagerAndAFixedOneNever) {
    struct Case {
        const char* what;
        // A plain function pointer lets both static removers run through the same body.
        void (*remove)(const KivFrameManager::Callback&);
        bool creates;
    };
    const Case cases[] = {{"fixed", &KivFrameManager::RemoveFixedUpdate, false},
                          {"frame", &KivFrameManager::RemoveFrameUpdate, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counter counter;
        c.remove(Bind(&counter, &Counter::Tick));
        EXPECT_EQ(eng::GameObject::Find("_KivFrameManager_") != nullptr, c.creates);
        // Empties the world so that a manager found by name in the next pass can only come from
        // that pass.
        eng::World::Get().Clear();
    }
}

// Counts before its first suspension, so starting it already gives 1 and each later frame adds
// one. It has no end of its own: whoever starts it must stop it or clear the world while `count`
// is still alive.
eng::Routine CountEachFrame(int* count) {
    for (;;) {
        ++*count;
        co_await eng::NextFrame{};
    }
}

// A routine run for another object stops by the routine it was made as, or
// by the handle its start returned.
TEST_F(FrameDispatch, ARoutineStopsByTheRoutineOrByItsHandle) {
    for (bool byRoutine : {true, false}) {
        SCOPED_TRACE(byRoutine ? "by the routine" : "by the handle");
        int count = 0, other = 0;
        eng::Routine routine = CountEachFrame(&count);
        // Taken before the routine is moved into the manager, since the moved-from object can no
        // longer be asked which coroutine it held.
        const auto made = routine.coroutine();
        eng::RoutineHandle handle = KivFrameManager::StartOneCoroutine(std::move(routine));
        KivFrameManager::StartOneCoroutine(CountEachFrame(&other));
        Frames(2);
        // One from the start itself and two from the frames.
        EXPECT_EQ(count, 3);
        if (byRoutine) KivFrameManager::StopOneCoroutine(made);
        else KivFrameManager::StopOneCoroutine(handle);
        EXPECT_FALSE(handle.IsRunning());
        Frames(2);
        EXPECT_EQ(count, 3);
        EXPECT_EQ(other, 5) << "only that routine stops";
        // The second routine is still running and writes through a pointer to `other`, so the
        // world is cleared before that local goes out of scope.
        eng::World::Get().Clear();
    }
}

// Other threads register while no manager exists: none of them makes a
// scene object; the main thread makes the manager on its next frame, with
// every registration in it.
TEST_F(FrameDispatch, RegistrationsFromOtherThreadsWaitForTheMainThread) {
    constexpr int kThreads = 4, kEach = 50;
    // Sized up front, so the addresses bound below stay valid, and no two threads share an
    // element: thread 2 with i = 3 takes index 2 * 50 + 3 = 103.
    std::vector<Counter> counters(kThreads * kEach);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i)
                KivFrameManager::AddFrameUpdate(Bind(&counters[t * kEach + i], &Counter::Tick));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(eng::GameObject::Find("_KivFrameManager_"), nullptr);
    Frames(1);
    ASSERT_NE(KivFrameManager::Instance(), nullptr);
    EXPECT_EQ(KivFrameManager::Instance()->updateHandle.size(), static_cast<size_t>(kThreads * kEach));
    Frames(2);
    // At least 2, not exactly 2: whether the frame that made the manager already ran the callbacks
    // is left open.
    for (auto& c : counters) EXPECT_GE(c.calls, 2);

    // With the manager there, threads add and remove while frames run.
    std::atomic<bool> done{false};
    // Its count is not checked, because how many frames fall between an add and its remove depends
    // on thread timing.
    Counter late;
    std::thread adder([&] {
        // Each add is followed by its own remove on the same thread, so the pairs must cancel out
        // and leave the 200 earlier registrations untouched.
        for (int i = 0; i < 200; ++i) {
            KivFrameManager::AddFrameUpdate(Bind(&late, &Counter::Tick));
            KivFrameManager::RemoveFrameUpdate(Bind(&late, &Counter::Tick));
        }
        done = true;
    });
    while (!done) Frames(1);
    adder.join();
    // One more frame after the join, so that changes made since the last one are taken in before
    // the size is read.
    Frames(1);
    EXPECT_EQ(KivFrameManager::Instance()->updateHandle.size(), static_cast<size_t>(kThreads * kEach));
}

TEST_F(FrameDispatch, RunActionTwiceRunsBothInOrderNextFrame) {
    auto* m = MainThreadManager::Instance();
    Frames(1);
    std::vector<int> ran;
    m->RunAction([&] { ran.push_back(1); });
    m->RunAction([&] { ran.push_back(2); });
    // Even a call from the main thread only queues the action; nothing runs inside RunAction.
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(m->delegeteList.empty());
}

TEST_F(FrameDispatch, PendingItemWaitsForItsFlagSetOnAnotherThreadThenRunsOnce) {
    auto* m = MainThreadManager::Instance();
    int runs = 0;
    // Kept in a shared pointer so the test can set the flag on the very item the manager has
    // listed.
    auto item = std::make_shared<MainThreadDelegate>([&] { ++runs; });
    m->AddThread(item);
    m->AddThread(item);  // already listed
    Frames(3);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(m->delegeteList.size(), 1u);
    // Joined at once, so the flag is surely set before the next frame looks at it.
    std::thread([&] { item->isFinish = true; }).join();
    Frames(3);
    // Three frames passed with the flag set, so a count of 1 shows the item left the list when it
    // ran.
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(m->delegeteList.empty());
    EXPECT_TRUE(MainThreadManager::IsInit());
}

// Counts constructions, so a race that built two objects would show up even if all threads ended
// up with the same pointer. The count is atomic because the constructor may run on any of them.
struct Lazy {
    static inline std::atomic<int> made{0};
    Lazy() { ++made; }
};

TEST(Singletons, FirstAccessFromManyThreadsCreatesOneInstance) {
    std::vector<std::thread> threads;
    std::atomic<Lazy*> seen[8];
    for (int i = 0; i < 8; ++i) threads.emplace_back([&, i] { seen[i] = &Singleton<Lazy>::singleton(); });
    for (auto& t : threads) t.join();
    EXPECT_EQ(Lazy::made, 1);
    for (auto& s : seen) EXPECT_EQ(s.load(), seen[0].load());
    EXPECT_EQ(&BaseSingleton<Counter>::GetInstance(), &BaseSingleton<Counter>::GetInstance());
}

// AddComponent takes no arguments, so the target is handed over in a static that must be set
// before the component is added.
struct Watcher : FixGameObjectState {
    static inline eng::GameObject* nextTarget = nullptr;
    void OnAwakeHandle() override { _go = nextTarget; }
};

TEST_F(FrameDispatch, WatchersFollowTheTargetWhoeverChangesIt) {
    auto* target = eng::GameObject::Create("target");
    Watcher::nextTarget = target;
    auto* a = eng::GameObject::Create("a")->AddComponent<Watcher>();
    auto* b = eng::GameObject::Create("b")->AddComponent<Watcher>();
    Frames(1);
    ASSERT_TRUE(a->isShow && b->isShow);
    // The test never adds this component itself; it arrives on the target because it is being
    // watched.
    ASSERT_NE(target->GetComponent<StateChange>(), nullptr);

    target->SetActive(false);  // hidden by someone else
    // No frame runs between the change and this check: the watchers must hear of it inside
    // SetActive.
    EXPECT_FALSE(a->isShow);
    EXPECT_FALSE(b->isShow);
    a->Hide();  // already hidden: nothing
    EXPECT_FALSE(target->activeSelf());
    a->Show();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(b->isShow) << "the other watcher heard it too";

    // Destroyed at once, not at the end of a frame, so the next change of the target already meets
    // a missing watcher.
    eng::DestroyNow(a->gameObject());
    target->SetActive(false);  // must not call into the destroyed watcher
    EXPECT_FALSE(b->isShow);
}

TEST_F(FrameDispatch, WatcherWithoutTargetDoesNothing) {
    // The static outlives a test and may still point at an earlier test's target.
    Watcher::nextTarget = nullptr;
    auto* w = eng::GameObject::Create("w")->AddComponent<Watcher>();
    w->Hide();
    w->Show();
    EXPECT_TRUE(w->isShow);
}

TEST_F(FrameDispatch, FindInAllChild) {
    auto* root = eng::GameObject::Create("root");
    auto* a = eng::GameObject::Create("a", root);
    auto* deep = eng::GameObject::Create("deep", eng::GameObject::Create("b", a));
    eng::GameObject::Create("x", root);
    // The tree is root > a > b > deep, with x beside a. A bare name is found at any depth, while a
    // path has to start at a direct child of root.
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "deep"), &deep->transform());
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "a/b/deep"), &deep->transform());
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "b/deep"), nullptr) << "a path is never searched deeper";
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "none"), nullptr);
    // The root has two children, a and x, so the last place is index 1.
    EXPECT_EQ(NgClassExtend::CatchAsLastSibling(a->transform()), 1);
}

TEST(NgClassExtendText, ParsesDecimalTextAndReadsGarbageAsZero) {
    struct Case {
        const char* text;
        int i;
        float f;
    };
    // ToInt wants the whole text to be an integer that fits: "1.5" gives 0, not 1, and
    // "99999999999" is beyond the int range and gives 0 too, while ToFloat reads both.
    for (auto c : {Case{"42", 42, 42}, Case{" -7 ", -7, -7}, Case{"+3", 3, 3}, Case{"1.5", 0, 1.5f}, Case{"abc", 0, 0},
                   Case{"", 0, 0}, Case{"99999999999", 0, 99999999999.0f}}) {
        EXPECT_EQ(NgClassExtend::ToInt(c.text), c.i) << c.text;
        EXPECT_FLOAT_EQ(NgClassExtend::ToFloat(c.text), c.f) << c.text;
    }
    // The text is the short form, with no trailing ".0" and no digits of float rounding error.
    EXPECT_EQ(NgClassExtend::FloatToText(100.0f), "100");
    EXPECT_EQ(NgClassExtend::FloatToText(0.1f), "0.1");
}

}  // namespace
