// The toy cabinet's number wheels and the control room's keypad: turning
// and wrapping, wrong and right answers, the pad's and the keyboard's ways.
#include "game/puzzles/coded_locks/coded_locks.h"

#include "engine/render/renderer.h"
#include "game/puzzles/puzzle_fixture.h"

using eng::KeyCode;
using eng::PadButton;
using eng::Vec2;

namespace {

std::string WheelsRoom() {
    std::string wheels;
    // Each row sits 0.9 below the one before: y 1.8, 0.9 and 0. Turn works out its click points
    // from the same numbers, and the place markers use them too, so they must change together.
    for (int w = 0; w < 3; ++w) {
        const std::string y = std::to_string(1.8 - 0.9 * w);
        wheels += "      - name: wheel" + std::to_string(w) + "\n        position: [0, " + y +
                  ", 0]\n        children:\n"
                  "          - { name: \"1\", components: [ { SpriteRenderer: {} } ] }\n"
                  "          - { name: \"2\", components: [ { SpriteRenderer: {} } ] }\n"
                  "          - { name: \"3\", components: [ { SpriteRenderer: {} } ] }\n";
        // Arrow buttons: left turns down, right turns up.
        wheels += "      - name: down" + std::to_string(w) + "\n        position: [-3, " + y +
                  ", 0]\n        components:\n          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }\n"
                  "          - sc43_button: { _num: " +
                  std::to_string(w) + ", _LOrR: true, _manager: lock }\n";
        wheels += "      - name: up" + std::to_string(w) + "\n        position: [3, " + y +
                  ", 0]\n        components:\n          - BoxCollider2D: { size: [0.8, 0.8], isTrigger: true }\n"
                  "          - sc43_button: { _num: " +
                  std::to_string(w) + ", _LOrR: false, _manager: lock }\n";
        wheels += "      - { name: place" + std::to_string(w) + ", position: [-2, " + y + ", 0] }\n";
    }
    // PictureList is asked for nine pictures, one for each digit from 0 to 8, so a wheel has no 9
    // and wraps after 8.
    return R"(
objects:
  - name: lock
    components:
      - sc43_codedLock:
          _3num: [lock/wheel0, lock/wheel1, lock/wheel2]
          _numPic: )" +
           puzzles_test::PuzzleTest::PictureList(9) + R"(
          _handleChoose: lock/marker
          _handleChoosePosition: [lock/place0, lock/place1, lock/place2]
          _button_A: lock/confirm
          _wrong: lock/wrong
          _correct: lock/correct
    children:
)" + wheels +
           R"(      - name: marker
      - name: confirm
        position: [0, -2, 0]
        components:
          - BoxCollider2D: { size: [1, 1], isTrigger: true }
          - sc43_buttonA: { _manager: lock }
      - { name: wrong, active: false }
      - { name: correct, active: false }
      - { name: tips_X }
      - name: highlight
        position: [0, 1.8, 0]
        components:
          - sc43_HandleChoose: { _password1: lock/highlight/h1, _password2: lock/highlight/h2, _password3: lock/highlight/h3, _lowest: 0.06, _highest: 1.8 }
        children:
          - { name: h1 }
          - { name: h2, active: false }
          - { name: h3, active: false }
)";
}

class WheelLockTest : public puzzles_test::PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        // The pictures are written first because the room refers to them, and the last frame lets
        // the lock set its wheels before a test reads them.
        WritePictures(9);
        Manager();
        Open(WheelsRoom());
        Frames(1);
    }
    sc43_codedLock* lock() { return Comp<sc43_codedLock>("lock"); }
    // The digit wheel `w` shows in its place "1", "2" or "3".
    int Shows(int w, const char* place) {
        // The digit is read back from the picture: its index in _numPic is the number shown. A
        // sprite that matches none gives -1, which no expected digit equals, so a missing picture
        // fails the check.
        auto* r = Sprite("lock/wheel" + std::to_string(w) + "/" + place);
        for (size_t d = 0; d < lock()->_numPic.size(); ++d)
            if (r->sprite.value() == lock()->_numPic[d]) return static_cast<int>(d);
        return -1;
    }
    void Turn(int w, int times) {
        // The sign picks the arrow and the size gives the number of clicks: Turn(1, -2) clicks
        // twice at x -3, y 0.9. Zero clicks nothing.
        for (int i = 0; i < std::abs(times); ++i) Click({times < 0 ? -3.f : 3.f, 1.8f - 0.9f * w});
    }
    void Confirm() { Click({0, -2}); }
    void SetCode(int a, int b, int c) {
        // The clicks add to what the wheels show, so the result is the code a, b, c only when all
        // three start on 0.
        Turn(0, a);
        Turn(1, b);
        Turn(2, c);
    }
};

TEST_F(WheelLockTest, WheelsStartOnZeroAndWrapBothWays) {
    // The neighbours go round nine digits, so with 8 in the middle there is 7 above and 0 below.
    // Nine turns either way come back to 0, and one turn down from 0 gives 8.
    struct Case {
        int turns;
        int above, shown, below;
    } cases[] = {
        {0, 8, 0, 1}, {-1, 7, 8, 0}, {1, 0, 1, 2}, {8, 7, 8, 0}, {9, 8, 0, 1}, {-9, 8, 0, 1},
    };
    for (const Case& c : cases) {
        // Hiding and showing the lock puts the wheels back on 0, so each case counts its turns
        // from there without a new room.
        SetShown("lock", false);
        SetShown("lock", true);
        Frames(1);
        Turn(1, c.turns);
        EXPECT_EQ(Shows(1, "1"), c.above) << c.turns;
        EXPECT_EQ(Shows(1, "2"), c.shown) << c.turns;
        EXPECT_EQ(Shows(1, "3"), c.below) << c.turns;
        EXPECT_EQ(lock()->_countX[1], c.shown) << c.turns;
        EXPECT_EQ(Shows(0, "2"), 0) << "the other wheels stay";
    }
}

TEST_F(WheelLockTest, WrongCodeHidesConfirmUntilThePadBringsItBack) {
    // Two digits are right and the last is one short of 4, so a lock that accepted a partly right
    // code would open here.
    SetCode(2, 6, 3);
    Confirm();
    EXPECT_TRUE(Shown("lock/wrong"));
    EXPECT_FALSE(Shown("lock/confirm"));
    EXPECT_FALSE(lock()->solved());
    PlugPad();
    PadTap(PadButton::South);  // a pad confirm: wrong again, and the button returns 0.3 s later
    EXPECT_FALSE(Shown("lock/confirm"));
    Wait(0.35f);
    EXPECT_TRUE(Shown("lock/confirm"));
}

TEST_F(WheelLockTest, RightCodeOpensAndThenIgnoresTheWheels) {
    SetCode(2, 6, 4);
    Confirm();
    EXPECT_TRUE(lock()->solved());
    EXPECT_TRUE(Shown("lock/correct"));
    EXPECT_FALSE(Shown("lock/wrong"));
    EXPECT_FALSE(Shown("lock/tips_X"));
    Turn(0, 1);  // the digit still counts, the wheel no longer turns
    EXPECT_EQ(lock()->_countX[0], 3);
    EXPECT_EQ(Shows(0, "2"), 2);
    // The sign is hidden by hand so that a second confirm, if the lock still took one, would be
    // seen to bring it back.
    SetShown("lock/correct", false);
    Confirm();
    EXPECT_FALSE(Shown("lock/correct"));
    // Enabled again, it is still solved.
    SetShown("lock", false);
    SetShown("lock", true);
    Frames(1);
    // Showing the lock again has set the picture back to 0 from 4. A lock that had forgotten its
    // solved state would show 1 after this click.
    Turn(2, 1);
    EXPECT_EQ(Shows(2, "2"), 0);
}

TEST_F(WheelLockTest, ThePadChoosesTurnsAndConfirms) {
    PlugPad();
    // Down twice and once more: the third wheel is the last.
    for (int i = 0; i < 3; ++i) PadStep(PadButton::DpadDown);
    // Rows count from 0, so the third push down is held at 2. The marker takes that row's place at
    // x -2, y 1.8 - 1.8 = 0.
    EXPECT_EQ(lock()->_countY, 2);
    EXPECT_FLOAT_EQ(Obj("lock/marker")->transform().position().x, -2);
    EXPECT_FLOAT_EQ(Obj("lock/marker")->transform().position().y, 0);
    EXPECT_TRUE(Shown("lock/highlight/h3"));
    EXPECT_FALSE(Shown("lock/highlight/h1"));
    // These set the third wheel to 4. Three steps up from row 2 then go to 1, 0 and 0 again, so
    // the next turn falls on the first wheel.
    for (int i = 0; i < 4; ++i) PadStep(PadButton::DpadRight);
    for (int i = 0; i < 3; ++i) PadStep(PadButton::DpadUp);  // back to the first, and no further
    EXPECT_EQ(lock()->_countY, 0);
    EXPECT_TRUE(Shown("lock/highlight/h1"));
    PadStep(PadButton::DpadLeft);  // 0 wraps to 8 ...
    EXPECT_EQ(lock()->_countX[0], 8);
    for (int i = 0; i < 3; ++i) PadStep(PadButton::DpadRight);  // ... and on to 2
    PadStep(PadButton::DpadDown);
    for (int i = 0; i < 6; ++i) PadStep(PadButton::DpadRight);
    PadStep(PadButton::South);
    EXPECT_TRUE(lock()->solved());
}

TEST_F(WheelLockTest, AHeldDirectionStepsOncePerLock) {
    PlugPad();
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadRight, true);
    // The first step comes within 0.25 seconds and the second by 0.35, so a held direction repeats
    // after about 0.3 seconds rather than in each frame.
    Wait(0.25f);
    EXPECT_EQ(lock()->_countX[0], 1);
    Wait(0.1f);
    EXPECT_EQ(lock()->_countX[0], 2);
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadRight, false);
}

TEST_F(WheelLockTest, TheKeyboardAloneOpensIt) {
    for (int i = 0; i < 2; ++i) KeyStep(KeyCode::RightArrow);
    KeyStep(KeyCode::DownArrow);
    for (int i = 0; i < 3; ++i) KeyStep(KeyCode::LeftArrow);  // 0, 8, 7, 6
    KeyStep(KeyCode::DownArrow);
    for (int i = 0; i < 4; ++i) KeyStep(KeyCode::RightArrow);
    EXPECT_EQ(lock()->_countX, (std::vector<int>{2, 6, 4}));
    KeyTap(KeyCode::Return);
    EXPECT_TRUE(lock()->solved());
}

// ---- keypad -----------------------------------------------------------------

std::string KeypadRoom() {
    std::string buttons, frames, fields;
    for (int k = 1; k <= 12; ++k) {
        const std::string n = std::to_string(k);
        // Buttons 1 to 12 fill rows of four from the top left. Button 7 has (7 - 1) % 4 = 2 and (7
        // - 1) / 4 = 1, which gives x 1, y 0. The division must stay in whole numbers, or the rows
        // would slope. At repeats the same sums for the clicks, so both must change together.
        const float x = -3 + 2 * ((k - 1) % 4), y = 2 - 2 * ((k - 1) / 4);
        buttons += "          - name: \"" + n + "\"\n            position: [" + std::to_string(x) + ", " +
                   std::to_string(y) +
                   ", 0]\n            components:\n              - BoxCollider2D: { size: [1, 1], isTrigger: true }\n"
                   "              - sc53_button: { _controler: keypad }\n            children:\n"
                   "              - { name: down, active: false }\n              - { name: up }\n";
        frames += "          - { name: f" + n + " }\n";
        fields += "          _buttonFrame" + n + ": keypad/frames/f" + n + "\n";
    }
    for (int k = 1; k <= 4; ++k)
        fields += "          _greenLight" + std::to_string(k) + ": keypad/lamps/g" + std::to_string(k) + "\n";
    return R"(
objects:
  - name: keypad
    components:
      - sc53_codedLockControl:
          _button: keypad/buttons
          _redLight: keypad/red
          _correct: keypad/correct
)" + fields +
           R"(    children:
      - name: buttons
        children:
)" + buttons +
           R"(      - name: frames
        children:
)" + frames +
           R"(      - name: lamps
        children:
          - { name: g1, active: false }
          - { name: g2, active: false }
          - { name: g3, active: false }
          - { name: g4, active: false }
      - { name: red, active: false }
      - { name: correct, active: false }
)";
}

class KeypadTest : public puzzles_test::PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        Manager();
        Open(KeypadRoom());
        Frames(1);
    }
    sc53_codedLockControl* keypad() { return Comp<sc53_codedLockControl>("keypad"); }
    static Vec2 At(int k) { return {-3.f + 2 * ((k - 1) % 4), 2.f - 2 * ((k - 1) / 4)}; }
    void PressAll(std::initializer_list<int> keys) {
        for (int k : keys) Click(At(k));
    }
    int Lamps() {
        int n = 0;
        for (int k = 1; k <= 4; ++k) n += Shown("keypad/lamps/g" + std::to_string(k));
        return n;
    }
};

TEST_F(KeypadTest, TheBuskersRhythmOpensTheHatchWithinARefresh) {
    // The rhythm is 2, 7, 12, 5. Three presses light three lamps and decide nothing; the fourth is
    // judged at the next refresh, which writes the entry and clears the presses.
    PressAll({2, 7, 12});
    Wait(0.1f);
    EXPECT_EQ(Lamps(), 3);
    Click(At(5));
    Wait(0.1f);
    EXPECT_EQ(Entry(201), 1);
    EXPECT_TRUE(Shown("keypad/correct"));
    EXPECT_EQ(keypad()->_password1, 0);
    // The lamps follow the cleared presses one refresh later, so they get a wait of their own.
    Wait(0.1f);
    EXPECT_EQ(Lamps(), 0);
}

TEST_F(KeypadTest, AnyOtherFourPressesLightTheRedLampAndClear) {
    // The first sequence is the right rhythm backwards, the second differs in its last press, the
    // third repeats one button. Neither the right set of buttons nor a right beginning may be
    // enough.
    for (auto keys : {std::initializer_list<int>{5, 12, 7, 2}, {2, 7, 12, 6}, {1, 1, 1, 1}}) {
        // The red lamp is put out by hand before each sequence, or the lamp lit by the last one
        // would satisfy the check.
        SetShown("keypad/red", false);
        PressAll(keys);
        Wait(0.15f);
        EXPECT_TRUE(Shown("keypad/red"));
        EXPECT_EQ(Entry(201), 0);
        EXPECT_EQ(keypad()->_password4, 0);
    }
    // Afterwards the right rhythm still opens it.
    PressAll({2, 7, 12, 5});
    Wait(0.15f);
    EXPECT_EQ(Entry(201), 1);
}

TEST_F(KeypadTest, AFifthPressBeforeTheRefreshIsIgnored) {
    // Four quick presses just after a refresh, then a fifth before the next.
    Frames(6);
    // Enter is called directly so that no frame passes between the four presses; clicks could run
    // into a refresh, which would judge and clear them before the fifth press comes.
    for (int k : {2, 7, 12, 5}) keypad()->Enter(k);
    Click(At(9));
    EXPECT_EQ(keypad()->_password1, 2);
    EXPECT_EQ(keypad()->_password4, 5);
    Wait(0.1f);
    EXPECT_EQ(Entry(201), 1);
    EXPECT_EQ(keypad()->_password1, 0) << "the fifth did not start a new sequence";
}

TEST_F(KeypadTest, ThePadSelectionStaysOnTheKeypad) {
    PlugPad();
    // Left and right move by one number, up and down by four, and a move that would leave 1 to 12
    // does nothing. So 4 goes right to 5, at the start of the next row, while 9 + 4 = 13 keeps 9.
    struct Case {
        int from;
        PadButton move;
        int to;
    } cases[] = {
        {12, PadButton::DpadRight, 12}, {1, PadButton::DpadLeft, 1},  {9, PadButton::DpadDown, 9},
        {4, PadButton::DpadUp, 4},      {8, PadButton::DpadDown, 12}, {5, PadButton::DpadUp, 1},
        {4, PadButton::DpadRight, 5},   {5, PadButton::DpadLeft, 4},
    };
    // The keypad reads the first stick; the direction pad drives the second.
    auto stick = [](PadButton b) {
        return b == PadButton::DpadRight  ? std::pair{eng::PadAxis::LeftX, 1.f}
               : b == PadButton::DpadLeft ? std::pair{eng::PadAxis::LeftX, -1.f}
               : b == PadButton::DpadUp   ? std::pair{eng::PadAxis::LeftY, 1.f}
                                          : std::pair{eng::PadAxis::LeftY, -1.f};
    };
    for (const Case& c : cases) {
        keypad()->_chooseButton = c.from;
        auto [axis, value] = stick(c.move);
        eng::InputFeed::PadAxisEvent(1, axis, value);
        Frames(1);
        eng::InputFeed::PadAxisEvent(1, axis, 0);
        Wait(0.25f);
        EXPECT_EQ(keypad()->_chooseButton, c.to) << c.from;
        EXPECT_TRUE(Shown("keypad/frames/f" + std::to_string(c.to)));
    }
}

TEST_F(KeypadTest, ThePadConfirmPressesTheSelectedButton) {
    PlugPad();
    keypad()->_chooseButton = 2;
    eng::InputFeed::PadButtonEvent(1, PadButton::South, true);
    Frames(1);
    eng::InputFeed::PadButtonEvent(1, PadButton::South, false);
    Frames(1);
    EXPECT_EQ(keypad()->_password1, 2);
    EXPECT_TRUE(Shown("keypad/buttons/2/down"));
    EXPECT_FALSE(Shown("keypad/buttons/2/up"));
    Wait(0.25f);
    EXPECT_FALSE(Shown("keypad/buttons/2/down"));
    EXPECT_TRUE(Shown("keypad/buttons/2/up"));
    EXPECT_FALSE(keypad()->buttonDown());
}

TEST_F(KeypadTest, EnablingAgainClearsTheEntries) {
    PressAll({2, 7});
    // Button 6 is chosen so that the return to 1, where the selection starts, can be seen.
    keypad()->_chooseButton = 6;
    SetShown("keypad", false);
    SetShown("keypad", true);
    Frames(1);
    EXPECT_EQ(keypad()->_password1, 0);
    EXPECT_EQ(keypad()->_chooseButton, 1);
}

}  // namespace
