// Life-cycle order of components, deactivation, switching off, destroy.
#include <gtest/gtest.h>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Logs the hook calls of a probe component as "id:Hook" text in one global list, drives frames by
// hand, then compares the list with the expected order. Probe appends, `Only` narrows the list to
// chosen hooks, and a test clears it just before the step it wants to look at. The list outlives a
// single test, so the fixture empties it in SetUp. Timed behaviour is checked by counting frames
// of 1/60 s, with totals kept a little short of or past the due time.
std::vector<std::string> gEvents;

// A probe added to an active object wakes inside AddComponent, before the test can set `_id`, so
// its first entries read ":Awake" and ":OnEnable". Tests that compare the whole list therefore set
// the id first and clear the list afterwards, or add the probe while its object is inactive.
struct Probe : Component {
    std::string _id;
    bool _runRoutine = false;
    int steps = 0;

    void Awake() override { gEvents.push_back(_id + ":Awake"); }
    void OnEnable() override {
        gEvents.push_back(_id + ":OnEnable");
        // Started here rather than in Start because deactivation ends routines and Start runs
        // once: enabling again has to bring the routine back.
        if (_runRoutine) StartRoutine("_IE", _IE());
    }
    void Start() override { gEvents.push_back(_id + ":Start"); }
    void FixedUpdate() override { gEvents.push_back(_id + ":FixedUpdate"); }
    void Update() override { gEvents.push_back(_id + ":Update"); }
    void LateUpdate() override { gEvents.push_back(_id + ":LateUpdate"); }
    void OnDisable() override { gEvents.push_back(_id + ":OnDisable"); }
    void OnDestroy() override { gEvents.push_back(_id + ":OnDestroy"); }

    Routine _IE() {
        for (;;) {
            // Counted before the wait, so `steps` is 1 as soon as the routine starts. It is a
            // member and keeps counting when a fresh routine replaces an ended one.
            ++steps;
            gEvents.push_back(_id + ":step" + std::to_string(steps));
            co_await WaitForSeconds{0.1f};
        }
    }

    template <class B> static void Describe(B& b) {
        b.field("_id", &Probe::_id).field("_runRoutine", &Probe::_runRoutine);
    }
};
ENG_COMPONENT(Probe)

class Lifecycle : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gEvents.clear();
    }
    // Events whose hook is in `hooks`, in order.
    static std::vector<std::string> Only(std::initializer_list<std::string> hooks) {
        std::vector<std::string> out;
        // Matches the whole hook name after the colon. Asking for "Update" takes "a1:Update" but
        // not "a1:LateUpdate", where the character before the match is 'e'. The size test comes
        // first so that the index of that character cannot wrap below zero. Looping over events on
        // the outside keeps the order in which they happened, whatever the order of `hooks`.
        for (auto& e : gEvents)
            for (auto& h : hooks)
                if (e.size() > h.size() && e.compare(e.size() - h.size(), h.size(), h) == 0 &&
                    e[e.size() - h.size() - 1] == ':')
                    out.push_back(e);
        return out;
    }
};

using V = std::vector<std::string>;

TEST_F(Lifecycle, SceneObjectsRunHooksInTreeAndDeclarationOrder) {
    AddScene("s", R"(
objects:
  - name: a
    components:
      - Probe: { _id: a1 }
      - Probe: { _id: a2 }
    children:
      - name: b
        components: [ { Probe: { _id: b } } ]
      - name: sleeper
        active: false
        components: [ { Probe: { _id: z } } ]
  - name: c
    components: [ { Probe: { _id: c } } ]
)");
    ASSERT_TRUE(Scenes::LoadNow("s"));
    // Every object wakes before any starts; the inactive one not at all.
    EXPECT_EQ(gEvents, (V{"a1:Awake", "a1:OnEnable", "a2:Awake", "a2:OnEnable", "b:Awake", "b:OnEnable", "c:Awake",
                          "c:OnEnable"}));
    gEvents.clear();
    Frames(1);
    EXPECT_EQ(Only({"Start", "Update", "LateUpdate"}),
              (V{"a1:Start", "a2:Start", "b:Start", "c:Start", "a1:Update", "a2:Update", "b:Update", "c:Update",
                 "a1:LateUpdate", "a2:LateUpdate", "b:LateUpdate", "c:LateUpdate"}));

    // The sleeper wakes when first activated, and starts before its first update.
    gEvents.clear();
    // Reached through its parent, since a scene-wide Find by name skips inactive objects. The wake
    // hooks run inside SetActive, before the next frame.
    GameObject::Find("a")->FindChild("sleeper")->SetActive(true);
    EXPECT_EQ(gEvents, (V{"z:Awake", "z:OnEnable"}));
    gEvents.clear();
    Frames(1);
    EXPECT_EQ(Only({"Start"}), (V{"z:Start"}));
    // Five entries are expected: a1, a2, b, z, c, which puts z at index 3.
    auto updates = Only({"Update"});
    EXPECT_EQ(updates.back(), "c:Update");  // tree order: z after b, before c
    EXPECT_EQ(updates[3], "z:Update");
}

TEST_F(Lifecycle, PhysicsStepsFollowGameTime) {
    auto* go = GameObject::Create("p");
    go->AddComponent<Probe>()->_id = "p";
    gEvents.clear();
    Frames(60);  // one second at 1/60 s
    // 60 frames make 1 s, and 50 steps in it mean a fixed step of 0.02 s, longer than a frame, so
    // some frames run no physics step.
    EXPECT_EQ(Only({"FixedUpdate"}).size(), 50u);
    Time::timeScale = 0;
    gEvents.clear();
    Frames(30);
    EXPECT_TRUE(Only({"FixedUpdate"}).empty());
    EXPECT_EQ(Only({"Update"}).size(), 30u);
}

TEST_F(Lifecycle, DeactivationDisablesAndEndsRoutines) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", parent);
    auto* p = child->AddComponent<Probe>();
    p->_id = "p";
    p->_runRoutine = true;
    // OnEnable already ran in AddComponent, while `_runRoutine` was still false. Switching off and
    // on runs it again with the flag set.
    p->SetEnabled(false);
    p->SetEnabled(true);     // OnEnable starts the routine
    EXPECT_EQ(p->steps, 1);  // the first step runs at once
    // 7 frames are 0.117 s: past the second step at 0.1 s and well before a third near 0.2 s.
    Frames(7);               // past 0.1 s
    EXPECT_EQ(p->steps, 2);

    gEvents.clear();
    parent->SetActive(false);  // deactivating an ancestor reaches the child
    EXPECT_EQ(gEvents, (V{"p:OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());
    // Half a second, time for several more steps had the routine survived.
    Frames(30);
    EXPECT_EQ(p->steps, 2);  // the routine ended

    gEvents.clear();
    parent->SetActive(true);  // re-enabled: the routine starts afresh, Start does not repeat
    Frames(1);
    EXPECT_EQ(Only({"Awake", "Start"}), V{});
    EXPECT_EQ(p->steps, 3);
    EXPECT_EQ(gEvents.front(), "p:OnEnable");
}

// A parent's enable hook finds what comes on with it: the whole subtree is
// active before any of it wakes, both the first time and when shown again.
TEST_F(Lifecycle, EnableHookOfAParentSeesTheChildrenSwitchedOnWithIt) {
    struct Seeker : Component {
        std::vector<bool> found;
        void OnEnable() override { found.push_back(gameObject()->GetComponentInChildren<Probe>() != nullptr); }
    };
    auto* parent = GameObject::Create("parent");
    // Inactive from the start, so nothing below wakes until the tree is complete. That also gives
    // the probe its id before its Awake is logged.
    parent->SetActive(false);
    auto* seeker = parent->AddComponent<Seeker>();
    GameObject::Create("child", parent)->AddComponent<Probe>()->_id = "c";
    // Switched off by its own flag, so activating the parent must leave it inactive.
    GameObject::Create("hidden", parent)->SetActive(false);
    parent->SetActive(true);
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(seeker->found, (std::vector<bool>{true, true}));
    EXPECT_FALSE(parent->FindChild("hidden")->activeInHierarchy());
    EXPECT_EQ(Only({"Awake", "OnEnable"}), (V{"c:Awake", "c:OnEnable", "c:OnEnable"}));
}

TEST_F(Lifecycle, SwitchingOneComponentOffKeepsItsRoutines) {
    auto* go = GameObject::Create("o");
    auto* p = go->AddComponent<Probe>();
    p->_id = "p";
    p->StartRoutine("_IE", p->_IE());
    gEvents.clear();
    p->SetEnabled(false);
    EXPECT_EQ(gEvents, (V{"p:OnDisable"}));
    EXPECT_FALSE(p->isActiveAndEnabled());
    // 13 frames are 0.217 s: one step at the start, then one after each of two 0.1 s waits.
    Frames(13);
    EXPECT_EQ(p->steps, 3);  // routine still running while switched off
    EXPECT_TRUE(Only({"Update"}).empty());
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndEmptiesHandles) {
    auto* go = GameObject::Create("victim");
    auto* child = GameObject::Create("kid", go);
    auto* p = child->AddComponent<Probe>();
    p->_id = "k";
    Handle<GameObject> hGo = go;
    Handle<Probe> hP = p;
    Frames(1);
    gEvents.clear();
    Destroy(go);
    EXPECT_TRUE(hGo);  // still there until the frame ends
    EXPECT_TRUE(hP);
    Frames(1);
    EXPECT_FALSE(hGo);
    EXPECT_FALSE(hP);
    EXPECT_EQ(hGo.get(), nullptr);
    EXPECT_EQ(Only({"OnDisable", "OnDestroy"}), (V{"k:OnDisable", "k:OnDestroy"}));
    EXPECT_EQ(GameObject::Find("victim"), nullptr);

    // Delayed destroy counts game time.
    auto* later = GameObject::Create("later");
    Handle<GameObject> hLater = later;
    Destroy(later, 0.5f);
    // 29 frames are 0.483 s, short of the 0.5 s delay, and two more make 0.517 s. Frame 30 would
    // fall on the limit itself, where float rounding could decide the result.
    Frames(29);
    EXPECT_TRUE(hLater);
    Frames(2);
    EXPECT_FALSE(hLater);
}

TEST_F(Lifecycle, AComponentOnlyOnDestroysIfItWoke) {
    auto* go = GameObject::Create("o");
    go->SetActive(false);
    go->AddComponent<Probe>()->_id = "never";
    Destroy(go);
    Frames(1);
    EXPECT_TRUE(gEvents.empty());
}

TEST_F(Lifecycle, HookExceptionsAreLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    testing_support::LogCapture log;
    GameObject::Create("t")->AddComponent<Thrower>();
    GameObject::Create("p")->AddComponent<Probe>()->_id = "p";
    // The exception must not leave Frames, and the probe still has to get its Update in this same
    // frame.
    Frames(1);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(Only({"Update"}), V{"p:Update"});
    ASSERT_FALSE(log.entries.empty());
    EXPECT_EQ(log.entries.front().type, LogType::Exception);
    EXPECT_FALSE(log.entries.front().stackTrace.empty());
}

struct Bell : Component {
    int rings = 0;
    void Ring() { ++rings; }
    // Registering the method under a string is what lets Invoke and SendMessage reach Ring by
    // name.
    template <class B> static void Describe(B& b) { b.method("Ring", &Bell::Ring); }
};
ENG_COMPONENT(Bell)

TEST_F(Lifecycle, InvokeCallsByNameAfterGameTimeAndCanBeCancelled) {
    auto* go = GameObject::Create("bell");
    Bell* bell = go->AddComponent<Bell>();
    bell->Invoke("Ring", 0.5f);
    Frames(29);  // 0.483 s
    EXPECT_EQ(bell->rings, 0);
    Frames(2);
    EXPECT_EQ(bell->rings, 1);

    bell->Invoke("Ring", 0.1f);
    // Cancelled before the next Invoke queues its own call. If the cancelled ring survived, the
    // count after the clock runs again would be 3, not 2.
    bell->CancelInvoke("Ring");
    Time::timeScale = 0;  // game time stands still
    bell->Invoke("Ring", 0.1f);
    Frames(30);
    EXPECT_EQ(bell->rings, 1);
    Time::timeScale = 1;
    Frames(7);
    EXPECT_EQ(bell->rings, 2);

    // SendMessage calls at once, so no frame is needed before the check.
    go->SendMessage("Ring");
    EXPECT_EQ(bell->rings, 3);
}

}  // namespace
