// The elevator's panel: the door or the ride by where the cabin stands,
// the floor kept in the table, and the pad's and the keyboard's selection.
#include "game/puzzles/elevator_panel/elevator_panel.h"

#include "game/puzzles/puzzle_fixture.h"

using eng::KeyCode;
using eng::PadButton;

namespace {

// The buttons stand one unit apart with boxes 0.8 high, so their areas do not touch. running,
// openDoor and pressed lie outside panel, so they can stay shown once a press has hidden it.
constexpr const char* kPanelRoom = R"(
objects:
  - name: panel
    components:
      - sc48_elevatorControl:
          _button1: panel/h0
          _button2: panel/h1
          _button3: panel/h2
          _button4: pressed
          _running: running
          _openDoor: openDoor
    children:
      - { name: h0, active: false }
      - { name: h1, active: false }
      - { name: h2, active: false }
      - name: b0
        position: [0, 1, 0]
        components:
          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }
          - sc48_button: { _control: panel, _light: panel/b0/light, _count: 0 }
        children: [ { name: light, active: false } ]
      - name: b1
        position: [0, 0, 0]
        components:
          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }
          - sc48_button: { _control: panel, _light: panel/b1/light, _count: 1 }
        children: [ { name: light, active: false } ]
      - name: b2
        position: [0, -1, 0]
        components:
          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }
          - sc48_button: { _control: panel, _light: panel/b2/light, _count: 2 }
        children: [ { name: light, active: false } ]
  - { name: pressed, active: false }
  - { name: running, active: false }
  - { name: openDoor, active: false }
)";

class ElevatorPanelTest : public puzzles_test::PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        Manager();
        Open(kPanelRoom);
        Frames(1);
    }
    sc48_elevatorControl* panel() { return Comp<sc48_elevatorControl>("panel"); }
    // A press leaves its outcome shown and the panel hidden; without this an openDoor left from
    // one case would fail the next one that rides. Entry 181 is left alone, so a second press
    // starts from the floor the first one stored.
    void Reopen() {
        for (const char* o : {"running", "openDoor", "pressed"}) SetShown(o, false);
        SetShown("panel", true);
        Frames(1);
    }
    // Button 0 is at y 1, 1 at y 0 and 2 at y -1, so this must change along with the positions in
    // kPanelRoom.
    void Press(int button) { Click({0, 1.f - button}); }
};

// The stored floor is not the button's index: button 0 stands for entry 2, button 1 for 0 and
// button 2 for 1. With the cabin at 0, button 1 opens the door and leaves 0, while button 0 rides
// and stores 2.
TEST_F(ElevatorPanelTest, TheDoorOpensWhereTheCabinStandsElseItRides) {
    struct Case {
        int at;
        int button;
        bool rides;
        int after;
    } cases[] = {
        {0, 1, false, 0}, {0, 0, true, 2},  {0, 2, true, 1}, {2, 0, false, 2},
        {2, 1, true, 0},  {1, 2, false, 1}, {1, 0, true, 2},
    };
    for (const Case& c : cases) {
        Reopen();
        Entry(181) = c.at;
        Press(c.button);
        EXPECT_EQ(Shown("running"), c.rides) << c.at << " " << c.button;
        EXPECT_EQ(Shown("openDoor"), !c.rides) << c.at << " " << c.button;
        EXPECT_EQ(Entry(181), c.after);
        EXPECT_TRUE(Shown("pressed"));
        EXPECT_FALSE(Shown("panel")) << "the panel closes";
    }
}

TEST_F(ElevatorPanelTest, SentUpThenPressedAgainItOpens) {
    Press(0);
    EXPECT_TRUE(Shown("running"));
    Reopen();
    Press(0);
    EXPECT_TRUE(Shown("openDoor"));
    EXPECT_FALSE(Shown("running"));
    EXPECT_EQ(Entry(181), 2);
}

TEST_F(ElevatorPanelTest, TheHoverLightFollowsThePointer) {
    PointerAt({0, 0}, false, false);
    EXPECT_TRUE(Shown("panel/b1/light"));
    PointerAt({0, -1}, false, false);
    EXPECT_FALSE(Shown("panel/b1/light"));
    EXPECT_TRUE(Shown("panel/b2/light"));
}

// The waits bracket the lock: 0.15 s after the first step the held button has not moved on, at
// 0.25 s it has. The 0.5 s after that leaves time for more steps, so a _count still at 2 shows
// that the selection neither runs on nor wraps to 0.
TEST_F(ElevatorPanelTest, AHeldStickStepsOncePerLockAndStopsAtTheThird) {
    PlugPad();
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadDown, true);
    Frames(1);
    EXPECT_EQ(panel()->_count, 1);
    Wait(0.15f);
    EXPECT_EQ(panel()->_count, 1);
    Wait(0.1f);
    EXPECT_EQ(panel()->_count, 2);
    Wait(0.5f);
    EXPECT_EQ(panel()->_count, 2);
    EXPECT_TRUE(Shown("panel/h2"));
    EXPECT_FALSE(Shown("panel/h0"));
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadDown, false);
    Wait(0.25f);  // the last step's lock
    PadTap(PadButton::South);
    EXPECT_TRUE(Shown("running"));
    EXPECT_EQ(Entry(181), 1);
}

// The selection goes 0, 1, 0, and the second Up at the top must leave it at 0.
TEST_F(ElevatorPanelTest, TheKeyboardChoosesAndPresses) {
    KeyStep(KeyCode::DownArrow);
    KeyStep(KeyCode::UpArrow);
    KeyStep(KeyCode::UpArrow);
    EXPECT_EQ(panel()->_count, 0);
    EXPECT_TRUE(Shown("panel/h0"));
    KeyTap(KeyCode::Return);
    EXPECT_EQ(Entry(181), 2);
    EXPECT_TRUE(Shown("running"));
}

}  // namespace
