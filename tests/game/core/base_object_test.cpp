// The screen and window bases: the order of their steps, and the global
// change events.
#include "game/core/base_object.h"

#include <gtest/gtest.h>

#include <thread>

#include "game/core/window_changes.h"
#include "support/engine_fixture.h"

namespace {

using Steps = std::vector<std::string>;

// Logs each hook as a word that also depends on the state at that moment, such as "closed while
// shown" or "start before isStarted". Comparing the step list therefore checks the order and the
// state together.
class Recorder : public KivWindow {
public:
    Steps steps;
    std::vector<std::any> shownWith;

    void OnShowIng(std::vector<std::any> arg) override {
        // The arguments are copied before they are moved on to the base, because the vector cannot
        // be relied on after the move.
        shownWith = arg;
        KivWindow::OnShowIng(std::move(arg));
    }
    void OnClosed() override { steps.push_back(gameObject()->activeSelf() ? "closed while shown" : "closed hidden"); }

protected:
    void OnReadyAwake() override { steps.push_back("readyAwake"); }
    void OnAwake() override { steps.push_back("awake"); }
    void OnReadyStart() override { steps.push_back(isStarted ? "readyStart late" : "readyStart"); }
    void OnStart() override { steps.push_back(isStarted ? "start" : "start before isStarted"); }
    void OnEnableHandle() override { steps.push_back("enable"); }
    void OnDisableHandle() override { steps.push_back("disable"); }
};

using ScreenBase = testing_support::EngineTest;

TEST_F(ScreenBase, StepsRunInOrderAndStartSeesIsStarted) {
    auto* go = eng::GameObject::Create("window");
    auto* w = go->AddComponent<Recorder>();
    // Adding the component to an active object runs these three steps at once; the start steps
    // wait for the next frame. isStarted must be set between readyStart and start.
    EXPECT_EQ(w->steps, (Steps{"readyAwake", "awake", "enable"}));
    EXPECT_FALSE(w->isStarted);
    Frames(1);
    EXPECT_EQ(w->steps, (Steps{"readyAwake", "awake", "enable", "readyStart", "start"}));
    EXPECT_TRUE(w->isStarted);
}

TEST_F(ScreenBase, ShowActivatesAndCloseRunsOnClosedBeforeHiding) {
    auto* go = eng::GameObject::Create("window");
    auto* w = go->AddComponent<Recorder>();
    Frames(1);
    w->steps.clear();

    w->CloseScreen();
    EXPECT_EQ(w->steps, (Steps{"closed while shown", "disable"}));
    EXPECT_FALSE(go->activeSelf());

    w->steps.clear();
    w->OnShowIng({std::any(3), std::any(std::string("slot"))});
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(w->steps, Steps{"enable"});
    ASSERT_EQ(w->shownWith.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(w->shownWith[0]), 3);
}

TEST(WindowChanges, ListenersAddAndRemoveSafelyFromManyThreads) {
    auto& ev = WindowChanges::On_WindowChangeHandle;
    // The events are shared by the whole program, so listeners left by other code would spoil the
    // size check. The Clear at the end matters too: counter refers to the local calls.
    ev.Clear();
    int calls = 0;
    WindowChanges::WindowChangeHandle counter([&] { ++calls; });
    ev += counter;
    // Others subscribe and leave while the main thread raises the event.
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) {
                WindowChanges::WindowChangeHandle l([] {});
                ev += l;
                ev -= l;
            }
        });
    for (int i = 0; i < 500; ++i) ev.Invoke();
    for (auto& t : threads) t.join();
    // A plain int is enough because counter runs only on the thread that invokes. All 500 calls
    // must reach it however the list changes meanwhile.
    EXPECT_EQ(calls, 500);
    EXPECT_EQ(ev.size(), 1u);

    std::string seen;
    WindowChanges::SceneChangeHandle scene(
        [&](const std::string& from, const std::string& to) { seen = from + ">" + to; });
    WindowChanges::On_SceneChangeHandle += scene;
    WindowChanges::On_SceneChangeHandle.Invoke("1", "2");
    WindowChanges::On_SceneChangeHandle -= scene;
    // The listener is gone, so seen must keep "1>2".
    WindowChanges::On_SceneChangeHandle.Invoke("2", "3");
    EXPECT_EQ(seen, "1>2");
    ev.Clear();
}

}  // namespace
