// The player state components with the booted manager and a player root
// carrying the character "cat2": scripted walks, flags, facing, poses,
// colliders, orders, parent and position, and objects shown by where the
// player stands.
#include "engine/anim/animator.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "game/components/components_fixture.h"
#include "game/player/click_scene.h"
#include "game/player/move_to_position.h"
#include "game/player/player_state.h"
#include "support/cat_anim.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

// Room opens a new scene for each case while the manager stays the same. Flags set on the manager
// before Room therefore still hold in the new scene, and a test that changes one puts it back
// before later cases depend on it.
class PlayerStateTest : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        assets.Write("anim/cat.yaml", testing_support::kCatAnim);
        Manager();
    }
    // The player root at `at` with the character, its parts and a zone,
    // then `extra` objects.
    void Room(const std::string& extra, Vec2 at = {0, 0}) {
        // The extra text is appended to the same list, so its entries must start with two spaces
        // and a dash. The root stands at z 0.5, a depth the targets do not share, so a move that
        // copied the target's z would show. There are two hidden objects named hat, one directly
        // under cat2 and one deeper, for the tests that reach hidden or nested parts.
        Open("objects:\n  - name: player\n    position: [" + std::to_string(at.x) + ", " + std::to_string(at.y) +
             ", 0.5]\n    children:\n      - name: cat2\n        tag: Player\n        components:\n"
             "          - SpriteRenderer: { sortingOrder: 5 }\n          - CircleCollider2D: { radius: 0.2 }\n"
             "          - BoxCollider2D: { isTrigger: true }\n          - Animator: { controller: anim/cat }\n"
             "          - Rigidbody2D: { bodyType: Kinematic }\n"
             "        children:\n          - { name: hat, active: false, components: [ { SpriteRenderer: {} } ] }\n"
             "          - name: body\n            children: [ { name: hat, active: false } ]\n" +
             extra);
    }
    // Goes from the character up to its parent, so it still finds the root after the player has
    // been put under another object. State() uses the path from the top and needs the root to be
    // there.
    static Vec3 Root() { return GameObject::Find("cat2")->parent()->transform().position(); }
    static std::string State() { return Comp<Animator>("player/cat2")->currentState(); }
};

// ---- the scripted walk --------------------------------------------------------

TEST_F(PlayerStateTest, ScriptedWalkGoesInAStraightLineAndSnapsOntoItsTarget) {
    gm()->_playerSpeed = 0.03f;
    Room(
        "  - name: goal\n    active: false\n    position: [3, 1, 0]\n    components:\n"
        "      - OnEn_PMoveToPosition: { _autoDirection: true, _autoWalkAnima: true, _OnDisShowObject: true,"
        " _gameObject: flag }\n  - { name: flag, active: false }\n");
    // The goal is authored hidden, so the walk begins exactly here, with the speed and position
    // already set.
    SetShown("goal", true);
    auto* move = Comp<OnEn_PMoveToPosition>("goal");
    // The longer axis moves at full speed and the other is scaled to arrive with it. For {3, 1}
    // that is 0.03 across and 0.03 * 1 / 3 = 0.01 up.
    EXPECT_FLOAT_EQ(move->_x, 0.03f);
    EXPECT_FLOAT_EQ(move->_y, 0.01f);
    EXPECT_EQ(move->_position, Vec2(3, 1));
    EXPECT_EQ(Obj("player/cat2")->transform().localScale().x, -1);  // faces right
    int steps = 0;
    // The goal hides itself on arrival, which ends the loop. Three units at 0.03 take about 100
    // steps; the limit of 200 stops a walk that never arrives.
    while (Shown("goal") && steps < 200) {
        Frames(1);
        steps = static_cast<int>(Time::fixedStepCount);
        const Vec3 p = Root();
        if (Shown("goal")) {
            // The tolerance is about one full step.
            EXPECT_NEAR(p.y, p.x / 3, 0.031f) << "off the straight line";
        }
    }
    EXPECT_FALSE(Shown("goal"));
    // x and y come from the goal, whereas z stays the root's own 0.5 and not the goal's 0.
    EXPECT_EQ(Root(), Vec3(3, 1, 0.5f));  // exactly on the target, both axes at once
    EXPECT_TRUE(Shown("flag"));
    // Arriving plays no stand pose; the walk animation is still the current one.
    EXPECT_EQ(State(), "walk");
    EXPECT_NEAR(move->_x, 0, 1e-6);
}

TEST_F(PlayerStateTest, ScriptedWalkStepsByCase) {
    struct Case {
        Vec2 from, target;
        float x, y;  // the steps taken at enabling
    };
    // In the third row the player must go -2 across and -4 down. Down is longer and gets the full
    // -0.03, and across gets half of it, -0.015. Where an axis has no distance to cover, its step
    // is 0.
    const Case cases[] = {
        {{0, 0}, {0, 2}, 0, 0.03f},  // straight up: no sideways step
        {{0, 0}, {-3, 0}, -0.03f, 0},
        {{1, 1}, {-1, -3}, -0.015f, -0.03f},
        {{0, 0}, {2, 2}, 0.03f, 0.03f},
    };
    gm()->_playerSpeed = 0.03f;
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.target.x << ", " << c.target.y);
        Room("  - name: goal\n    active: false\n    position: [" + std::to_string(c.target.x) + ", " +
                 std::to_string(c.target.y) + ", 0]\n    components: [ { OnEn_PMoveToPosition: {} } ]\n",
             c.from);
        SetShown("goal", true);
        auto* move = Comp<OnEn_PMoveToPosition>("goal");
        EXPECT_NEAR(move->_x, c.x, 1e-6);
        EXPECT_NEAR(move->_y, c.y, 1e-6);
        // The longest way here is 4 units, about 134 steps or 2.7 s, so five seconds are enough
        // for each row. The exact comparison below then relies on the final snap.
        Wait(5);
        EXPECT_EQ(Root().x, c.target.x);
        EXPECT_EQ(Root().y, c.target.y);
    }
}

TEST_F(PlayerStateTest, WatchdogGivesControlBackAndTheClickCancels) {
    gm()->_playerSpeed = 0.03f;
    Room(
        "  - name: goal\n    active: false\n    position: [5, 0, 0]\n    components:\n"
        "      - OnEn_playerCantMove: {}\n      - OnEn_PMoveToPosition: { _ifCantMove: true }\n");
    SetShown("goal", true);
    EXPECT_FALSE(gm()->_playerCanMove);
    // The two waits end at 0.15 s and 0.25 s, one on each side of the check at 0.2 s.
    Wait(0.15f);
    EXPECT_TRUE(Shown("goal"));
    Wait(0.1f);  // 0.3 units in 0.2 s is less than 1: given up
    EXPECT_FALSE(Shown("goal"));
    // OnEn_playerCantMove without _OndisPCanMove leaves the flag false when it is disabled, as the
    // table of flags below shows. The true seen here must therefore come from the walk giving up.
    EXPECT_TRUE(gm()->_playerCanMove);
    EXPECT_NEAR(Root().x, 0.3f, 0.04f);

    Room(
        "  - name: goal\n    active: false\n    position: [5, 0, 0]\n    components:\n"
        "      - OnEn_PMoveToPosition: { _clickChangeMove: true }\n");
    SetShown("goal", true);
    Wait(0.2f);
    EXPECT_TRUE(Shown("goal"));
    // The click lands far from both the player and the goal: a click anywhere cancels the walk,
    // not just one on an object.
    Click({-7, -7});
    EXPECT_FALSE(Shown("goal"));
    const float stopped = Root().x;
    // Hiding the goal must also end the movement, so the player is watched for a while longer.
    Wait(0.2f);
    EXPECT_EQ(Root().x, stopped);
}

TEST_F(PlayerStateTest, TapOnAnObjectAsksTheFloorToWalkThere) {
    // The bowl lies within the floor's 40 by 40 box, so both colliders cover the clicked point.
    // The bowl records its own position and passes it on to the floor, which then does the
    // walking.
    Room(
        "  - name: clickScene\n    position: [0, 0, 2]\n    components: [ { BoxCollider2D: { size: [40, 40], "
        "isTrigger: true } }, "
        "{ clickScene: {} } ]\n  - name: bowl\n    position: [2, 0, 0]\n    components: [ { BoxCollider2D: {} }, "
        "{ click_pMoveToObPostiion: {} } ]\n");
    Frames(1);
    gm()->_ControlType = 0;
    Click({2, 0});
    EXPECT_EQ(Comp<click_pMoveToObPostiion>("bowl")->_Vector3, Vec3(2, 0, 0));
    EXPECT_EQ(Comp<clickScene>("clickScene")->_position, Vec3(2, 0, 0));
    Wait(1.5f);
    EXPECT_NEAR(Root().x, 2, 0.1f);

    // Not while a cut-scene holds the player.
    gm()->_playerCanMove = false;
    // Reset to zero so that a request let through by mistake would show up as {2, 0, 0}.
    Comp<clickScene>("clickScene")->_position = {};
    Click({2, 0});
    EXPECT_EQ(Comp<clickScene>("clickScene")->_position, Vec3());
}

// ---- flags, facing, poses ------------------------------------------------------

TEST_F(PlayerStateTest, FlagsOnEnableAndDisable) {
    struct Case {
        const char* component;
        // A pointer to member lets one loop read and write whichever manager flag the row is
        // about.
        bool gameManager::*flag;
        bool before, afterEnable, afterDisable;
    };
    // Each row gives the flag before, after enabling and after disabling. OnEn_playerCantMove
    // leaves the player held unless _OndisPCanMove is set. When a layer switch has both
    // _OnEnCanLayer and _OnEnCantLayer, switching off wins, so the row goes from true to false.
    const Case cases[] = {
        {"OnEn_playerCantMove: {}", &gameManager::_playerCanMove, true, false, false},
        {"OnEn_playerCantMove: { _OndisPCanMove: true }", &gameManager::_playerCanMove, true, false, true},
        {"OnEn_playerCanMove: {}", &gameManager::_playerCanMove, false, true, true},
        {"OnDis_playerCanMove: {}", &gameManager::_playerCanMove, false, false, true},
        {"OnEn_playerCanScale: {}", &gameManager::_playerScale, false, true, true},
        {"OnEn_playerCantScale: {}", &gameManager::_playerScale, true, false, false},
        {"OnDis_playerCanScale: {}", &gameManager::_playerScale, false, false, true},
        {"GM_PAutoLayerSwitch: { _OnEnCanLayer: true, _OnDisCantLayer: true }", &gameManager::_PlayerAutoLayer, false,
         true, false},
        {"GM_PAutoLayerSwitch: { _OnEnCanLayer: true, _OnEnCantLayer: true }", &gameManager::_PlayerAutoLayer, true,
         false, false},
        {"GM_PAutoLayerSwitch: { _OnDisCanLayer: true }", &gameManager::_PlayerAutoLayer, false, false, true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The carrier is authored hidden, so the starting value survives the opening of the room
        // and is first touched by SetShown.
        gm()->*c.flag = c.before;
        Room(std::string("  - name: carrier\n    active: false\n    components: [ { ") + c.component + " } ]\n");
        SetShown("carrier", true);
        EXPECT_EQ(gm()->*c.flag, c.afterEnable);
        SetShown("carrier", false);
        EXPECT_EQ(gm()->*c.flag, c.afterDisable);
    }
}

TEST_F(PlayerStateTest, AnimationsTurnThePlayerByTheirNames) {
    struct Case {
        const char* component;
        bool frontBefore, frontAfter;
        const char* state;
    };
    // Some names turn the player to the front and others to the back. The lists differ between the
    // two components: walkBack_umb turns the player away when played on enabling but leaves the
    // facing alone when played on disabling. A name in neither list, such as creet, plays without
    // turning.
    const Case cases[] = {
        {"OnEn_PlayerAnima: { _animation: climb }", false, true, "climb"},
        {"OnEn_PlayerAnima: { _animation: walkBack_umb }", true, false, "walkBack_umb"},
        {"OnEn_PlayerAnima: { _animation: standBack }", true, false, "standBack"},
        {"OnEn_PlayerAnima: { _animation: creet }", true, true, "creet"},  // not in either list
        {"OnDis_PlayerAnima: { _animation: walkBack_umb }", true, true, "walkBack_umb"},
        {"OnDis_PlayerAnima: { _animation: walkBack }", true, false, "walkBack"},
        {"OnDis_PlayerAnima: { _animation: thinking }", false, true, "thinking"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        gm()->_front = c.frontBefore;
        Room(std::string("  - name: carrier\n    active: false\n    components: [ { ") + c.component + " } ]\n");
        SetShown("carrier", true);
        // Hiding is what triggers the OnDis rows. For the OnEn rows it also shows that the pose
        // and the facing outlast the carrier.
        SetShown("carrier", false);
        EXPECT_EQ(gm()->_front, c.frontAfter);
        EXPECT_EQ(State(), c.state);
    }
}

TEST_F(PlayerStateTest, StandPoseByActionStyle) {
    struct Case {
        int action;
        bool front;
        const char* state;  // nullptr: nothing played
    };
    // Both components must give the same poses. Styles 0 and 1 choose between a front and a back
    // pose by _front. Style 3 has no stand pose here, so whatever was playing goes on.
    const Case cases[] = {{0, true, "stand"},          {0, false, "standBack"}, {1, true, "stand_umb"},
                          {1, false, "standBack_umb"}, {2, false, "creet"},     {3, true, nullptr}};
    for (const char* component :
         {"OnEn_playerCantMove: { _autoStandAnima: true }", "OnEn_playerAutoStandAnima: { _autoStandAnima: true }"}) {
        for (auto& c : cases) {
            SCOPED_TRACE(::testing::Message() << component << " " << c.action << c.front);
            gm()->_playerAction = c.action;
            gm()->_front = c.front;
            Room(std::string("  - name: carrier\n    active: false\n    components: [ { ") + component + " } ]\n");
            // A pose that no row expects, so a component that plays nothing can be told from one
            // that plays the right pose.
            Comp<Animator>("player/cat2")->Play("climb");
            SetShown("carrier", true);
            EXPECT_EQ(State(), c.state ? c.state : "climb");
        }
    }
    // The manager outlives the room, so the normal style is put back.
    gm()->_playerAction = 0;
}

TEST_F(PlayerStateTest, FacingStyleAndSpeed) {
    struct Case {
        const char* component;
        float scaleBefore, scaleAfter;
    };
    // The value becomes the sign of the character's x scale: 1 faces left and -1 faces right. An
    // _x of 0 is not applied, so the last row keeps its 1.
    const Case cases[] = {
        {"OnEn_playerScale: { _x: 1 }", -1, 1}, {"OnEn_playerScale: { _x: -1 }", 1, -1},
        {"OnEn_playerScale: { _x: 1 }", 1, 1},  {"OnDis_playerScale: { _x: -1 }", 1, -1},
        {"OnDis_playerScale: { _x: 0 }", 1, 1},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Room(std::string("  - name: carrier\n    active: false\n    components: [ { ") + c.component + " } ]\n");
        // Set while the carrier is still hidden, so the component finds this facing when it acts.
        Obj("player/cat2")->transform().SetLocalScale({c.scaleBefore, 1, 1});
        SetShown("carrier", true);
        SetShown("carrier", false);
        EXPECT_EQ(Obj("player/cat2")->transform().localScale().x, c.scaleAfter);
    }

    // This carrier is authored visible, so the style changes while the room opens.
    Room("  - name: carrier\n    components: [ { OnEn_changePlayerAction: { _action: 2 } } ]\n");
    EXPECT_EQ(gm()->_playerAction, 2);
    gm()->_playerAction = 0;

    gm()->_playerSpeed = 0.03f;
    Room(
        "  - name: clickScene\n    components: [ { clickScene: { _speed: 0.03 } } ]\n"
        "  - name: carrier\n    active: false\n    components: [ { OnEn_playerSpeed: { _speed: 0.05 } } ]\n");
    SetShown("carrier", true);
    // The new speed reaches the floor's component that is already running, without another
    // enabling.
    EXPECT_EQ(Comp<clickScene>("clickScene")->_speed, 0.05f);
    EXPECT_EQ(gm()->_playerSpeed, 0.03f);  // the scripted walks keep theirs

    // No player: logged, nothing else.
    log.entries.clear();
    Open("objects:\n  - name: carrier\n    components: [ { OnEn_playerScale: {} } ]\n");
    EXPECT_TRUE(log.Contains("玩家朝向设置失败"));
}

// ---- colliders, layers, orders ------------------------------------------------------

TEST_F(PlayerStateTest, CollidersLayersAndOrders) {
    Room(
        "  - name: carrier\n    active: false\n    components: [ { OnEn_playerCantMove: { _OnEnHideCollider: true, "
        "_OnDisShowCollider: true } } ]\n");
    auto* circle = Comp<CircleCollider2D>("player/cat2");
    SetShown("carrier", true);
    // The collider is put out of reach by moving it 100 units up; it stays enabled. Disabling the
    // carrier sets the offset back to zero.
    EXPECT_EQ(circle->offset, Vec2(0, 100));
    SetShown("carrier", false);
    EXPECT_EQ(circle->offset, Vec2(0, 0));

    Room("  - name: carrier\n    active: false\n    components: [ { OnEn_PChangeCollPosition: {} } ]\n");
    SetShown("carrier", true);
    EXPECT_EQ(Comp<CircleCollider2D>("player/cat2")->offset, Vec2(0, 100));
    SetShown("carrier", false);
    EXPECT_EQ(Comp<CircleCollider2D>("player/cat2")->offset, Vec2(0, 0));

    // These three switch the colliders themselves off and on, instead of moving them.
    Room(
        "  - name: off\n    active: false\n    components: [ { OnEn_playerHideCollider: {} } ]\n"
        "  - name: on\n    active: false\n    components: [ { OnEn_playerShowCollider: {} } ]\n"
        "  - name: back\n    active: false\n    components: [ { OnDis_PlayerShowCollider: {} } ]\n");
    SetShown("off", true);
    EXPECT_FALSE(Comp<CircleCollider2D>("player/cat2")->enabled());
    EXPECT_FALSE(Comp<BoxCollider2D>("player/cat2")->enabled());
    SetShown("on", true);
    EXPECT_TRUE(Comp<CircleCollider2D>("player/cat2")->enabled());
    // An OnEn component acts once per enabling. Hiding and showing it again turns the colliders
    // off a second time, so that the last carrier has something to restore.
    SetShown("off", false);
    SetShown("off", true);
    SetShown("back", true);
    // Showing this carrier only arms it; the colliders come back when it is hidden.
    SetShown("back", false);
    EXPECT_TRUE(Comp<BoxCollider2D>("player/cat2")->enabled());

    Room(
        "  - name: carrier\n    active: false\n    components: [ { OnEn_ChangePColliderLayer: { _Colliderlayer: 8, "
        "_ondisChangeBack: true } } ]\n");
    SetShown("carrier", true);
    EXPECT_EQ(Obj("player/cat2")->layer, 8);
    SetShown("carrier", false);
    // Neither the carrier nor the room's text names layer 1; the component supplies it when it
    // changes back.
    EXPECT_EQ(Obj("player/cat2")->layer, 1);

    Room(
        "  - name: carrier\n    active: false\n    components: [ { OnEn_ChangePLayer: { _OnEnLayer: 40, _OnDis: true, "
        "_OnDisLayer: 7 } } ]\n");
    SetShown("carrier", true);
    EXPECT_EQ(Sprite("player/cat2")->sortingOrder, 40);
    EXPECT_EQ(Sprite("player/cat2/hat")->sortingOrder, 40);  // hidden parts too
    SetShown("carrier", false);
    EXPECT_EQ(Sprite("player/cat2/hat")->sortingOrder, 7);
}

// ---- parent and position ------------------------------------------------------------

TEST_F(PlayerStateTest, ParentAndPosition) {
    Room(
        "  - name: Main Camera\n  - name: car\n    position: [4, 0, 0]\n"
        "  - name: carrier\n    active: false\n    components: [ { OnEn_changePParent: { _parent: car } } ]\n",
        {1, 2});
    SetShown("carrier", true);
    EXPECT_EQ(Obj("car/player") != nullptr, true);
    // The world position is kept on changing parent, so under the car at x 4 the local x becomes
    // -3. Moving the car by 2 then carries the player from 1 to 3.
    EXPECT_EQ(Root(), Vec3(1, 2, 0.5f));
    Obj("car")->transform().Translate({2, 0, 0});
    EXPECT_EQ(Root().x, 3);
    SetShown("carrier", false);
    ASSERT_NE(Obj("player"), nullptr);  // back at the top, where it was taken
    // Keeps the place the car took it to, not the one it had before.
    EXPECT_EQ(Root().x, 3);

    Room(
        "  - name: spot\n    position: [-2, 3, 9]\n    active: false\n    components: [ { OnEn_changePPosition: {} } "
        "]\n");
    SetShown("spot", true);
    // Takes x and y from the spot; the spot's z of 9 is ignored.
    EXPECT_EQ(Root(), Vec3(-2, 3, 0.5f));

    Room(
        "  - name: lift\n    position: [1, 1, 0]\n    active: false\n    components: [ { Update_changePPosition: { "
        "_frame: 0.2 } } ]\n");
    SetShown("lift", true);
    // Placed at once on enabling, then again at intervals of 0.2 s. The new height is therefore
    // not yet seen after 0.1 s but is after 0.25 s.
    EXPECT_EQ(Root(), Vec3(1, 1, 0.5f));
    Obj("lift")->transform().SetPosition({1, 4, 0});
    Wait(0.1f);
    EXPECT_EQ(Root().y, 1);
    Wait(0.15f);
    EXPECT_EQ(Root().y, 4);

    Room(
        "  - { name: target, position: [2, 2, 2] }\n  - name: follower\n    components: [ { FollowPos: { followTarget: "
        "target } } ]\n");
    Frames(1);
    // Unlike the components that place the player, this one copies z as well.
    EXPECT_EQ(Obj("follower")->transform().position(), Vec3(2, 2, 2));
    SetShown("target", false);
    Obj("target")->transform().SetPosition({5, 5, 5});
    Frames(1);
    EXPECT_EQ(Obj("follower")->transform().position(), Vec3(2, 2, 2));  // a hidden target is not followed
}

// ---- objects shown by where the player is -------------------------------------------

TEST_F(PlayerStateTest, ObjectsShownByWhereThePlayerStands) {
    struct Case {
        float x;
        bool left, right;
    };
    // The player's x is compared with the mark's, which is 0 here. Standing level with it counts
    // as neither side, so both objects stay hidden.
    for (auto c : {Case{-1, true, false}, Case{1, false, true}, Case{0, false, false}}) {
        SCOPED_TRACE(c.x);
        Room(
            "  - name: mark\n  - { name: L, active: false }\n  - { name: R, active: false }\n"
            "  - name: carrier\n    active: false\n    components: [ { OnEn_ifPPositionLRShowObject: { _Object: mark, "
            "_ObjectL: L, _ObjectR: R } } ]\n",
            {c.x, 0});
        SetShown("carrier", true);
        EXPECT_EQ(Shown("L"), c.left);
        EXPECT_EQ(Shown("R"), c.right);
    }

    // Shown near; with _hide false it stays after the player leaves.
    for (bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        Room(std::string("  - { name: lamp, active: false }\n  - name: zone\n    position: [3, 0, 0]\n"
                         "    components: [ { up_ifPPositionShowObject: { _gameObject: lamp, _range: 1, _hide: ") +
             (hide ? "true" : "false") + " } } ]\n");
        Frames(1);
        EXPECT_FALSE(Shown("lamp"));
        // Half a unit off on each axis, about 0.71 away, which is inside the range of 1.
        Obj("player")->transform().SetPosition({2.5f, 0.5f, 0});
        // The distance is polled, not checked on each move, so a short wait must follow before the
        // result is read.
        Wait(0.12f);
        EXPECT_TRUE(Shown("lamp"));
        Obj("player")->transform().SetPosition({2, 0, 0});  // exactly 1 away: not within
        Wait(0.12f);
        EXPECT_EQ(Shown("lamp"), !hide);
    }

    // The first component hides the object it sits on, while the second hides another and so keeps
    // running. Only the second can show its object again.
    Room(
        "  - name: hint\n    components: [ { up_ifPCantMoveHideObject: { _showAgain: true } } ]\n"
        "  - { name: other }\n  - name: carrier\n    components: [ { up_ifPCantMoveHideObject: { _gameObject: other, "
        "_showAgain: true } } ]\n");
    Frames(1);
    gm()->_playerCanMove = false;
    Wait(0.12f);
    EXPECT_FALSE(Shown("hint"));
    EXPECT_FALSE(Shown("other"));
    gm()->_playerCanMove = true;
    Wait(0.12f);
    EXPECT_TRUE(Shown("other"));
    EXPECT_FALSE(Shown("hint"));  // hiding itself ended its own poll

    for (bool canMove : {true, false}) {
        // Set before the room opens, because the component reads the flag once, as it is enabled.
        gm()->_playerCanMove = canMove;
        Room(
            "  - { name: lamp, active: false }\n  - name: c\n    components: [ { OnEn_ifPStateShowObject: { "
            "_gameObject: lamp } } ]\n");
        EXPECT_EQ(Shown("lamp"), canMove);
    }
    gm()->_playerCanMove = true;

    gm()->_playerAction = 1;
    Room(
        "  - { name: drops, active: false }\n  - name: c\n    active: false\n    components: [ { OnEn_PActionShow: "
        "{ _object: drops, _action: 1, _hide: true } } ]\n");
    // Shown because the manager's style matches _action; _hide then takes the object away again
    // with the carrier.
    SetShown("c", true);
    EXPECT_TRUE(Shown("drops"));
    SetShown("c", false);
    EXPECT_FALSE(Shown("drops"));
    gm()->_playerAction = 0;

    // Every object of that name below the character is shown, however deep it lies.
    Room("  - name: c\n    components: [ { OnEn_showPlayerObject: { _objectName: hat } } ]\n");
    EXPECT_TRUE(Shown("player/cat2/hat"));
    EXPECT_TRUE(Shown("player/cat2/body/hat"));
}

TEST_F(PlayerStateTest, ZoneShowsItsObjectWhileThePlayerTouchesIt) {
    struct Case {
        const char* component;
        bool inside, after;
    };
    // The columns tell whether the lamp shows with the player inside the zone and after leaving.
    // The first component hides it on leaving unless _hide is false, whereas the second keeps it
    // shown by default. With _enterHide, entering does not show the lamp, nor does leaving.
    const Case cases[] = {
        {"PtouchShowObject: { _gameObject: lamp }", true, false},
        {"PtouchShowObject: { _gameObject: lamp, _hide: false }", true, true},
        {"PtouchShowObject: { _gameObject: lamp, _enterHide: true }", false, false},
        {"PtouchShowObject19Patch: { _gameObject: lamp }", true, true},
        {"PtouchShowObject19Patch: { _gameObject: lamp, _enterHide: true }", false, false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        // The lamp is authored visible, so the first check proves that enabling the zone hides it.
        Room(std::string(
                 "  - { name: lamp }\n  - name: zone\n    position: [5, 0, 0]\n    components: [ { BoxCollider2D: "
                 "{ isTrigger: true } }, { ") +
             c.component + " } ]\n");
        EXPECT_FALSE(Shown("lamp"));  // hidden when enabled
        MoveTo("player", {5, 0});
        EXPECT_EQ(Shown("lamp"), c.inside);
        MoveTo("player", {-5, 0});
        EXPECT_EQ(Shown("lamp"), c.after);
    }
}

TEST_F(PlayerStateTest, AutoScaleBySizeOfItsOwnHeight) {
    Room(
        "  - name: catScale\n    position: [0, 7, 0]\n    scale: [1, 1, 1]\n    components: [ { playerAutoScale: {} } "
        "]\n");
    Frames(1);
    // The scale follows the object's own height: 0.5 at y 7 and 1.0 at y 2.
    EXPECT_NEAR(Obj("catScale")->transform().localScale().x, 0.5f, 1e-5);
    gm()->_playerScale = false;
    // Moved while scaling is switched off, so the old 0.5 must stay until the flag is set again,
    // when the next update applies the new height.
    Obj("catScale")->transform().SetPosition({0, 2, 0});
    Wait(0.1f);
    EXPECT_NEAR(Obj("catScale")->transform().localScale().x, 0.5f, 1e-5);
    gm()->_playerScale = true;
    Wait(0.05f);
    EXPECT_NEAR(Obj("catScale")->transform().localScale().x, 1.0f, 1e-5);
}

}  // namespace
