// The workshop's tile board in a small room: the grid snap, restoring and
// recording through the table, drags inside and outside the board, quarter
// turns, the pad's selection and moves, the core markers and the judge.
#include <cmath>
#include <string>

#include "engine/input/input_feed.h"
#include "game/components/components_fixture.h"
#include "game/puzzles/tile_board/tile_board.h"

using components_test::ComponentTest;
using eng::Vec2;

namespace {

// A tile with its line and its highlight (child 1), which holds `mark`'s
// children; its place is kept in the three entries from `entry` on.
std::string Tile(int n, int other, int entry, const std::string& mark = "") {
    const std::string self = std::to_string(n), them = std::to_string(other);
    return "          - name: \"" + self + "\"\n" +
           "            components:\n"
           "              - BoxCollider2D: { size: [0.6, 0.6] }\n"
           "              - _014_square: { _lineSelf: view/board/" +
           self + "/mark, _line1: view/board/" + them + "/mark, _x: " + std::to_string(entry) +
           ", _y: " + std::to_string(entry + 1) + ", _rotate: " + std::to_string(entry + 2) +
           " }\n"
           "            children:\n"
           "              - name: line\n"
           "              - name: mark\n"
           "                active: false\n" +
           mark;
}

// Two tiles on a board centred at (8, 5), tile 1's highlight holding the
// turn button; the empty board behind them. Tile 1 keeps its place in
// entries 23 to 25, tile 2 in 26 to 28.
const std::string kBoard = R"(
objects:
  - name: view
    children:
      - name: allPoint
      - name: blank
        position: [8, 5, 1]
        components:
          - BoxCollider2D: { size: [14, 6] }
          - _014_clickBlank: { _line1: view/board/1/mark, _line2: view/board/2/mark }
      - name: board
        position: [8, 5, 0]
        components:
          - sc14_handle: {}
        children:
)" + Tile(1, 2, 23, R"(                children:
                  - name: turn
                    position: [0.5, 0.5, 0]
                    components:
                      - CircleCollider2D: { radius: 0.15 }
                      - _014_buttRotate: {}
                  - name: end
                    position: [0.324, 0, 0]
)") + Tile(2, 1, 26) + R"(  - name: judge
    active: false
    components:
      - sc14_solution: { _x: [23, 26], _y: [24, 27], _rotate: [25, 28], _kind: [0, 1], _slotX: [4, 5], _slotY: [3, 3], _slotTurn: [0, 90], _slotKind: [0, 1], _save: solved }
  - name: solved
    active: false
)";

class TileBoardTest : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
    }
    // Opens the board with the tiles placed by the table.
    void OpenAt(Vec2 one, Vec2 two = {9.072f, 5.184f}) {
        Entry(23) = static_cast<int>(one.x * 100), Entry(24) = static_cast<int>(one.y * 100);
        Entry(26) = static_cast<int>(two.x * 100), Entry(27) = static_cast<int>(two.y * 100);
        Open(kBoard);
        Frames(1);
    }
    static eng::Vec3 At(const std::string& path) { return Obj(path)->transform().position(); }
    static float Turn(const std::string& path) { return Obj(path)->transform().eulerAngles().z; }
    void Pad(eng::PadButton b) {
        eng::InputFeed::PadButtonEvent(1, b, true);
        Frames(2);
        eng::InputFeed::PadButtonEvent(1, b, false);
        Frames(2);
    }
    void Stick(float x, float y) {
        eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, x);
        eng::InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, y);
    }
    void UsePad() {
        eng::InputFeed::PadConnect(1, "Xbox Wireless Controller");
        gm()->_ControlType = 1;
        Wait(0.3f);  // the board's input lock at start
    }
};

TEST_F(TileBoardTest, SnapTakesTheCellWhoseRangeHoldsTheCoordinate) {
    struct Case {
        float in, out;
    };
    const Case cases[] = {
        {1.0f, 1.296f},                                  // cell 2
        {0.97f, 0.648f},                                 // inside cell 1's range 0.324 to 0.972
        {0.0f, 0.0f},     {0.2f, 0.0f}, {-0.5f, -0.5f},  // left of the grid: unchanged
        {19.5f, 19.5f},                                  // right of cell 29
        {18.9f, 18.792f},                                // cell 29
    };
    for (const Case& c : cases) EXPECT_NEAR(tile_board::Snap(c.in), c.out, 1e-4) << c.in;
}

TEST_F(TileBoardTest, ATileComesBackFromTheTableSnappedAndRecordsItselfTruncated) {
    Entry(25) = 90;
    OpenAt({1.3f, 0.65f});
    EXPECT_NEAR(At("view/board/1").x, 1.296f, 1e-4);
    EXPECT_NEAR(At("view/board/1").y, 0.648f, 1e-4);
    EXPECT_NEAR(Turn("view/board/1"), 90, 0.01);
    Wait(1.3f);
    EXPECT_EQ(Entry(23), 129);
    EXPECT_EQ(Entry(24), 64);
    EXPECT_EQ(Entry(25), 90);
}

TEST_F(TileBoardTest, DragsMoveTheTileOnlyInsideTheBoardAndTheReleaseSnaps) {
    OpenAt({5.184f, 5.184f});
    Press({5.2f, 5.2f});
    EXPECT_TRUE(Shown("view/board/1/mark")) << "the held tile is highlighted";
    PointerAt({6.1f, 4.0f}, false, false);
    EXPECT_NEAR(At("view/board/1").x, 6.084f, 1e-3) << "keeps the grip offset";
    PointerAt({6.1f, 8.2f}, false, false);  // off the board: stays
    EXPECT_NEAR(At("view/board/1").y, 3.984f, 1e-3);
    PointerAt({1.2f, 4.0f}, false, false);
    EXPECT_NEAR(At("view/board/1").x, 6.084f, 1e-3);
    Release({6.1f, 4.0f});
    EXPECT_NEAR(At("view/board/1").x, 5.832f, 1e-3);
    EXPECT_NEAR(At("view/board/1").y, 3.888f, 1e-3);
    Click({12, 7});  // the empty board drops the highlight
    EXPECT_FALSE(Shown("view/board/1/mark"));
}

TEST_F(TileBoardTest, QuarterTurnsGoClockwiseAndTheButtonStaysUpright) {
    OpenAt({5.184f, 5.184f});
    SetShown("view/board/1/mark", true);
    Frames(1);
    auto* button = Comp<_014_buttRotate>("view/board/1/mark/turn");
    button->Turn();
    EXPECT_NEAR(Turn("view/board/1"), 270, 0.01);
    EXPECT_NEAR(Obj("view/board/1/mark/turn")->transform().eulerAngles().z, 0, 0.01);
    button->Turn();
    EXPECT_NEAR(Turn("view/board/1"), 180, 0.01);
    Wait(2.5f);
    EXPECT_EQ(Entry(25), 180);
    // The pad's X turns the highlighted tile, once per 0.2 s however often it is pressed.
    Pad(eng::PadButton::West);
    Pad(eng::PadButton::West);
    EXPECT_NEAR(Turn("view/board/1"), 90, 0.01);
    Wait(2.5f);
    EXPECT_EQ(Entry(25), 90) << "a quarter turn is kept whole, not a degree short";
}

TEST_F(TileBoardTest, ThePadSelectsMovesWithinItsReachAndDrops) {
    OpenAt({5.184f, 5.184f});
    UsePad();
    Stick(1, 0);
    Frames(3);
    Stick(0, 0);
    EXPECT_TRUE(Shown("view/board/1/mark")) << "the first tile is chosen";
    Wait(0.3f);
    Stick(1, 0);
    Frames(3);
    Stick(0, 0);
    EXPECT_TRUE(Shown("view/board/2/mark"));
    EXPECT_FALSE(Shown("view/board/1/mark"));
    Wait(0.3f);
    SetShown("view/board/1", false);  // a tile not yet on the board is skipped
    Stick(-1, 0);
    Frames(3);
    Stick(0, 0);
    EXPECT_TRUE(Shown("view/board/2/mark"));
    SetShown("view/board/1", true);
    Frames(1);
    Wait(0.3f);

    Pad(eng::PadButton::South);
    EXPECT_TRUE(Comp<sc14_handle>("view/board")->_MovingCore);
    EXPECT_NEAR(Obj("view/board/2")->transform().localScale().x, 1.1f, 1e-4);
    EXPECT_FALSE(Shown("view/allPoint"));
    Stick(1, 0);
    Wait(3);  // 0.1 a step: far past the reach
    Stick(0, 0);
    Frames(2);
    EXPECT_LE(At("view/board/2").x - 8, 5.11f) << "stops 5 units right of the board";
    EXPECT_GT(At("view/board/2").x - 8, 5.0f);
    Stick(0, -1);
    Wait(3);
    Stick(0, 0);
    Frames(2);
    EXPECT_GE(At("view/board/2").y - 5, -4.11f);
    Pad(eng::PadButton::South);
    EXPECT_FALSE(Comp<sc14_handle>("view/board")->_MovingCore);
    EXPECT_NEAR(Obj("view/board/2")->transform().localScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(tile_board::Snap(At("view/board/2").x), At("view/board/2").x, 1e-5) << "dropped on the grid";
    EXPECT_TRUE(Shown("view/allPoint"));
    Wait(0.3f);
    Pad(eng::PadButton::East);
    EXPECT_FALSE(Shown("view")) << "B closes the board";
}

TEST_F(TileBoardTest, CoreMarkersLightWhereAnObjectIsWithinReach) {
    OpenAt({5.184f, 5.184f});
    Open(kBoard + R"(
  - name: cores
    active: false
    components:
      - _014_coreManager: { _objects: [view/board/1/mark/end, view/board/2] }
    children:
      - { name: near, active: false, position: [5.6, 5.3, 0] }
      - { name: far, active: false, position: [5.9, 5.184, 0] }
      - { name: onTile2, active: false, position: [9.0, 5.1, 0] }
)");
    Frames(1);
    SetShown("cores", true);  // tile 1's end is at (5.508, 5.184)
    EXPECT_TRUE(Shown("cores/near"));
    EXPECT_FALSE(Shown("cores/far"));
    EXPECT_TRUE(Shown("cores/onTile2"));
    SetShown("cores", false);
    EXPECT_FALSE(Shown("cores/near"));
    EXPECT_FALSE(Shown("cores/onTile2"));
}

TEST_F(TileBoardTest, TheJudgeReadsTheTable) {
    Open(kBoard);
    SetShown("view", false);  // the tiles would record their own places
    SetShown("judge", true);
    struct Case {
        int x1, y1, r1, x2, y2, r2;
        bool solved;
    };
    const Case cases[] = {
        {259, 194, 0, 324, 194, 90, true},
        {259, 194, 180, 324, 194, 90, true},  // a straight line half a turn off looks the same
        {259, 194, 90, 324, 194, 90, false},
        {259, 194, 0, 324, 194, 270, false},  // a corner must face its way
        {259, 194, 0, 324, 194, 89, true},    // a degree short still counts as the turn
        {324, 194, 90, 259, 194, 0, false},   // kinds swapped
        {259, 194, 0, 1300, 500, 90, false},  // one tile still in the tray
    };
    for (const Case& c : cases) {
        Entry(23) = c.x1, Entry(24) = c.y1, Entry(25) = c.r1, Entry(26) = c.x2, Entry(27) = c.y2, Entry(28) = c.r2;
        Wait(0.15f);
        EXPECT_EQ(Shown("solved"), c.solved) << c.x1 << " " << c.r1 << " / " << c.x2 << " " << c.r2;
    }
}

}  // namespace
