// A handle whose object is gone: using it throws in every build (this test
// runs in the release-flavoured builds CI makes, where NDEBUG turns asserts
// off), the hook's guard or the routine scheduler logs it with the
// component's path, and the frame goes on.
#include <gtest/gtest.h>

#include <type_traits>

#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "engine/objects/registry.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

namespace {

struct DeadHandleUser : Component {
    Handle<GameObject> _target;
    bool _inRoutine = false;
    int updates = 0;   // Update calls that got past the handle
    int attempts = 0;  // Update calls
    int routineSteps = 0;

    void Start() override {
        if (_inRoutine) StartRoutine("_IE", _IE());
    }
    void Update() override {
        if (_inRoutine) return;
        ++attempts;
        _target->SetActive(true);
        ++updates;
    }
    Routine _IE() {
        for (;;) {
            ++routineSteps;
            _target->SetActive(true);
            co_await NextFrame{};
        }
    }
    template <class B> static void Describe(B& b) {
        b.field("_target", &DeadHandleUser::_target).field("_inRoutine", &DeadHandleUser::_inRoutine);
    }
};
ENG_COMPONENT(DeadHandleUser)

// Counts frames, to show the frame's other components still run.
struct FrameCounter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
ENG_COMPONENT(FrameCounter)

class DeadHandle : public EngineTest {
protected:
    void Load(bool inRoutine) {
        AddScene("s", std::string(R"(
objects:
  - name: room
    children:
      - name: user
        components:
          - DeadHandleUser: { _target: target, _inRoutine: )") +
                          (inRoutine ? "true" : "false") + R"( }
          - FrameCounter: {}
  - name: target
)");
        ASSERT_TRUE(Scenes::LoadNow("s"));
        user = GameObject::Find("room/user")->GetComponent<DeadHandleUser>();
        counter = GameObject::Find("room/user")->GetComponent<FrameCounter>();
        ASSERT_TRUE(user && counter && user->_target);
    }
    DeadHandleUser* user = nullptr;
    FrameCounter* counter = nullptr;
};

TEST_F(DeadHandle, InAHookIsLoggedWithThePathAndTheFrameGoesOn) {
    Load(false);
    Frames(2);
    EXPECT_EQ(user->updates, 2);
    LogCapture log;
    Destroy(GameObject::Find("target"));  // gone at the end of this frame
    Frames(4);
    EXPECT_FALSE(user->_target);
    EXPECT_EQ(user->updates, 3);   // each later call stopped at the handle...
    EXPECT_EQ(user->attempts, 6);  // ...and was made again the next frame
    EXPECT_EQ(counter->updates, 6);
    EXPECT_TRUE(log.Contains("Update of DeadHandleUser on 'room/user' threw: handle to a destroyed or missing object"))
        << (log.entries.empty() ? "nothing logged" : log.entries.back().message);
}

TEST_F(DeadHandle, InARoutineIsLoggedWithItsOwnerAndEndsOnlyThatRoutine) {
    Load(true);
    Frames(2);
    int before = user->routineSteps;
    LogCapture log;
    Destroy(GameObject::Find("target"));  // gone at the end of this frame
    Frames(4);
    EXPECT_EQ(user->routineSteps, before + 2);  // the step that met the dead handle was its last
    EXPECT_EQ(counter->updates, 6);
    EXPECT_TRUE(log.Contains("routine '_IE' of DeadHandleUser on 'room/user' threw: handle to a destroyed"))
        << (log.entries.empty() ? "nothing logged" : log.entries.back().message);
}

TEST(HandleComparisons, WorkWithoutAConversionToARawPointer) {
    static_assert(!std::is_convertible_v<Handle<GameObject>, GameObject*>);
    static_assert(!std::is_convertible_v<Handle<Component>, const Component*>);
    Handle<GameObject> empty;
    EXPECT_TRUE(empty == nullptr);
    EXPECT_FALSE(empty != nullptr);
    EXPECT_THROW(empty->SetActive(true), eng::DeadHandle);
    EXPECT_THROW(*empty, eng::DeadHandle);
    GameObject* none = nullptr;
    EXPECT_TRUE(empty == none);
    EXPECT_TRUE(empty == Handle<GameObject>());
}

}  // namespace
