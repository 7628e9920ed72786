// The claw machine in a small room: knob drags and stops, the attempt's
// count and trophies, failure and retry with the claw back at rest, a press
// during an attempt, and the pad's knob moves.
#include <cmath>

#include "engine/input/input_feed.h"
#include "engine/physics/collider2d.h"
#include "game/components/components_fixture.h"
#include "game/puzzles/claw_machine/claw_machine.h"

using components_test::ComponentTest;
using eng::Vec2;

namespace {

// Three knobs whose parents sit at x 13, so local -1.4 .. 1.4 are the stops
// 11.6 .. 14.4; three arms of three hand segments each; the jar's lids.
std::string Room() {
    std::string s = R"(
objects:
  - name: view
    children:
      - name: machine
        position: [4, 0, 0]
        components:
          - BoxCollider2D: { size: [2, 2] }
          - AudioSource: { playOnAwake: false, loop: true }
          - _016_controler:
              _point1: view/sliders/1/knob
              _point2: view/sliders/2/knob
              _point3: view/sliders/3/knob
              _arm1: view/arm1
              _arm2: view/arm2
              _arm3: view/arm3
              _hand1_1: view/arm1/h1
              _hand1_2: view/arm1/h2
              _hand1_3: view/arm1/h3
              _hand2_1: view/arm2/h1
              _hand2_2: view/arm2/h2
              _hand2_3: view/arm2/h3
              _hand3_1: view/arm3/h1
              _hand3_2: view/arm3/h2
              _hand3_3: view/arm3/h3
              _lid1: view/lid1
              _lid2: view/lid2
              _save: view/save
              _x: view/x
        children:
          - name: click
            components:
              - AudioSource: { playOnAwake: false }
      - name: lid1
      - { name: lid2, active: false }
      - { name: save, active: false }
      - { name: x, active: false }
      - name: sliders
        children:
)";
    // Knob i hangs under a parent at y -i, so the three start at world x 13 - 1.4 = 11.6, the left
    // stop, one unit apart in y. With colliders 0.3 high, a press on one knob does not reach
    // another.
    for (int i = 1; i <= 3; ++i)
        s += "          - name: \"" + std::to_string(i) + "\"\n            position: [13, " + std::to_string(-i) +
             ", 0]\n            children:\n              - name: knob\n                position: [-1.4, 0, 0]\n"
             "                components:\n                  - BoxCollider2D: { size: [0.3, 0.3] }\n"
             "                  - _016_pointDrag: {}\n                children:\n"
             "                  - { name: mark, active: false }\n";
    // The arms stand at x -3, -2 and -1, and their hand segments rest at 10, 20 and 30 degrees.
    // These rests are not zero and differ, so a claw put back to zero rotation, or with its
    // segments mixed up, would fail the rest check further down.
    for (int a = 1; a <= 3; ++a) {
        s += "      - name: arm" + std::to_string(a) + "\n        position: [" + std::to_string(-4 + a) +
             ", 2, 0]\n        children:\n";
        for (int h = 1; h <= 3; ++h)
            s += "          - { name: h" + std::to_string(h) + ", position: [0, " + std::to_string(-h) +
                 ", 0], rotation: " + std::to_string(10 * h) + " }\n";
    }
    return s;
}

class ClawMachineTest : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
        Open(Room());
        Frames(1);
    }
    static eng::GameObject* Knob(int n) { return Obj("view/sliders/" + std::to_string(n) + "/knob"); }
    // Writes world x straight to the transforms, keeping y and z, so no drag and no snapping takes
    // place. That lets a test leave a knob between two stops, such as at 13.0.
    static void SetKnobs(float x1, float x2, float x3) {
        const float xs[] = {x1, x2, x3};
        for (int n = 1; n <= 3; ++n) {
            eng::Vec3 p = Knob(n)->transform().position();
            Knob(n)->transform().SetPosition({xs[n - 1], p.y, p.z});
        }
    }
    _016_controler* Machine() { return Comp<_016_controler>("view/machine"); }
    // Presses the machine and plays until the attempt is over.
    void Attempt() {
        Click({4, 0});
        Wait(12);
    }
    bool Trophy(int i) { return gm()->_achievement[static_cast<size_t>(i)]; }
};

TEST_F(ClawMachineTest, KnobsStopAtTheEndsAndRestOnTheNearestStop) {
    struct Case {
        float release, rests;
    };
    // Stops lie 0.4 apart from 11.6 to 14.4. 13.05 is 0.15 from 13.2 and 0.25 from 12.8, so it
    // goes up; 13.0 is 0.2 from both and so stays.
    const Case cases[] = {
        {13.05f, 13.2f}, {12.85f, 12.8f}, {13.0f, 13.0f},  // a boundary keeps the knob where it is
        {11.61f, 11.6f}, {14.3f, 14.4f},
    };
    for (const Case& c : cases) EXPECT_NEAR(claw_machine::SnapToStop(c.release), c.rests, 1e-4) << c.release;
    // Dragged past either end, the knob stops there.
    eng::Vec3 p = Knob(1)->transform().position();
    Press({p.x, p.y});
    PointerAt({20, p.y}, false, false);
    EXPECT_NEAR(Knob(1)->transform().position().x, 14.4f, 1e-4);
    PointerAt({3, p.y}, false, false);
    EXPECT_NEAR(Knob(1)->transform().position().x, 11.6f, 1e-4);
    // Back inside the range the knob is let go at 13.05 and snaps to 13.2, the same result as
    // SnapToStop gives in the table above.
    PointerAt({13.05f, p.y}, false, false);
    Release({13.05f, p.y});
    EXPECT_NEAR(Knob(1)->transform().position().x, 13.2f, 1e-4);
    EXPECT_NEAR(Knob(1)->transform().position().y, p.y, 1e-5) << "only x follows the pointer";
}

TEST_F(ClawMachineTest, TheTrophiesGoByTheAttemptThatLiftsTheLid) {
    struct Case {
        int before;
        bool first, withinFive;
    };
    // The count kept before the attempt decides the trophies, since the attempt itself adds one: 4
    // before makes this the fifth and still earns the second trophy, 5 before makes it the sixth
    // and does not.
    const Case cases[] = {{0, true, true}, {1, false, true}, {4, false, true}, {5, false, false}, {12, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The trophies and the count outlast a room, so both are set by hand before it is opened
        // again; otherwise a trophy won in one case would show up in the next. The new room also
        // brings back the close-up that the last win closed.
        gm()->_achievement.assign(gm()->_achievement.size(), false);
        Entry(231) = c.before;
        Open(Room());
        Frames(1);
        SetKnobs(13.2f, 14.4f, 13.2f);
        Attempt();
        EXPECT_EQ(Entry(231), c.before + 1);
        EXPECT_FALSE(Shown("view/lid1"));
        // Shown goes by the object's own flag: lid2 and save count as shown here although their
        // parent, view, has been closed.
        EXPECT_TRUE(Shown("view/lid2"));
        EXPECT_TRUE(Shown("view/save"));
        EXPECT_FALSE(Shown("view")) << "the close-up closes once the lid is off";
        EXPECT_EQ(Trophy(3), c.first);
        EXPECT_EQ(Trophy(4), c.withinFive);
    }
}

TEST_F(ClawMachineTest, AFailedAttemptLeavesTheClawExactlyAtRestForTheNextTry) {
    eng::Quat rest[3][3];
    for (int a = 0; a < 3; ++a)
        for (int h = 0; h < 3; ++h)
            rest[a][h] = Obj("view/arm" + std::to_string(a + 1) + "/h" + std::to_string(h + 1))->transform().rotation();
    SetKnobs(13.2f, 14.4f, 13.0f);  // knob 3 on a boundary, not a stop
    Click({4, 0});
    Wait(0.3f);
    EXPECT_FALSE(Knob(1)->GetComponent<eng::Collider2D>()->enabled()) << "no drags while the claw moves";
    Click({4, 0});  // ignored: an attempt is running
    Wait(1);
    EXPECT_NE(Obj("view/arm1")->transform().localRotation().z, 0.0f) << "the arm swings";
    // With the 0.3 and 1 second before it this makes 12.3 seconds, past the end of the attempt. A
    // count of 1 then proves that the second press did not start or queue another one.
    Wait(11);
    EXPECT_EQ(Entry(231), 1);
    EXPECT_TRUE(Shown("view/x"));
    EXPECT_TRUE(Shown("view/lid1"));
    EXPECT_TRUE(Knob(1)->GetComponent<eng::Collider2D>()->enabled());
    // The first round checks the claw after the attempt above, the second after one more failure
    // from the same knobs. The attempt that ends each round brings the count to 3, so the win
    // below is the fourth try: too late for trophy 3, in time for trophy 4.
    for (int round = 0; round < 2; ++round) {
        for (int a = 0; a < 3; ++a) {
            EXPECT_EQ(Obj("view/arm" + std::to_string(a + 1))->transform().rotation().z, 0.0f);
            for (int h = 0; h < 3; ++h) {
                eng::Quat q =
                    Obj("view/arm" + std::to_string(a + 1) + "/h" + std::to_string(h + 1))->transform().rotation();
                EXPECT_NEAR(q.z, rest[a][h].z, 1e-6);
                EXPECT_NEAR(q.w, rest[a][h].w, 1e-6);
            }
        }
        Attempt();  // and again: nothing drifts
    }
    EXPECT_EQ(Entry(231), 3);
    SetKnobs(13.2f, 14.4f, 13.2f);
    Attempt();
    EXPECT_TRUE(Shown("view/save"));
    EXPECT_FALSE(Trophy(3));
    EXPECT_TRUE(Trophy(4));
}

TEST_F(ClawMachineTest, ThePadMovesTheChosenKnobOneStopAtATimeWithinItsRange) {
    eng::InputFeed::PadConnect(1, "Xbox Wireless Controller");
    gm()->_ControlType = 1;
    auto localX = [](int n) { return Knob(n)->transform().localPosition().x; };
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 1);
    Wait(0.1f);
    EXPECT_NEAR(localX(1), -1.0f, 1e-4) << "one stop at once";
    EXPECT_TRUE(Shown("view/sliders/1/knob/mark"));
    // Six stops remain from -1.0 to 1.4, 1.2 seconds' worth, so the stick pushes against the end
    // for well over a second and the knob must not leave its range.
    Wait(3);  // held: a stop every 0.2 s up to the far end
    EXPECT_NEAR(localX(1), 1.4f, 1e-4);
    EXPECT_NEAR(Knob(1)->transform().position().x, 14.4f, 1e-4);
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, -1);
    Wait(3);
    EXPECT_NEAR(localX(1), -1.4f, 1e-4);
    // The stick rests longer than the 0.2 second repeat, so the push down that follows is not
    // taken for part of the hold. Three frames are then short enough for a single step to knob 2.
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    Wait(0.3f);
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, -1);  // down: the next knob
    Frames(3);
    eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, 0);
    Wait(0.3f);
    EXPECT_EQ(Machine()->_ChoseButton, 2);
    EXPECT_TRUE(Shown("view/sliders/2/knob/mark"));
    EXPECT_FALSE(Shown("view/sliders/1/knob/mark"));
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Frames(2);
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
    Wait(12);
    EXPECT_EQ(Entry(231), 1) << "A presses the machine";
}

// The drawn sticks: one lengthens as its aim moves right of where it began,
// the other by its aim's turn; neither follows an aim at x 8 or beyond.
TEST_F(ClawMachineTest, SticksFollowTheirAimsLeftOfEight) {
    Open(R"(
objects:
  - { name: aim, position: [2, 0, 0] }
  - { name: far, position: [9, 0, 0] }
  - name: stick
    components:
      - _016_armStick: { _aim: aim }
  - name: stick2
    components:
      - _016_armStick2: { _aim: aim }
  - name: stuck
    components:
      - _016_armStick2: { _aim: far }
)");
    Frames(1);
    // The aim moves 0.5 to the right, so the first stick grows from 1 to 1.5. The second goes by
    // the turn: z -0.2 adds 0.66, which is 3.3 times its size. The far aim turns just as much, but
    // at x 9 it leaves its stick at length 1.
    Obj("aim")->transform().SetPosition({2.5f, 0, 0});
    Obj("aim")->transform().SetLocalRotation(claw_machine::WithZ(eng::Quat::Identity(), -0.2f));
    Obj("far")->transform().SetLocalRotation(claw_machine::WithZ(eng::Quat::Identity(), -0.2f));
    Wait(0.1f);
    EXPECT_NEAR(Obj("stick")->transform().localScale().y, 1.5f, 1e-4);
    EXPECT_NEAR(Obj("stick2")->transform().localScale().y, 1.66f, 1e-4);
    EXPECT_NEAR(Obj("stuck")->transform().localScale().y, 1.0f, 1e-4);
    EXPECT_NEAR(Obj("stick")->transform().localScale().x, 1.0f, 1e-6) << "only the length";
}

}  // namespace
