// The motion and transform components in small rooms: stored positions,
// stepped rotation with its limit, zoom and pulse sequences, stepped
// changes, movement per frame against frame-rate independent movement,
// facing rules and re-parenting.
#include <cmath>

#include "components_fixture.h"
#include "engine/objects/world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/components/component_helpers.h"
#include "game/components/motion.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

using MotionTest = ComponentTest;

// "thing" is what the component acts on; "carrier" holds the component and
// starts inactive.
std::string Room(const std::string& component, const std::string& thing = "position: [0, 0, 0]") {
    // The extra text for thing continues one object at four spaces. The result ends with a newline
    // at the level of the object list, so callers can append further roots such as marker or
    // mother.
    return "objects:\n  - name: thing\n    " + thing +
           "\n  - name: carrier\n    active: false\n    components:\n      - " + component + "\n";
}
Vec3 Pos(const std::string& path) { return ComponentTest::Obj(path)->transform().position(); }
// This is the local scale, whereas Pos gives the world position; for an object under a scaled
// parent the two would not be in the same space.
Vec3 Scale(const std::string& path) { return ComponentTest::Obj(path)->transform().localScale(); }

TEST_F(MotionTest, StoredPositionsAreHundredthsTruncatedTowardZero) {
    struct Case {
        float coordinate;
        int stored;
    };
    // Truncation drops the rest in both directions: -1.239 becomes -123 and not -124, and -0.009
    // becomes 0.
    const Case cases[] = {{-1.239f, -123}, {1.239f, 123}, {13, 1300}, {0.999f, 99}, {-0.009f, 0}, {-5, -500}};
    for (auto& c : cases) EXPECT_EQ(components::ToHundredths(c.coordinate), c.stored) << c.coordinate;

    Manager();
    Open(Room("up_changeGMPosition: { _xGm: 60, _yGm: 61, _gameObject: thing }", "position: [-1.239, 4.567, 2]"));
    SetShown("carrier", true);
    Wait(0.4f);
    EXPECT_EQ(Entry(60), 0);  // the first write comes after half a second
    Wait(0.2f);
    EXPECT_EQ(Entry(60), -123);
    // 4.567 is stored as 456. These two entries stay in the manager's table and are read back by
    // the next two rooms.
    EXPECT_EQ(Entry(61), 456);

    // Read back into another object, depth kept.
    Open(Room("OnEn_GMchangePosition: { _xGm: 60, _yGm: 61 }"));
    // The depth of 3 is set so that the check below can tell a kept depth from one reset to 0.
    Obj("carrier")->transform().SetPosition({9, 9, 3});
    SetShown("carrier", true);
    EXPECT_NEAR(Pos("carrier").x, -1.23f, 1e-5);
    EXPECT_NEAR(Pos("carrier").y, 4.56f, 1e-5);
    EXPECT_EQ(Pos("carrier").z, 3);

    // Every frame, whoever moves it.
    Open(Room("up_GMchangePosition: { _xGm: 60, _yGm: 61, _gameObject: thing }"));
    SetShown("carrier", true);
    // The object is moved after the enabling, so the stored place can come back only through the
    // work of the next frame.
    Obj("thing")->transform().SetPosition({5, 5, 0});
    Frames(1);
    EXPECT_NEAR(Pos("thing").x, -1.23f, 1e-5);

    // An index outside the table: nothing moves, the poll ends.
    log.entries.clear();
    Open(Room("up_changeGMPosition: { _xGm: 250, _yGm: 251, _gameObject: thing }"));
    SetShown("carrier", true);
    Wait(1.2f);
    EXPECT_TRUE(log.Contains("游戏状态下标越界: 251"));
    // 1.2 s has room for two writes half a second apart, so a poll that kept running would have
    // logged a second entry.
    EXPECT_EQ(log.entries.size(), 1u);
}

TEST_F(MotionTest, SteppedRotationStopsAtItsLimitAndWaitsOutItsCount) {
    struct Case {
        const char* fields;
        float startZ, endZ;
        int turns;  // steps that turned
    };
    // The limit is tested before a turn, so the last turn may pass it: from 90 the angle goes down
    // to 40, which is still above 35, and then to 30, after six turns. With _GreaterThan false it
    // turns while below 45, so 20 ends at 50 after three.
    const Case cases[] = {
        {"_rotation: -10, _count: 20, _OpenRotationLimit: true, _rotationLimit: 35", 90, 30, 6},
        {"_rotation: 10, _count: 20, _OpenRotationLimit: true, _GreaterThan: false, _rotationLimit: 45", 20, 50, 3},
        {"_rotation: 15, _count: 4", 0, 60, 4},
        {"_rotation: 15, _count: 0", 0, 0, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.fields);
        Open(Room(std::string("OnEn_rotateObject: { _gameObject: thing, ") + c.fields + " }"));
        Obj("thing")->transform().SetLocalEulerAngles({0, 0, c.startZ});
        SetShown("carrier", true);
        // Taken from the component so that the table need not repeat the number given in the
        // fields.
        const int count = Comp<OnEn_rotateObject>("carrier")->_count;
        // Each step waits 0.03 s; the carrier hides once the count is used.
        Wait(0.03f * (c.turns + 0.5f));
        EXPECT_NEAR(Obj("thing")->transform().localEulerAngles().z, c.endZ, 1e-3);
        // Steps stopped by the limit still use up the count: 20 less 6 leaves 14 steps of 0.03 s
        // in which nothing turns and the carrier stays shown. Where all steps turned, the carrier
        // may already be hidden, so nothing is asked.
        if (count > c.turns) {
            EXPECT_TRUE(Shown("carrier"));
        }
        // Waits out the remaining steps with a small margin, after which the carrier must be
        // hidden and the angle unchanged.
        Wait(0.03f * (count - c.turns) + 0.05f);
        EXPECT_FALSE(Shown("carrier"));
        EXPECT_NEAR(Obj("thing")->transform().localEulerAngles().z, c.endZ, 1e-3);
    }
}

TEST_F(MotionTest, ZoomStepsATenthOfItsGoalPerFrameAndSnaps) {
    Open(Room("OnEn_zoomObject: { _gameObject: thing, _startChangeScale: true, _zoomStart: 0.55, _zoom: 1 }"));
    SetShown("carrier", true);
    // The starting zoom is written to all three axes, while the steps change x and y alone; that
    // is why z is still 0.55 at the end.
    EXPECT_FLOAT_EQ(Scale("thing").z, 0.55f);
    // The step is a tenth of the goal, here 0.1. After 0.85 the next step would give 0.95, which
    // is less than a step away from 1, so the size jumps to the goal in that frame and stays
    // there.
    for (float expected : {0.65f, 0.75f, 0.85f, 1.0f, 1.0f}) {
        Frames(1);
        EXPECT_NEAR(Scale("thing").x, expected, 1e-5);
        EXPECT_NEAR(Scale("thing").y, expected, 1e-5);
    }
    // Compared without tolerance: repeated additions of 0.1 could miss 1 by a rounding error, so
    // the goal itself has to be assigned.
    EXPECT_EQ(Scale("thing").x, 1.0f);  // exactly
    EXPECT_FLOAT_EQ(Scale("thing").z, 0.55f);

    // From the current size, shrinking.
    Open(Room("OnEn_zoomObject: { _gameObject: thing, _zoom: 0.5 }", "scale: [1, 1, 1]"));
    SetShown("carrier", true);
    Frames(1);
    // The goal is 0.5, so a step is 0.05, and its direction follows from the current size being
    // above the goal.
    EXPECT_NEAR(Scale("thing").x, 0.95f, 1e-5);
}

TEST_F(MotionTest, PulseRunsATwelveStepCycle) {
    Open(
        "objects:\n  - name: carrier\n    active: false\n    scale: [2, 2, 2]\n    components:\n      - "
        "up_scaleObject: {}\n");
    SetShown("carrier", true);
    // Factors of the starting scale, which is 2 here so that a pulse around a fixed 1 would be
    // noticed. They rise to 1.15, fall to 0.85 and return; the thirteenth value equals the first
    // and shows that the cycle closes.
    const float cycle[] = {0.95f, 1.0f, 1.05f, 1.1f, 1.15f, 1.1f, 1.05f, 1.0f, 0.95f, 0.9f, 0.85f, 0.9f, 0.95f};
    for (float f : cycle) {
        // The first factor is already applied when the carrier is enabled, so the check comes
        // before the wait.
        EXPECT_NEAR(Scale("carrier").x, 2 * f, 1e-4);
        EXPECT_NEAR(Scale("carrier").z, 2 * f, 1e-4);
        Wait(0.03f);
    }
}

TEST_F(MotionTest, SteppedMovesAndScalesThenHideTheirCarrier) {
    struct Case {
        const char* component;
        Vec3 position, scale;
        // Whether the carrier has turned itself off at the end; it stays on with _active false and
        // also when there is no target to act on.
        bool hidden;
    };
    // The amounts add up over the count: 3 times 0.5 and -1 gives (1.5, -3), and 5 times 0.1 and
    // 0.2 on a scale of 1 gives (1.5, 2).
    const Case cases[] = {
        {"OnEn_transformObject: { _gameObject: thing, _x: 0.5, _y: -1, _count: 3 }", {1.5f, -3, 0}, {1, 1, 1}, true},
        {"OnEn_transformObject: { _gameObject: thing, _z: 1, _count: 2, _active: false }", {0, 0, 2}, {1, 1, 1}, false},
        {"OnEn_scalingObject: { _gameObject: thing, _x: 0.1, _y: 0.2, _count: 5 }", {0, 0, 0}, {1.5f, 2, 1}, true},
        {"OnEn_scalingObject: { _gameObject: thing, _x: 1, _count: 0 }", {0, 0, 0}, {1, 1, 1}, true},
        {"OnEn_transformObject: { _x: 1, _count: 2 }", {0, 0, 0}, {1, 1, 1}, false},  // no target: nothing
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Open(Room(c.component));
        SetShown("carrier", true);
        Wait(0.5f);
        Vec3 p = Pos("thing"), s = Scale("thing");
        EXPECT_NEAR(p.x, c.position.x, 1e-4);
        EXPECT_NEAR(p.y, c.position.y, 1e-4);
        EXPECT_NEAR(p.z, c.position.z, 1e-4);
        EXPECT_NEAR(s.x, c.scale.x, 1e-4);
        EXPECT_NEAR(s.y, c.scale.y, 1e-4);
        EXPECT_EQ(Shown("carrier"), !c.hidden);
    }
    // A count of 0 hides at once.
    Open(Room("OnEn_scalingObject: { _gameObject: thing, _x: 1, _count: 0 }"));
    SetShown("carrier", true);
    // No frame has run since the enabling, so the hiding must be part of it and not of a later
    // step.
    EXPECT_FALSE(Shown("carrier"));
}

// Distance covered in one game second at a given frame length.
float Covered(ComponentTest& t, const std::string& room, float frame) {
    // The room needs a root called mover and an inactive carrier that drives it. Only the x
    // distance is returned, so the rooms place their targets along x.
    t.Open(room);
    ComponentTest::SetShown("carrier", true);
    const float from = ComponentTest::Obj("mover")->transform().position().x;
    // World::Frame is called directly because the fixture's frames have a fixed length. The number
    // of frames is rounded, since 1 / frame may come out slightly under 60 and cutting it off
    // would lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(1 / frame)); ++i) World::Get().Frame(frame);
    return ComponentTest::Obj("mover")->transform().position().x - from;
}

TEST_F(MotionTest, FrameRateIndependentMovesCoverTheSameDistanceAndPerFrameOnesDoNot) {
    const std::string moveTo =
        "objects:\n  - name: mover\n  - name: carrier\n    active: false\n    position: [50, 0, 0]\n    components:\n"
        "      - OnEn_MoveToPosition: { _player: mover }\n";
    // The target is 50 units away, so neither run can arrive within the second and be cut short.
    const float at60 = Covered(*this, moveTo, 1.0f / 60), at30 = Covered(*this, moveTo, 1.0f / 30);
    EXPECT_NEAR(at60, 1.8f, 1e-3);  // 0.03 per 1/60 s
    EXPECT_NEAR(at30, at60, 1e-3);

    const std::string ease =
        "objects:\n  - name: mover\n  - name: carrier\n    active: false\n    position: [10, 0, 0]\n    components:\n"
        "      - OnEn_MoveToPosition2: { _object: mover }\n";
    const float e60 = Covered(*this, ease, 1.0f / 60), e30 = Covered(*this, ease, 1.0f / 30);
    // Each frame covers a tenth of what is left, whatever its length. 60 frames leave 10 * 0.9^60,
    // about 0.02, and 30 frames leave about 0.42, so the two distances differ by about 0.4.
    EXPECT_NEAR(e60, 10 * (1 - std::pow(0.9f, 60.0f)), 1e-2);
    EXPECT_NEAR(e30, 10 * (1 - std::pow(0.9f, 30.0f)), 1e-2);
    EXPECT_GT(e60 - e30, 0.3f);
}

TEST_F(MotionTest, MoveToPositionArrivesExactlyThenHidesItself) {
    Open(
        "objects:\n  - name: mover\n    position: [0, 0, 4]\n  - name: carrier\n    active: false\n"
        "    position: [0.3, -0.4, 9]\n    components:\n      - OnEn_MoveToPosition: { _player: mover, _speed: 0.05 "
        "}\n");
    SetShown("carrier", true);
    // The target is 0.5 away, as 0.3 and 0.4 are the short sides of a right triangle. Nine steps
    // of 0.05 cover nine tenths of it, which gives (0.27, -0.36).
    Frames(9);  // 0.45 of the 0.5
    EXPECT_TRUE(Shown("carrier"));
    EXPECT_NEAR(Pos("mover").x, 0.27f, 1e-4);  // along the straight line
    EXPECT_NEAR(Pos("mover").y, -0.36f, 1e-4);
    Frames(3);
    // Compared without tolerance, since arriving has to set the target's own x and y. The depth
    // stays the mover's 4 and does not become the target's 9.
    EXPECT_EQ(Pos("mover").x, 0.3f);
    EXPECT_EQ(Pos("mover").y, -0.4f);
    EXPECT_EQ(Pos("mover").z, 4);
    EXPECT_FALSE(Shown("carrier"));

    // A zero divisor does not move anything.
    Open(Room("OnEn_MoveToPosition2: { _object: thing, _speed: 0 }"));
    SetShown("carrier", true);
    // The carrier starts at the same place as thing, so it is moved away first; without a distance
    // to cover, a standing object would prove nothing.
    Obj("carrier")->transform().SetPosition({3, 3, 0});
    Frames(3);
    EXPECT_EQ(Pos("thing").x, 0);
}

TEST_F(MotionTest, PlacingComponents) {
    // Each row places one object; the components differ in which axes they take over from the
    // marker. up_changePositionToObj also adds 0.01 to y, so 6 becomes 6.01.
    struct Case {
        const char* component;
        Vec3 expected;  // of thing, or of the carrier for OnEn_Positon
        bool carrier;
    };
    // thing starts at (1, 2, 3); marker stands at (5, 6, 7).
    const Case cases[] = {
        {"OnEn_changePosition: { _GameObject: thing, _position: [4, 5, 6] }", {4, 5, 6}, false},
        {"OnEn_changePositionToObj: { _GameObject: thing, _position: marker }", {5, 6, 3}, false},
        {"OnEn_changePositionToObj: { _GameObject: thing, _position: marker, _changeZ: true }", {5, 6, 7}, false},
        {"OnEn_changeObjectPosition: { _object: thing, _postion: marker, _changeX: true }", {5, 2, 3}, false},
        {"OnEn_changeObjectPosition: { _object: thing, _postion: marker, _changeY: true }", {1, 6, 3}, false},
        {"up_changePositionToObj: { _gameObject: thing, _position: marker }", {5, 6.01f, 3}, false},
        {"OnEn_Positon: { _positon: [-2, 8] }", {-2, 8, 0}, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Open(Room(c.component, "position: [1, 2, 3]") + "  - name: marker\n    position: [5, 6, 7]\n");
        // The carrier gets a depth of 5 so that the last row shows it being overwritten: _positon
        // has two coordinates, and the depth becomes 0.
        Obj("carrier")->transform().SetPosition({0, 0, 5});
        SetShown("carrier", true);
        Frames(1);
        Vec3 p = Pos(c.carrier ? "carrier" : "thing");
        EXPECT_NEAR(p.x, c.expected.x, 1e-5);
        EXPECT_NEAR(p.y, c.expected.y, 1e-5);
        EXPECT_NEAR(p.z, c.expected.z, 1e-5);
    }
}

TEST_F(MotionTest, ScalesAndRotationsSetOnEnable) {
    Open(Room("OnEn_changeScale: { _gameObject: thing, _x: 2, _z: 0 }", "scale: [3, 4, 5]"));
    SetShown("carrier", true);
    // _y is left out and _z is 0, and both keep the object's own scale. A 0 therefore means
    // unchanged here and cannot be used to flatten an axis.
    EXPECT_EQ(Scale("thing"), Vec3(2, 4, 5));
    // The scales filled in are kept: a later enabling puts them back.
    Obj("thing")->transform().SetLocalScale({7, 7, 7});
    SetShown("carrier", false);
    SetShown("carrier", true);
    // The second enabling writes 4 and 5 again and not the 7 found at that moment, as the fields
    // were filled in the first time.
    EXPECT_EQ(Scale("thing"), Vec3(2, 4, 5));

    Open(Room("OnEn_rotationObject: { _gameObject: thing, _z: 45 }"));
    SetShown("carrier", true);
    EXPECT_NEAR(Obj("thing")->transform().localEulerAngles().z, 45, 1e-3);

    Open(Room("up_AutoScale: { _object: thing }", "position: [0, 7, 0]"));
    SetShown("carrier", true);
    // At height 7 the object is 5 above the base height of 2, so the scale is 1 - 5 * 0.1 = 0.5.
    // It is already in place when the enabling returns.
    EXPECT_NEAR(Scale("thing").x, 0.5f, 1e-5);  // 1 at height 2, 0.1 less per unit up
    Obj("thing")->transform().SetPosition({0, 2, 0});
    Wait(0.05f);
    EXPECT_NEAR(Scale("thing").y, 1.0f, 1e-5);
}

TEST_F(MotionTest, FacingRules) {
    struct Case {
        const char* component;
        float scaleX;    // of thing before
        float expected;  // after the carrier is enabled (and disabled)
    };
    // The sign of _x sets the side and the size is kept: -2 with 1 becomes 2, 3 with -1 becomes
    // -3, and 0 changes nothing. up_AutoDirection takes the sign from mother and the size from
    // _scale, so thing's own 1 becomes -2.
    const Case cases[] = {
        {"OnEn_changeDirection: { _gameObject: thing, _x: 1 }", -2, 2},
        {"OnEn_changeDirection: { _gameObject: thing, _x: 1 }", 2, 2},
        {"OnEn_changeDirection: { _gameObject: thing, _x: -1 }", 2, -2},
        {"OnEn_changeDirection: { _gameObject: thing, _x: 0 }", 2, 2},
        {"OnDis_changeDirection: { _gameObject: thing, _x: -1 }", 3, -3},
        {"up_AutoDirection: { _MotherObject: mother, _Object: thing, _scale: 2 }", 1, -2},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Open(Room(c.component, "scale: [" + std::to_string(c.scaleX) + ", 1, 1]") +
             "  - name: mother\n    scale: [-1, 1, 1]\n");
        SetShown("carrier", true);
        // Makes the OnDis row act, and shows for the other rows that disabling does not undo the
        // facing.
        SetShown("carrier", false);
        EXPECT_FLOAT_EQ(Scale("thing").x, c.expected);
    }

    // Facing by movement: still leaves it, right turns it negative, left positive.
    Open(Room("up_WhenMoveAutoDirection: { _Object: thing }", "scale: [-1.5, 1, 1]"));
    SetShown("carrier", true);
    // Long enough for several looks at an object that does not move, so a rule that took no
    // movement for left or right would turn it.
    Wait(0.25f);
    EXPECT_EQ(Scale("thing").x, -1.5f);
    Obj("thing")->transform().Translate({-1, 0, 0});
    // One wait per move, so the next look sees a single movement to compare with the earlier
    // position.
    Wait(0.12f);
    EXPECT_EQ(Scale("thing").x, 1.5f);
    Obj("thing")->transform().Translate({2, 0, 0});
    Wait(0.12f);
    EXPECT_EQ(Scale("thing").x, -1.5f);
}

TEST_F(MotionTest, ReparentingKeepsWorldPositions) {
    const char* room = R"(
objects:
  - name: home
    position: [1, 1, 0]
    children: [ { name: thing, position: [1, 0, 0] } ]
  - name: car
    position: [-4, 2, 0]
  - name: carrier
    active: false
    components:
      - OnEn_changeParent: { _gamObject: home/thing, _target: car }
)";
    Open(room);
    // The pointer is kept because the path home/thing stops leading to the object once its parent
    // changes.
    GameObject* thing = Obj("home/thing");
    SetShown("carrier", true);
    EXPECT_EQ(thing->parent(), Obj("car"));
    // home at (1, 1) plus the local (1, 0) gives (2, 1), which must hold under car too, so the
    // local position has to be recalculated.
    EXPECT_EQ(thing->transform().position(), Vec3(2, 1, 0));
    Obj("car")->transform().Translate({1, 0, 0});  // it rides along
    SetShown("carrier", false);
    EXPECT_EQ(thing->parent(), Obj("home"));
    // Going back also keeps the world position: the ride of 1 along x stays and gives (3, 1), not
    // the (2, 1) from before.
    EXPECT_EQ(thing->transform().position(), Vec3(3, 1, 0));

    // Without a parent it stays under the target.
    Open(Room("OnEn_changeParent: { _gamObject: thing, _target: car }") + "  - name: car\n");
    SetShown("carrier", true);
    SetShown("carrier", false);
    // thing was a root object, so there is no earlier parent to return to on disabling.
    EXPECT_EQ(Obj("car/thing") != nullptr, true);
}

TEST_F(MotionTest, VelocityPushRestoresTheMassAndStopsTheBody) {
    // Gravity is switched off so that the velocity still reads (2, -1) after some physics steps.
    Open(Room("OnEn_velocityObject: { _gameObject: thing, _x: 2, _y: -1, _changeMass: true, _mass: 5 }",
              "components: [ { Rigidbody2D: { gravityScale: 0, mass: 1.5 } } ]"));
    auto* body = Comp<Rigidbody2D>("thing");
    SetShown("carrier", true);
    Wait(0.1f);
    EXPECT_EQ(body->mass, 5);
    EXPECT_NEAR(body->velocity().x, 2, 1e-4);
    EXPECT_NEAR(body->velocity().y, -1, 1e-4);
    // 0.1 s at a speed of 2 is about 0.2. The lower bound leaves room for time that has not yet
    // filled a physics step.
    EXPECT_GT(Pos("thing").x, 0.1f);
    SetShown("carrier", false);
    // The mass goes back to the room's 1.5, so it must have been noted before 5 was written. The
    // velocity is not restored but set to zero.
    EXPECT_EQ(body->mass, 1.5f);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));

    // Without a body: nothing, no fault.
    Open(Room("OnEn_velocityObject: { _gameObject: thing, _x: 2 }"));
    SetShown("carrier", true);
    SetShown("carrier", false);
    EXPECT_EQ(Pos("thing").x, 0);
}

}  // namespace
