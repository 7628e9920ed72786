// Teardown against what destroy and disable hooks do: adding components
// or children, destroying siblings or themselves; and loads or clears asked
// for in the middle of a frame.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/objects/registry.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Tally of OnDestroy calls by id. It lives outside the components because they are gone by the
// time a test checks it. Reading an id that was never counted gives 0, so a skipped hook fails the
// comparison with 1.
std::map<std::string, int> gDestroyed;

// Does what a test asks in one of its hooks.
struct Hooked : Component {
    std::string id;
    // Left empty unless a test sets them. Calling an empty std::function throws, so the overrides
    // below test it first.
    std::function<void(Hooked&)> onDisable, onDestroy, onUpdate;
    void OnDisable() override {
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        // Counted before the callback runs, so a hook that destroys its own object or its parent,
        // and so enters teardown again, would show up as a count of 2.
        ++gDestroyed[id];
        if (onDestroy) onDestroy(*this);
    }
    void Update() override {
        if (onUpdate) onUpdate(*this);
    }
};

// Counts under a key of its own, so components that arrive during teardown cannot disturb the
// tallies of a, b and c.
struct Counted : Component {
    void OnDestroy() override { ++gDestroyed["added"]; }
};

// A parent with three children a, b, c, each with one Hooked component.
struct Family {
    // The raw pointers here and in kids and hooks are for arranging a case. After teardown they
    // may dangle, so the checks go through handles instead.
    GameObject* parent;
    std::vector<GameObject*> kids;
    std::vector<Hooked*> hooks;
    // Four entries: the parent first, then a, b and c.
    std::vector<Handle<GameObject>> handles;
    Family() {
        parent = GameObject::Create("parent");
        handles.emplace_back(parent);
        for (const char* n : {"a", "b", "c"}) {
            // Created under the parent in this order, which is what makes a the earlier sibling
            // and c the later one in the hook cases.
            GameObject* k = GameObject::Create(n, parent);
            auto* h = k->AddComponent<Hooked>();
            h->id = n;
            kids.push_back(k);
            hooks.push_back(h);
            handles.emplace_back(k);
        }
    }
};

class Teardown : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The map is global and outlives a test, so counts from the previous one would otherwise
        // add up.
        gDestroyed.clear();
    }
};

struct HookCase {
    // Runs after the Family is built and before its teardown starts, so it can install hooks
    // through the raw pointers.
    const char* name;
    // Set up on child a (index 0) unless said otherwise.
    std::function<void(Family&)> arrange;
};

const HookCase kHookCases[] = {
    {"destroy hook adds a component",
     [](Family& f) { f.hooks[0]->onDestroy = [](Hooked& h) { h.gameObject()->AddComponent<Counted>(); }; }},
    {"destroy hook adds many components",
     [](Family& f) {
         f.hooks[0]->onDestroy = [](Hooked& h) {
             // A container that grows by forty entries usually reallocates, which would expose a
             // teardown loop that holds iterators or references into the component list.
             for (int i = 0; i < 40; ++i) h.gameObject()->AddComponent<Counted>();
         };
     }},
    {"destroy hook adds a child",
     [](Family& f) {
         // The late child hangs under an object already being torn down and has a component of its
         // own, so teardown has to take in a subtree that did not exist when it began.
         f.hooks[0]->onDestroy = [](Hooked& h) { GameObject::Create("late", h.gameObject())->AddComponent<Counted>(); };
     }},
    {"destroy hook adds a sibling",
     [](Family& f) {
         f.hooks[1]->onDestroy = [](Hooked& h) {
             // Here the parent's child list grows while one of its middle entries is being torn
             // down.
             for (int i = 0; i < 40; ++i) GameObject::Create("late", h.gameObject()->parent());
         };
     }},
    {"destroy hook destroys an earlier sibling at once",
     [](Family& fam) {
         GameObject* a = fam.kids[0];
         // The handle reads null if a has already gone when c's hook runs, where a raw pointer
         // would dangle.
         fam.hooks[2]->onDestroy = [h = Handle<GameObject>(a)](Hooked&) { DestroyNow(h.get()); };
     }},
    {"destroy hook destroys a later sibling at once",
     [](Family& fam) {
         GameObject* c = fam.kids[2];
         fam.hooks[0]->onDestroy = [h = Handle<GameObject>(c)](Hooked&) { DestroyNow(h.get()); };
     }},
    {"destroy hook destroys its own object at once",
     [](Family& f) { f.hooks[1]->onDestroy = [](Hooked& h) { DestroyNow(h.gameObject()); }; }},
    {"destroy hook destroys the parent at once",
     [](Family& f) { f.hooks[1]->onDestroy = [](Hooked& h) { DestroyNow(h.gameObject()->parent()); }; }},
    {"disable hook adds a component and a child",
     [](Family& f) {
         f.hooks[0]->onDisable = [](Hooked& h) {
             h.gameObject()->AddComponent<Counted>();
             GameObject::Create("late", h.gameObject())->AddComponent<Counted>();
         };
     }},
    {"disable hook switches its object back on",
     [](Family& f) { f.hooks[0]->onDisable = [](Hooked& h) { h.gameObject()->SetActive(true); }; }},
};

// Shown in the trace as a number: "way 0" is DestroyNow, "way 1" DestroyAtFrameEnd and "way 2"
// Clear.
enum class How { DestroyNow, DestroyAtFrameEnd, Clear };

TEST_F(Teardown, HooksThatChangeTheTreeLeaveNothingBehind) {
    for (How how : {How::DestroyNow, How::DestroyAtFrameEnd, How::Clear}) {
        for (const HookCase& c : kHookCases) {
            SCOPED_TRACE(c.name + std::string(" / way ") + std::to_string(static_cast<int>(how)));
            // All the rounds share one test body and SetUp ran just once, so the tally is reset
            // here too.
            gDestroyed.clear();
            Family f;
            c.arrange(f);
            switch (how) {
                case How::DestroyNow: DestroyNow(f.parent); break;
                case How::DestroyAtFrameEnd:
                    // Destroy is deferred to the end of the frame, so a frame has to pass before
                    // the checks hold.
                    Destroy(f.parent);
                    Frames(1);
                    break;
                case How::Clear: World::Get().Clear(); break;
            }
            for (auto& h : f.handles) EXPECT_FALSE(h);
            // Exactly 1: a 0 means that the object was dropped without its hook, a 2 that re-entry
            // ran it twice.
            for (const char* id : {"a", "b", "c"}) EXPECT_EQ(gDestroyed[id], 1) << id;
            EXPECT_EQ(GameObject::Find("parent"), nullptr);
            EXPECT_EQ(GameObject::Find("late"), nullptr);
            Frames(1);  // frees what is buried
        }
    }
}

// A load or a clear from a hook early in the frame's list: the components
// after it in the same dispatch are skipped, not called after being freed.
TEST_F(Teardown, LoadOrClearDuringAFrameIsSafeForTheRestOfTheFrame) {
    AddScene("next", "objects:\n  - name: fresh\n");
    // The load goes first, so "fresh" is still in the world when the second round builds its
    // Family.
    for (bool clear : {false, true}) {
        SCOPED_TRACE(clear ? "Clear" : "LoadNow");
        gDestroyed.clear();
        int laterUpdates = 0;
        Family f;
        bool loaded = false;
        // The hook tears down the very component whose function is running, so that component's
        // memory has to outlast the call.
        f.hooks[0]->onUpdate = [&](Hooked&) {
            if (clear) World::Get().Clear();
            else loaded = Scenes::LoadNow("next");
        };
        // Starts at 1 to leave a's hook alone. The count can stay 0 only if a updates before b and
        // c, in the order they were created.
        for (int i = 1; i < 3; ++i) f.hooks[i]->onUpdate = [&](Hooked&) { ++laterUpdates; };
        Frames(1);  // Start runs first, then the first Update
        EXPECT_EQ(laterUpdates, 0);
        for (auto& h : f.handles) EXPECT_FALSE(h);
        for (const char* id : {"a", "b", "c"}) EXPECT_EQ(gDestroyed[id], 1) << id;
        if (!clear) {
            EXPECT_TRUE(loaded);  // the load itself happened at once
            EXPECT_NE(GameObject::Find("fresh"), nullptr);
        }
        Frames(2);
        // Later frames matter as well: an entry for b or c left in the update list would be called
        // now, after their memory was due to go.
        EXPECT_EQ(laterUpdates, 0);
    }
}

}  // namespace
