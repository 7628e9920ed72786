// The vault's number strips in a small room: the carry-over tables, the
// detector and the frame, one strip slid round and round, and the check
// that shows the open safe only while the readings form the combination.
#include <cmath>

#include "engine/render/renderer.h"
#include "game/components/components_fixture.h"
#include "game/puzzles/number_strip_lock/number_strip_lock.h"

using components_test::ComponentTest;

namespace {

constexpr float kPitch = 7.15f / 9;

// One strip of nine tiles named 1 to 9 from right to left, "1" under the
// window at x 0; the frame shows the window and one tile either side.
std::string Room() {
    std::string s = R"(
objects:
  - name: window
    components:
      - Rigidbody2D: { bodyType: Kinematic }
      - BoxCollider2D: { size: [0.1, 0.3], isTrigger: true }
      - _024_num: { _code: 1 }
  - name: frame
    components:
      - Rigidbody2D: { bodyType: Kinematic }
      - BoxCollider2D: { size: [2.2, 0.3], isTrigger: true }
      - showPic_024: {}
  - name: strip
    children:
)";
    for (int n = 1; n <= 9; ++n) {
        // 8 and 9 right of the window, 2 to 7 left of it.
        const int slot = n >= 8 ? n - 10 : n - 1;
        s += "      - name: \"" + std::to_string(n) + "\"\n        tag: monster\n        position: [" +
             std::to_string(-slot * kPitch) +
             ", 0, 0]\n        components:\n          - Rigidbody2D: { bodyType: Kinematic }\n"
             "          - BoxCollider2D: { size: [0.5, 0.3], isTrigger: true }\n"
             "          - SpriteRenderer: { enabled: false }\n        children:\n"
             "          - name: face\n            components:\n              - SpriteRenderer: { enabled: false }\n";
    }
    s += R"(
  - name: carryRight
    active: false
    components:
      - _024_numMove: { _gameObject: strip, _codeObject: window, _lToR: true }
  - name: carryLeft
    active: false
    components:
      - _024_numMove: { _gameObject: strip, _codeObject: window, _lToR: false }
  - name: right
    active: false
    components:
      - _024_slide: { _strip: strip, _numMove: carryRight, _step: 0.79444 }
  - name: left
    active: false
    components:
      - _024_slide: { _strip: strip, _numMove: carryLeft, _step: -0.79444 }
)";
    return s;
}

class NumberStripTest : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
        Open(Room());
        Frames(3);
    }
    int Reading() { return Comp<_024_num>("window")->_code; }
    void Slide(const char* way) {
        SetShown(way, true);
        Wait(0.6f);
        ASSERT_FALSE(Shown(way)) << "a slide hides itself when done";
    }
    static bool Visible(const std::string& tile) { return Comp<eng::SpriteRenderer>("strip/" + tile)->enabled(); }
};

TEST_F(NumberStripTest, CarryOverTables) {
    const int leftToRight[] = {6, 7, 8, 0, 1, 2, 3, 4, 5}, rightToLeft[] = {7, 8, 0, 1, 2, 3, 4, 5, 6};
    for (int r = 1; r <= 9; ++r) {
        EXPECT_EQ(number_strip_lock::CarryIndex(r, true), leftToRight[r - 1]);
        EXPECT_EQ(number_strip_lock::CarryIndex(r, false), rightToLeft[r - 1]);
    }
    EXPECT_EQ(number_strip_lock::CarryIndex(0, true), -1);
    EXPECT_EQ(number_strip_lock::CarryIndex(10, false), -1);
}

TEST_F(NumberStripTest, AStripMovingRightThatReadsFourCarriesItsFirstTileLeft) {
    Comp<_024_num>("window")->_code = 4;
    const float before = Obj("strip/1")->transform().position().x;
    SetShown("carryRight", true);
    EXPECT_NEAR(Obj("strip/1")->transform().position().x, before - 7.15f, 1e-4);
    // A reading outside 1 to 9 carries the tile chosen last time.
    SetShown("carryRight", false);
    Comp<_024_num>("window")->_code = 0;
    SetShown("carryRight", true);
    EXPECT_NEAR(Obj("strip/1")->transform().position().x, before - 14.3f, 1e-4);
}

TEST_F(NumberStripTest, TheStripIsEndlessBothWaysAndShowsOnlyInsideItsFrame) {
    EXPECT_EQ(Reading(), 1);
    EXPECT_TRUE(Visible("1"));
    EXPECT_TRUE(Visible("2"));
    EXPECT_FALSE(Visible("5")) << "outside the frame";
    EXPECT_FALSE(Comp<eng::SpriteRenderer>("strip/5/face")->enabled());
    const int rightward[] = {2, 3, 4, 5, 6, 7, 8, 9, 1, 2, 3};
    for (int want : rightward) {
        Slide("right");
        EXPECT_EQ(Reading(), want);
    }
    EXPECT_TRUE(Visible("3"));
    EXPECT_FALSE(Visible("1"));
    const int leftward[] = {2, 1, 9, 8, 7, 6, 5, 4, 3, 2, 1, 9};
    for (int want : leftward) {
        Slide("left");
        EXPECT_EQ(Reading(), want);
    }
    // After twenty slides the tiles still span the same nine places.
    float lo = 1e9f, hi = -1e9f;
    for (int n = 1; n <= 9; ++n) {
        float x = Obj("strip/" + std::to_string(n))->transform().position().x;
        lo = std::min(lo, x), hi = std::max(hi, x);
    }
    EXPECT_NEAR(hi - lo, 8 * kPitch, 1e-3);
}

TEST_F(NumberStripTest, TheSafeShowsOpenOnlyWhileTheReadingsFormTheCombination) {
    Open(R"(
objects:
  - { name: a, components: [ { _024_num: { _code: 4 } } ] }
  - { name: b, components: [ { _024_num: { _code: 7 } } ] }
  - { name: c, components: [ { _024_num: { _code: 1 } } ] }
  - name: check
    components:
      - _024_IfCorrect: { _num1: a, _num2: b, _num3: c, _save: open }
  - { name: open, active: false }
)");
    Wait(0.15f);
    EXPECT_FALSE(Shown("open"));
    Comp<_024_num>("c")->_code = 2;
    Wait(0.12f);
    EXPECT_TRUE(Shown("open"));
    Comp<_024_num>("a")->_code = 5;  // one strip slid away
    Wait(0.12f);
    EXPECT_FALSE(Shown("open"));
}

}  // namespace
