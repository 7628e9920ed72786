// Animator: states, clip-end and trigger transitions, animation events,
// property tracks, and names the controller lacks.
#include <gtest/gtest.h>

#include "engine/anim/anim_bindings.h"
#include "engine/anim/animator.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

namespace {

// Receives the controller's events. Describe binds each method to the name used under `method:` in
// the controller text, so a rename has to be made in both places. Footstep keeps its `arg` values
// in order, which lets a test check both which events fired and in what sequence.
struct StepProbe : Component {
    std::vector<int> steps;
    int landed = 0;
    void Footstep(int foot) { steps.push_back(foot); }
    void Land() { ++landed; }
    template <class B> static void Describe(B& b) {
        b.method("Footstep", &StepProbe::Footstep).method("Land", &StepProbe::Land);
    }
};
ENG_COMPONENT(StepProbe)

constexpr const char* kCat = R"(
parameters:
  - { name: hit, type: trigger }
  - { name: speed, type: float }
anyState:
  - { to: hurt, trigger: hit }
states:
  stand:
    length: 1
    transitions:
      - { to: walk, when: [[speed, greater, 0.5]] }
  walk:
    length: 0.5
    events:
      - { time: 0, method: Footstep, arg: 1 }
      - { time: 0.25, method: Footstep, arg: 2 }
  jump:
    loop: false
    length: 0.2
    events: [ { time: 0.2, method: Land } ]
    transitions: [ { to: stand, atEnd: true } ]
  hurt:
    loop: false
    length: 0.1
    tracks:
      - { property: position, keys: [[0, [0, 0]], [0.1, [2, 4]]] }
      - { property: active, path: hat, keys: [[0, false]] }
    transitions: [ { to: stand, atEnd: true } ]
)";

// Gives each test a cat playing kCat, with the probe on the same object so that the events find
// its methods.
class AnimatorTest : public EngineTest {
protected:
    // The controller text has to be written before it is loaded, and the cache is cleared first so
    // that no earlier "anim/cat" is handed back. The hat must be a child of the cat with exactly
    // this name, because the hurt state's `active` track reaches it by `path: hat`.
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearCache();
        assets.Write("anim/cat.yaml", kCat);
        cat = GameObject::Create("cat");
        hat = GameObject::Create("hat", cat);
        probe = cat->AddComponent<StepProbe>();
        anim = cat->AddComponent<Animator>();
        anim->controller = Resources::Load<AnimController>("anim/cat");
        ASSERT_TRUE(anim->controller);
    }
    // Runs whole frames covering `seconds` of game time.
    void Seconds(float seconds) { Frames(static_cast<int>(std::lround(seconds * 60))); }

    GameObject *cat = nullptr, *hat = nullptr;
    StepProbe* probe = nullptr;
    Animator* anim = nullptr;
};

// Play changes the state inside the call, before a frame has run. The events are then counted over
// 31 frames.
TEST_F(AnimatorTest, StartsInTheFirstStateAndPlaySwitchesAtOnceFiringEvents) {
    EXPECT_EQ(anim->currentState(), "stand");
    anim->Play("walk");
    EXPECT_EQ(anim->currentState(), "walk");
    Frames(1);
    EXPECT_EQ(probe->steps, (std::vector<int>{1}));  // the event at 0 fires on entry
    Seconds(0.5f);                                   // one full pass, into the next
    // At 31/60 s the second event (0.25 s, frame 15) has passed and the loop has begun again at
    // 0.5 s, so the event at 0 has fired a second time.
    EXPECT_EQ(probe->steps, (std::vector<int>{1, 2, 1}));
    // 31 frames of a 30-frame state: the value counts on past 1 and is not wrapped to the fraction
    // of the current pass.
    EXPECT_NEAR(anim->normalizedTime(), 31 / 30.0f, 1e-4f);
}

// With no start time, Play on the running state leaves its clock alone; with an explicit 0 the
// clock is back at the start before the next frame.
TEST_F(AnimatorTest, PlayingTheCurrentStateKeepsItGoingUnlessARestartIsAsked) {
    anim->Play("walk");
    Seconds(0.2f);
    float t = anim->stateTime();
    anim->Play("walk");
    EXPECT_FLOAT_EQ(anim->stateTime(), t);
    anim->Play("walk", 0);
    EXPECT_FLOAT_EQ(anim->stateTime(), 0);
}

// The jump lasts 12 frames. Six are run first, then 0.12 s rounds to seven more, which makes 13,
// one past the end.
TEST_F(AnimatorTest, NonLoopingClipTransitionsAtItsEnd) {
    anim->Play("jump");
    Seconds(0.1f);
    EXPECT_EQ(anim->currentState(), "jump");
    Seconds(0.12f);
    EXPECT_EQ(anim->currentState(), "stand");
    // The Land event sits exactly on the clip's end, at 0.2 s. It must still fire before the
    // transition leaves the state, and not a second time.
    EXPECT_EQ(probe->landed, 1);
}

// The trigger works from any state, so it interrupts stand without waiting for its clip to finish.
TEST_F(AnimatorTest, TriggerTransitionConsumesTheTriggerAndTracksApply) {
    anim->SetTrigger("hit");
    Frames(1);
    EXPECT_EQ(anim->currentState(), "hurt");
    // The key at time 0 is applied in the very frame that enters hurt.
    EXPECT_FALSE(hat->activeSelf());
    Seconds(0.05f);
    // Three frames make 0.05 s, half of the way from 0 to 2. One frame moves x by about 0.33, far
    // more than the tolerance, so this also pins that the clock of hurt stood at 0 when the
    // entering frame ended.
    EXPECT_NEAR(cat->transform().localPosition().x, 1.0f, 0.04f);
    EXPECT_NEAR(cat->transform().localPosition().y, 2.0f, 0.07f);
    Seconds(0.1f);
    EXPECT_EQ(anim->currentState(), "stand");  // consumed: no second hurt
    // The last key is applied in full before the state is left, and it stays because stand has no
    // tracks to overwrite it.
    EXPECT_FLOAT_EQ(cat->transform().localPosition().x, 2.0f);
}

// The condition is a strict "greater than 0.5" and carries no `atEnd`, so it is taken on the next
// frame although stand, one second long, has barely begun.
TEST_F(AnimatorTest, ParameterConditionsTransition) {
    anim->SetFloat("speed", 0.4f);
    Frames(2);
    EXPECT_EQ(anim->currentState(), "stand");
    anim->SetFloat("speed", 0.6f);
    Frames(1);
    EXPECT_EQ(anim->currentState(), "walk");
}

// Nine calls leave two log entries. The warning goes by name: 'boom' is reported once although it
// is tried both as a trigger and as a bool.
TEST_F(AnimatorTest, UnknownNamesAreIgnoredWithOneWarningEach) {
    LogCapture log;
    anim->Play("walk");
    for (int i = 0; i < 3; ++i) {
        anim->Play("fly");
        anim->SetTrigger("boom");
        anim->SetBool("boom", true);
    }
    EXPECT_EQ(anim->currentState(), "walk");
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].type, LogType::Warning);
    EXPECT_NE(log.entries[0].message.find("'fly'"), std::string::npos);
    EXPECT_NE(log.entries[1].message.find("'boom'"), std::string::npos);
}

// Each pause lasts 30 frames, long enough to pass the event at 0.25 s if the clock ran. No frame
// runs between enabling the component and deactivating the cat, so the time stays at the single
// frame played at first.
TEST_F(AnimatorTest, StandsStillWhileDisabledOrInactive) {
    anim->Play("walk");
    Frames(1);
    anim->SetEnabled(false);
    Seconds(0.5f);
    EXPECT_NEAR(anim->stateTime(), 1 / 60.0f, 1e-5f);
    anim->SetEnabled(true);
    cat->SetActive(false);
    Seconds(0.5f);
    EXPECT_NEAR(anim->stateTime(), 1 / 60.0f, 1e-5f);
    EXPECT_EQ(probe->steps.size(), 1u);
}

TEST_F(AnimatorTest, ColourTracksGoThroughARegisteredBinding) {
    struct Tint : Component {
        Color color;
    };
    // The binding is registered for the whole process, so a static local adds it once even if the
    // test is repeated in one run.
    static bool once = [] {
        // The first function reads the colour and returns false when the object has no Tint. The
        // second uses the Tint without looking again, so it relies on the first having returned
        // true for that object.
        AnimBindings::AddColor({[](GameObject& go, Color& c) {
                                    auto* t = go.GetComponent<Tint>();
                                    if (t) c = t->color;
                                    return t != nullptr;
                                },
                                [](GameObject& go, Color c) { go.GetComponent<Tint>()->color = c; }});
        return true;
    }();
    (void)once;
    assets.Write("anim/fade.yaml", R"(
states:
  fade:
    loop: false
    tracks: [ { property: alpha, keys: [[0, 1], [1, 0]] } ]
)");
    auto* tint = hat->AddComponent<Tint>();
    tint->color = {1, 0, 0, 1};
    auto* a = hat->AddComponent<Animator>();
    a->controller = Resources::Load<AnimController>("anim/fade");
    Seconds(0.5f);
    // Half of a one-second fade from 1 to 0. The tolerance allows for one frame, which is worth
    // 1/60 of alpha.
    EXPECT_NEAR(tint->color.a, 0.5f, 0.02f);
    // The binding passes a whole Color, so an alpha track has to keep the other channels as it
    // found them.
    EXPECT_FLOAT_EQ(tint->color.r, 1.0f);
}

struct BadCase {
    const char* text;
    int line;
    const char* says;
};

class BadController : public EngineTest, public ::testing::WithParamInterface<BadCase> {};

// A controller that fails to load comes back empty, and an animator holding it must take Play and
// whole frames without entering a state. The first log entry is examined because the load comes
// before the calls on the animator.
TEST_P(BadController, LogsFileAndLineAndTheAnimatorStaysInert) {
    Resources::ClearCache();
    assets.Write("anim/bad.yaml", GetParam().text);
    LogCapture log;
    auto* go = GameObject::Create("npc");
    auto* a = go->AddComponent<Animator>();
    a->controller = Resources::Load<AnimController>("anim/bad");
    EXPECT_FALSE(a->controller);
    a->Play("stand");
    Frames(2);
    EXPECT_EQ(a->currentState(), "");
    ASSERT_FALSE(log.entries.empty());
    const std::string& msg = log.entries.front().message;
    EXPECT_EQ(log.entries.front().type, LogType::Error);
    EXPECT_NE(msg.find("bad.yaml:" + std::to_string(GetParam().line) + ":"), std::string::npos) << msg;
    EXPECT_NE(msg.find(GetParam().says), std::string::npos) << msg;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadController,
    ::testing::Values(BadCase{"states:\n  a:\n    transitions: [ { to: nowhere, atEnd: true } ]\n", 3,
                              "unknown state 'nowhere'"},
                      BadCase{"states:\n  a:\n    tracks:\n      - { property: wobble, keys: [[0, 1]] }\n", 4,
                              "unknown track property"},
                      BadCase{"states:\n  a: { fps: 8, frames: [x], lop: true }\n", 2, "unexpected key 'lop'"},
                      BadCase{"states:\n  a: [\n", 3, ""}));

}  // namespace
