// Animation components (states, triggers, idle variations, the flip-book,
// animation-event operations) and the game-state setters.
#include <set>

#include "components_fixture.h"
#include "engine/anim/animator.h"
#include "engine/objects/resources.h"
#include "game/components/animation_state.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

// Controller shared by the rooms in these tests. An untouched animator is expected in idle, and
// the anyState entry lets hit lead to hurt from whichever state is playing. calls and ends do not
// loop, so their events come once per play. Each event names a method, which useInAnimation on the
// same object carries out.
constexpr const char* kAnim = R"(
parameters:
  - { name: hit, type: trigger }
anyState:
  - { to: hurt, trigger: hit }
states:
  idle: { length: 1 }
  jump: { length: 1 }
  hurt: { length: 1 }
  a1: { length: 1 }
  a3: { length: 1 }
  calls:
    loop: false
    length: 1
    events:
      - { time: 0.1, method: _showObject }
      - { time: 0.2, method: _hideObject }
      - { time: 0.3, method: _showObject2 }
      - { time: 0.4, method: _SetActive }
  ends:
    loop: false
    length: 1
    events: [ { time: 0.1, method: _destroy } ]
)";

class AnimationStateTest : public ComponentTest {
public:
    // The cache is cleared so that anim/actor comes from the file written here and not from a
    // controller an earlier test loaded.
    void SetUp() override {
        ComponentTest::SetUp();
        Resources::ClearCache();
        assets.Write("anim/actor.yaml", kAnim);
    }
    // Neither the object nor its Animator is checked for null, so the path must name an object
    // that has one. Inactive objects are found too.
    static std::string State(const std::string& path) { return Comp<Animator>(path)->currentState(); }
};

// "actor" has an animator; "carrier" holds the component and starts inactive.
std::string ActorRoom(const std::string& component, bool carrierActive = false) {
    // The component text lands behind a list dash at six spaces, so a caller that wants two
    // components adds a newline, six spaces and a dash itself. carrier has its own Animator for
    // components that act without a target, while statue has none, for the case where the target
    // cannot play anything.
    return std::string(
               "objects:\n  - name: actor\n    components: [ { Animator: { controller: anim/actor } } ]\n"
               "  - name: statue\n  - name: carrier\n    active: ") +
           (carrierActive ? "true" : "false") +
           "\n    components:\n      - Animator: { controller: anim/actor }\n      - " + component + "\n";
}

// Each row opens a fresh room, enables the carrier, disables it again if asked, and reads the
// state of the watched animator one frame later.
TEST_F(AnimationStateTest, StatesAndTriggersOnEnableStartAndDisable) {
    struct Case {
        const char* component;
        bool disable;
        const char* watched;
        const char* expected;
        // Value of table entry 80 before the enabling; it matters to the OnEn_GMchangeAnima rows,
        // which compare it with _iNum.
        int entry;
    };
    // In the last three rows an entry of 2 equals _iNum 2 and plays jump, while 3 does not and
    // leaves idle. With _greatEqualLess 1 the test becomes greater than, so 3 passes.
    const Case cases[] = {
        {"OnEn_changeAnimation: { _gameObject: actor, _animation: jump }", false, "actor", "jump", 0},
        {"OnEn_changeAnimation: { _animation: jump }", false, "carrier", "jump", 0},
        {"OnEn_changeAnimation: { _gameObject: statue, _animation: jump }", false, "actor", "idle", 0},  // no animator
        {"OnEn_changeAnimation: { _gameObject: actor, _animation: nowhere }", false, "actor", "idle", 0},
        {"OnDis_changeAnimation: { _gameObject: actor, _animation: jump }", false, "actor", "idle", 0},
        {"OnDis_changeAnimation: { _gameObject: actor, _animation: jump }", true, "actor", "jump", 0},
        {"OnDis_changeAnimation: { _animation: jump }", true, "actor", "idle", 0},  // no target
        {"OnEn_animaTrigger: { _ob: actor, _anima: hit }", false, "actor", "hurt", 0},
        {"OnEn_GMchangeAnima: { _gameObject: actor, _animation: jump, _i: 80, _iNum: 2 }", false, "actor", "jump", 2},
        {"OnEn_GMchangeAnima: { _gameObject: actor, _animation: jump, _i: 80, _iNum: 2 }", false, "actor", "idle", 3},
        {"OnEn_GMchangeAnima: { _gameObject: actor, _animation: jump, _i: 80, _iNum: 2, _greatEqualLess: 1 }", false,
         "actor", "jump", 3},
    };
    Manager();
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The table outlives the rooms, so the entry is set afresh for each row, and before the
        // enabling that reads it.
        Entry(80) = c.entry;
        Open(ActorRoom(c.component));
        // The room runs a frame with the carrier still inactive, so a change of state can be put
        // down to the enabling or disabling below.
        Frames(1);
        SetShown("carrier", true);
        if (c.disable) SetShown("carrier", false);
        // Gives the animator a frame in which to act on a trigger before its state is read.
        Frames(1);
        EXPECT_EQ(State(c.watched), c.expected);
    }
}

TEST_F(AnimationStateTest, ChangeAnimationOperationPlaysForAnimationEvents) {
    Open(ActorRoom("OnEn_changeAnimation: { _gameObject: actor, _animation: jump }", true));
    // The carrier is active from the start, so its enabling may already have played jump. Going
    // back to idle makes the call below the sole cause of the final state.
    Comp<Animator>("actor")->Play("idle");
    // The operation is reached by its name with no arguments, as an animation event reaches it;
    // the result tells that the name was found.
    EXPECT_TRUE(Comp<OnEn_changeAnimation>("carrier")->CallMethod("_action", {}));
    EXPECT_EQ(State("actor"), "jump");
}

TEST_F(AnimationStateTest, IdleVariationsDrawBelowTheRangeAndSkipEmptyNames) {
    Open(
        ActorRoom("randomAnima: { _object: actor, _anima1: a1, _anima3: a3, _randomA: 0.05, _randomB: 0.1, "
                  "_animaTime1: 0.05, _animaTime3: 0.05, _anima: -1 }",
                  true));
    auto* r = Comp<randomAnima>("carrier");
    // The room gives no _range, so 4 is the component's own value. It is an exclusive upper bound,
    // which leaves the draws 1, 2 and 3.
    EXPECT_EQ(r->_range, 4);
    std::set<int> draws;
    std::set<std::string> states;
    // 600 frames are ten seconds. With waits of at most 0.1 s between short animations, that holds
    // enough draws for each of the three numbers to turn up.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        // The room sets _anima to -1, a number no draw gives, so the frames before the first draw
        // are left out.
        if (r->_anima != -1) draws.insert(r->_anima);
        states.insert(State("actor"));
    }
    // 2 is drawn like the others although _anima2 has no name; the set of states below shows that
    // such a draw plays nothing.
    EXPECT_EQ(draws, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(states, (std::set<std::string>{"idle", "a1", "a3"}));
}

TEST_F(AnimationStateTest, IdleVariationsWithNoNameOnlyWait) {
    // Both waits are 0.05 s, so one second holds many rounds, and with no names given none of them
    // may move the actor out of idle. The _range of 1 from the room must also stay, not turn into
    // the 4 seen without one.
    Open(ActorRoom("randomAnima: { _object: actor, _range: 1, _randomA: 0.05, _randomB: 0.05 }", true));
    Wait(1);
    EXPECT_EQ(Comp<randomAnima>("carrier")->_range, 1);
    EXPECT_EQ(State("actor"), "idle");
}

TEST_F(AnimationStateTest, AlternatingAndRandomStatesFollowTheirWaits) {
    // Equal bounds make the random waits fixed, which is what allows an exact sequence to be
    // expected.
    Open(
        ActorRoom("randomTimeAnima: { _object: actor, _anima: a1, _anima2: a3, _randomA: 0.2, _randomB: 0.2 }\n"
                  "      - randomChangeAnima: { _anima: jump, _a: 0.3, _b: 0.3 }",
                  true));
    std::vector<std::string> seen;
    // 70 frames are about 1.17 s. Changes every 0.2 s fall at 0.2, 0.4, 0.6, 0.8 and 1.0 s, giving
    // five after idle, and the sixth at 1.2 s stays outside the loop.
    for (int i = 0; i < 70; ++i) {
        Frames(1);
        if (seen.empty() || seen.back() != State("actor")) seen.push_back(State("actor"));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"idle", "a1", "a3", "a1", "a3", "a1"}));
    // randomChangeAnima names no object and so plays on the carrier's own Animator, leaving the
    // actor's sequence alone.
    EXPECT_EQ(State("carrier"), "jump");
}

TEST_F(AnimationStateTest, FlipBookRunsTenIntervalsThenHidesItsObject) {
    struct Case {
        int frames;  // _0 to _{frames-1} set
        bool active;
    };
    // Fewer frames than intervals, a single frame, more frames than are reached, and a book that
    // is to stay shown at the end.
    for (Case c : {Case{4, true}, Case{1, true}, Case{11, true}, Case{4, false}}) {
        SCOPED_TRACE(::testing::Message() << c.frames << " frames, _active " << c.active);
        // The brace stays open here; the loop adds the frame fields and the call to Open closes
        // it.
        std::string fields = "OnEn_gif: { _time: 0.1, _active: " + std::string(c.active ? "true" : "false");
        std::string children = "    children:\n";
        for (int k = 0; k < c.frames; ++k) {
            fields += ", _" + std::to_string(k) + ": book/f" + std::to_string(k);
            // Odd frames start inactive and even ones active, so with four frames f0 and f2 are
            // both on beforehand. Enabling must therefore hide the others as well as show the
            // right one.
            children += "      - { name: f" + std::to_string(k) + (k % 2 ? ", active: false" : "") + " }\n";
        }
        Open("objects:\n  - name: book\n    active: false\n    components:\n      - " + fields + " }\n" + children);
        // Gives the index of the one frame that is on, or -1 for none. It reads each child's own
        // flag, so a hidden book does not change the answer.
        auto shownFrame = [&] {
            int shown = -1;
            for (int k = 0; k < c.frames; ++k)
                if (Shown("book/f" + std::to_string(k))) {
                    EXPECT_EQ(shown, -1) << "two frames shown";
                    shown = k;
                }
            return shown;
        };
        SetShown("book", true);
        const int last = c.frames - 1;
        EXPECT_EQ(shownFrame(), std::min(1, last));  // frame 1 replaces frame 0 at once
        // Frame k comes after k - 1 intervals. With four frames the index stops at 3 from k = 3
        // on, and the run goes on counting intervals with the last frame shown.
        for (int k = 2; k <= 9; ++k) {
            Wait(0.1f);
            EXPECT_EQ(shownFrame(), std::min(k, last)) << "after " << (k - 1) << " intervals";
        }
        Wait(0.1f);  // nine intervals
        EXPECT_TRUE(Shown("book"));
        // The tenth interval ends the run: with _active true the book hides, with false it stays
        // shown.
        Wait(0.1f);
        EXPECT_EQ(Shown("book"), !c.active);
    }
}

TEST_F(AnimationStateTest, AnimationEventsCallTheOperations) {
    Open(R"(
objects:
  - { name: a, active: false }
  - { name: b, active: false }
  - name: c
  - name: puppet
    components:
      - Animator: { controller: anim/actor }
      - useInAnimation: { _gameObject: a, _gameObject2: b, _hidegameObject: c }
)");
    Comp<Animator>("puppet")->Play("calls");
    std::vector<std::string> seen;
    // 40 frames are about 0.67 s, past the last event at 0.4 s and still within the one second of
    // the state.
    for (int i = 0; i < 40; ++i) {
        Frames(1);
        // One letter per shown object, so each event appears as a single change of the string.
        std::string s = std::string(Shown("a") ? "a" : "") + (Shown("b") ? "b" : "") + (Shown("c") ? "c" : "") +
                        (Shown("puppet") ? "p" : "");
        if (seen.empty() || seen.back() != s) seen.push_back(s);
    }
    // From cp, _showObject turns a on at 0.1 s, _hideObject turns c off at 0.2 s, _showObject2
    // turns b on at 0.3 s, and _SetActive turns the puppet itself off at 0.4 s.
    EXPECT_EQ(seen, (std::vector<std::string>{"cp", "acp", "ap", "abp", "ab"}));

    // _SetActive left the puppet inactive, so it has to be shown again before its animator can run
    // the next state up to its event.
    SetShown("puppet", true);
    Comp<Animator>("puppet")->Play("ends");
    Wait(0.2f);
    EXPECT_EQ(Obj("puppet"), nullptr);  // destroyed
}

// ---- game state -------------------------------------------------------------

std::string SetterRoom(const std::string& component) {
    // The carrier starts inactive so that the test chooses the moment of enabling and can set the
    // table first.
    return "objects:\n  - name: carrier\n    active: false\n    components:\n      - " + component + "\n";
}

TEST_F(AnimationStateTest, SettersWriteOnEnableAndDisable) {
    struct Case {
        const char* component;
        int start;
        int afterEnable, afterDisable;
    };
    // The sign of _greatEqualLess picks the write: 0 sets 5, a positive one gives 1 + 5 = 6, and a
    // negative one, whatever its size, gives 1 - 5 = -4. _ifGreatEqualLess -1 asks for less than,
    // so 1 < 3 passes and 1 - 2 = -1 is written. Index 251 lies outside the table and must leave
    // entry 90 alone.
    const Case cases[] = {
        {"OnEn_changeGM: { _i1: 90, _i1Num: 5 }", 1, 5, 5},
        {"OnEn_changeGM: { _i1: 90, _i1Num: 5, _greatEqualLess: 1 }", 1, 6, 6},
        {"OnEn_changeGM: { _i1: 90, _i1Num: 5, _greatEqualLess: -3, _OnDisChangeBack: true }", 1, -4, 1},
        {"OnDis_changeGM: { _i1: 90, _i1Num: 5 }", 1, 1, 5},
        {"OnEn_ifGM_changeGM: { _if1: 90, _if1Num: 2, _i1: 91, _i1Num: 7 }", 1, 1, 1},  // fails: no write
        {"OnEn_ifGM_changeGM: { _if1: 90, _if1Num: 1, _i1: 90, _i1Num: 1, _greatEqualLess: 1 }", 1, 2, 2},  // once
        {"OnEn_ifGM_changeGM: { _if1: 90, _if1Num: 1, _ifGreatEqualLess: 1, _i1: 90, _i1Num: 1 }", 1, 1, 1},
        {"OnEn_ifGM_changeGM: { _if1: 90, _if1Num: 3, _ifGreatEqualLess: -1, _i1: 90, _i1Num: 2, _greatEqualLess: -1 }",
         1, -1, -1},
        {"OnEn_randomChangeGM: { _GM: 90, _GMNumA: 4, _GMNumB: 5 }", 1, 4, 4},
        {"OnEn_randomChangeGM: { _GM: 90, _GMNumA: 4, _GMNumB: 4 }", 1, 4, 4},
        {"OnEn_changeGM: { _i1: 251, _i1Num: 5, _OnDisChangeBack: true }", 1, 1, 1},
    };
    Manager();
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Entry(90) = c.start;
        Open(SetterRoom(c.component));
        SetShown("carrier", true);
        EXPECT_EQ(Entry(90), c.afterEnable);
        SetShown("carrier", false);
        EXPECT_EQ(Entry(90), c.afterDisable);
    }
    // Entry 91 is the target of the row whose condition fails, so it must still hold its starting
    // zero.
    EXPECT_EQ(Entry(91), 0);
}

TEST_F(AnimationStateTest, RestoreBringsBackTheValueFromBeforeTheEnabling) {
    Manager();
    Entry(95) = 10;
    Open(SetterRoom("OnEn_changeGM: { _i1: 95, _i1Num: 2, _greatEqualLess: 1, _OnDisChangeBack: true }"));
    SetShown("carrier", true);
    EXPECT_EQ(Entry(95), 12);
    Entry(95) = 40;  // another component wrote meanwhile
    SetShown("carrier", false);
    // The stored value itself comes back. Taking the added 2 off again would give 38 here.
    EXPECT_EQ(Entry(95), 10);

    Entry(95) = 3;  // enabling again remembers the value of that moment
    SetShown("carrier", true);
    // The remembered value is the one from before the write: the entry went from 3 to 5 on
    // enabling, and _originalGm holds 3.
    EXPECT_EQ(Comp<OnEn_changeGM>("carrier")->_originalGm, 3);
    SetShown("carrier", false);
    EXPECT_EQ(Entry(95), 3);
}

TEST_F(AnimationStateTest, RandomWriteExcludesTheUpperBound) {
    Manager();
    Open(SetterRoom("OnEn_randomChangeGM: { _GM: 99, _GMNumA: 0, _GMNumB: 3 }"));
    std::set<int> written;
    // With three possible values, 200 draws make a missing one practically impossible, and a 3
    // would show that the upper bound was included.
    for (int i = 0; i < 200; ++i) {
        SetShown("carrier", true);
        written.insert(Entry(99));
        SetShown("carrier", false);
    }
    EXPECT_EQ(written, (std::set<int>{0, 1, 2}));
}

// Manager() is not called here, so gameManager::Ins() has no booted manager to offer and the
// components have to do nothing on both enabling and disabling.
TEST_F(AnimationStateTest, WithoutAManagerNothingIsWrittenOrPlayed) {
    for (const char* c : {"OnEn_changeGM: { _i1: 1, _i1Num: 5, _OnDisChangeBack: true }", "OnDis_changeGM: { _i1: 1 }",
                          "OnEn_ifGM_changeGM: { _i1: 1, _i1Num: 3 }", "OnEn_randomChangeGM: { _GM: 1, _GMNumB: 9 }"}) {
        SCOPED_TRACE(c);
        Open(SetterRoom(c));
        SetShown("carrier", true);
        SetShown("carrier", false);
    }
    // No index report may appear either: the setters must stop before they reach for a table
    // entry.
    EXPECT_FALSE(log.Contains("越界"));
    Open(ActorRoom("OnEn_GMchangeAnima: { _gameObject: actor, _animation: jump }"));
    SetShown("carrier", true);
    Frames(1);
    EXPECT_EQ(State("actor"), "idle");
}

}  // namespace
