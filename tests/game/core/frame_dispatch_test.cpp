// Frame fan-out, main-thread completions, lazy singletons, shown-state
// tracking and the child search.
#include <gtest/gtest.h>

#include <thread>

#include "engine/objects/scene.h"
#include "game/core/fix_game_object_state.h"
#include "game/core/kiv_frame_manager.h"
#include "game/core/main_thread_manager.h"
#include "game/core/ng_class_extend.h"
#include "game/core/singleton.h"
#include "support/engine_fixture.h"

using testing_support::EngineTest;

namespace {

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
    EXPECT_NEAR(fixed.calls, 50, 1);
    KivFrameManager::RemoveFixedUpdate(Bind(&fixed, &Counter::Tick));

    testing_support::LogCapture log;
    KivFrameManager::AddFrameUpdate([] { throw std::runtime_error("boom"); });
    KivFrameManager::AddFrameUpdate(Bind(&after, &Counter::Tick));
    Frames(2);
    EXPECT_EQ(after.calls, 0);
    EXPECT_TRUE(log.Contains("boom"));
}

TEST_F(FrameDispatch, RemovalNeverCreatesAManager) {
    Counter c;
    KivFrameManager::RemoveFixedUpdate(Bind(&c, &Counter::Tick));
    KivFrameManager::RemoveFrameUpdate(Bind(&c, &Counter::Tick));
    EXPECT_EQ(eng::GameObject::Find("_KivFrameManager_"), nullptr);
}

TEST_F(FrameDispatch, RunActionTwiceRunsBothInOrderNextFrame) {
    auto* m = MainThreadManager::Instance();
    Frames(1);
    std::vector<int> ran;
    m->RunAction([&] { ran.push_back(1); });
    m->RunAction([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_TRUE(m->delegeteList.empty());
}

TEST_F(FrameDispatch, PendingItemWaitsForItsFlagSetOnAnotherThreadThenRunsOnce) {
    auto* m = MainThreadManager::Instance();
    int runs = 0;
    auto item = std::make_shared<MainThreadDelegate>([&] { ++runs; });
    m->AddThread(item);
    m->AddThread(item);  // already listed
    Frames(3);
    EXPECT_EQ(runs, 0);
    ASSERT_EQ(m->delegeteList.size(), 1u);
    std::thread([&] { item->isFinish = true; }).join();
    Frames(3);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(m->delegeteList.empty());
    EXPECT_TRUE(MainThreadManager::IsInit());
}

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
    ASSERT_NE(target->GetComponent<StateChange>(), nullptr);

    target->SetActive(false);  // hidden by someone else
    EXPECT_FALSE(a->isShow);
    EXPECT_FALSE(b->isShow);
    a->Hide();  // already hidden: nothing
    EXPECT_FALSE(target->activeSelf());
    a->Show();
    EXPECT_TRUE(target->activeSelf());
    EXPECT_TRUE(b->isShow) << "the other watcher heard it too";

    eng::DestroyNow(a->gameObject());
    target->SetActive(false);  // must not call into the destroyed watcher
    EXPECT_FALSE(b->isShow);
}

TEST_F(FrameDispatch, WatcherWithoutTargetDoesNothing) {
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
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "deep"), &deep->transform());
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "a/b/deep"), &deep->transform());
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "b/deep"), nullptr) << "a path is never searched deeper";
    EXPECT_EQ(NgClassExtend::FindInAllChild(root->transform(), "none"), nullptr);
    EXPECT_EQ(NgClassExtend::CatchAsLastSibling(a->transform()), 1);
}

TEST(NgClassExtendText, ParsesDecimalTextAndReadsGarbageAsZero) {
    struct Case { const char* text; int i; float f; };
    for (auto c : {Case{"42", 42, 42}, Case{" -7 ", -7, -7}, Case{"+3", 3, 3}, Case{"1.5", 0, 1.5f},
                   Case{"abc", 0, 0}, Case{"", 0, 0}, Case{"99999999999", 0, 99999999999.0f}}) {
        EXPECT_EQ(NgClassExtend::ToInt(c.text), c.i) << c.text;
        EXPECT_FLOAT_EQ(NgClassExtend::ToFloat(c.text), c.f) << c.text;
    }
    EXPECT_EQ(NgClassExtend::FloatToText(100.0f), "100");
    EXPECT_EQ(NgClassExtend::FloatToText(0.1f), "0.1");
}

}  // namespace
