// The floor's walk controller: entry placement, taps, the stick, obstacles
// and the idle pose, on small headless scenes.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/objects/resources.h"
#include "engine/physics/physics_fixture.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/player/click_scene.h"
#include "support/cat_anim.h"

using namespace eng;

namespace {

// A pad whose logical axes the test sets directly.
struct FakePad : PcInputController {
    std::map<std::string, float> axes;
    // An axis the test has not set reads 0, like a stick at rest. The count check keeps the lookup
    // from inserting an entry.
    float GetAxisHandle(const std::string& name) override { return axes.count(name) ? axes[name] : 0; }
};

// Keeps its object left of a line, like a wall in the way; runs after the
// floor's step because it comes later in the tree.
struct Fence : Component {
    float maxX = 0;
    // Clamps x and leaves y and z alone. With maxX at 0.9, a step that carries the object to 0.945
    // is taken back to 0.9.
    void FixedUpdate() override {
        Vec3 p = transform().position();
        if (p.x > maxX) transform().SetPosition({maxX, p.y, p.z});
    }
};

// The helpers build the room piece by piece, so a test can leave out or alter a part. The root
// carries the position, while the character under it carries the facing, as the sign of its x
// scale, and the animator.
class ClickSceneTest : public testing_support::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        Resources::ClearCache();
        // The stick tests install their own pad in the input manager. Resetting it here and in
        // TearDown keeps that pad out of the next test.
        InputManager::Internal_Reset();
        assets.Write("anim/cat.yaml", testing_support::kCatAnim);
        assets.Write("UI/clickCircle.yaml", "objects:\n  - name: clickCircle\n");
    }
    void TearDown() override {
        InputManager::Internal_Reset();
        PhysicsTest::TearDown();
    }

    void MakeManager() {
        auto* holder = GameObject::Create("gameManager");
        gm = holder->AddComponent<gameManager>();
        // Keeps the manager alive when a test then loads a whole scene with Scenes::LoadNow.
        DontDestroyOnLoad(holder);
    }
    // The player under a parent that carries the walk.
    void MakePlayer(Vec3 at = {0, 0, 0}) {
        root = Make("catRoot", at);
        cat = GameObject::Create("cat2", root);
        anim = cat->AddComponent<Animator>();
        anim->controller = Resources::Load<AnimController>("anim/cat");
        // A fatal assertion in a helper leaves the helper, not the test that called it.
        ASSERT_TRUE(anim->controller);
    }
    void MakeFloor() {
        floor = Make("clickScene", {0, 0, 0});
        Box(floor, {40, 20}, true);
        click = floor->AddComponent<clickScene>();
    }
    // Manager, player and floor, started and settled.
    void MakeRoom() {
        // The manager has to exist before the floor, which hands it the walking speed on being
        // enabled.
        MakeManager();
        MakePlayer();
        MakeFloor();
        Frames(2);
        // 2 is the control type for the tap tests; the stick tests set 1 instead.
        gm->_ControlType = 2;
    }
    // The pointer works at 100 units to one world unit, so a tap at {2, 0} is sent as {200, 0}.
    void Tap(Vec2 world) { PointerFrame(world * 100, true, true); }
    // Counts 60 frames to the second and rounds, so 6.8 s gives 408 frames even if the float
    // product falls slightly short.
    void Seconds(float s) { Frames(static_cast<int>(std::lround(s * 60))); }
    Vec3 Where() const { return cat->transform().position(); }
    int Markers() const {
        int n = 0;
        // A destroyed marker may still be among the children, so it is left out of the count.
        for (auto& ch : floor->children()) n += ch->name == "clickCircle" && !ch->destroyed();
        return n;
    }

    // The manager's music players are not part of these rooms; keep its
    // complaints about them off the console.
    testing_support::LogCapture quiet_;
    // Null until the matching helper has run. Tests that load a scene from text must set floor and
    // click themselves before using Markers() or click.
    gameManager* gm = nullptr;
    GameObject *root = nullptr, *cat = nullptr, *floor = nullptr;
    Animator* anim = nullptr;
    clickScene* click = nullptr;
};

TEST_F(ClickSceneTest, TapLevelWithThePlayerCountsAsUp) {
    MakeRoom();
    Tap({2, 0});
    EXPECT_FALSE(gm->_front);
    EXPECT_EQ(anim->currentState(), "walkBack");
    // The sideways step is one and a half times the vertical one: 0.03 * 1.5 = 0.045 per physics
    // step.
    EXPECT_FLOAT_EQ(click->_y, 0.03f);
    EXPECT_FLOAT_EQ(click->_x, 0.045f);
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, -1) << "faces right";
    EXPECT_EQ(Markers(), 1) << "the tap marker sits on the floor";

    Steps(1);
    EXPECT_EQ(click->_y, 0) << "already level: the vertical walk ends at once";
    EXPECT_FLOAT_EQ(click->_x, 0.045f);
}

TEST_F(ClickSceneTest, TapWalksTowardThePointAndStandsOnArrival) {
    MakeRoom();
    Tap({-1, -1});
    EXPECT_TRUE(gm->_front);
    EXPECT_EQ(anim->currentState(), "walk");
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, 1) << "faces left";
    // One unit takes about 23 steps of 0.045 sideways and 34 of 0.03 down. At 50 steps a second
    // that is under 0.7 s, so both axes have arrived well before this wait ends.
    Seconds(1.5f);
    EXPECT_NEAR(Where().x, -1, 0.1);
    EXPECT_NEAR(Where().y, -1, 0.1);
    EXPECT_EQ(anim->currentState(), "stand");
    EXPECT_EQ(root->transform().position().z, 0);
}

TEST_F(ClickSceneTest, MoveRequestFromAnotherComponentWalksWithoutAMarker) {
    MakeRoom();
    MethodArg arg;
    arg.value = Vec3(0, 2, 0);
    // The method is called by name with the target as its argument, the way another component
    // would ask for a walk. No pointer is involved, hence no marker.
    ASSERT_TRUE(click->CallMethod("_mouseDown", arg));
    // 25 physics steps of 0.03 make about 0.75, which clears the 0.5 expected below.
    Seconds(0.5f);
    EXPECT_GT(Where().y, 0.5f);
    EXPECT_EQ(Markers(), 0);
}

TEST_F(ClickSceneTest, ACutSceneCancelsTheWalkForGood) {
    MakeRoom();
    Tap({3, 3});
    // The walk must be under way first, or the zeros below would prove nothing.
    Steps(2);
    gm->_playerCanMove = false;
    Steps(1);
    EXPECT_EQ(click->_x, 0);
    EXPECT_EQ(click->_y, 0);
    // Taken after the cancelling step. A walk that was merely paused would leave this spot for {3,
    // 3} once the flag is set again.
    Vec3 held = Where();
    gm->_playerCanMove = true;
    Seconds(0.5f);
    EXPECT_EQ(Where(), held) << "not resumed afterwards";
}

struct StyleCase {
    int authored;  // the scene's _PlayerAction
    int before;    // the manager's style on arrival
    int after;
    const char* walkBack;
};

class SceneActionStyle : public ClickSceneTest, public ::testing::WithParamInterface<StyleCase> {};

// Authored styles 0 and 1 replace the manager's style. Others leave it, and the back-walk pose
// then follows the style the player arrived with: authored 2 with 3 on arrival stays 3 and gives
// "swim_up", and authored 7 with 2 stays 2 and gives "creeping".
TEST_P(SceneActionStyle, OnlyNormalAndUmbrellaAreWrittenAtStart) {
    const StyleCase& c = GetParam();
    MakeManager();
    // The manager gets its first frame before the style is set, so nothing it does on starting can
    // overwrite the value under test.
    Frames(1);
    gm->_playerAction = c.before;
    AddScene("room", std::string(R"(
objects:
  - name: catRoot
    children: [ { name: cat2, components: [ { Animator: { controller: anim/cat } } ] } ]
  - name: clickScene
    components:
      - clickScene: { _speed: 0.05, _PlayerAction: )") +
                         std::to_string(c.authored) + " }\n");
    ASSERT_TRUE(Scenes::LoadNow("room"));
    // Read before any frame has run, so the speed must have been passed during the load itself.
    // The style is checked only after some frames.
    EXPECT_FLOAT_EQ(gm->_playerSpeed, 0.05f) << "handed over when enabled";
    Seconds(0.2f);
    EXPECT_EQ(gm->_playerAction, c.after);
    EXPECT_EQ(GameObject::Find("clickScene")->GetComponent<clickScene>()->_walkBack, c.walkBack);
}

INSTANTIATE_TEST_SUITE_P(Styles, SceneActionStyle,
                         ::testing::Values(StyleCase{1, 3, 1, "walkBack_umb"}, StyleCase{0, 2, 0, "walkBack"},
                                           StyleCase{2, 3, 3, "swim_up"}, StyleCase{7, 2, 2, "creeping"}),
                         [](const auto& info) { return "authored" + std::to_string(info.param.authored); });

// One manager flag that must stop a tap; the name becomes the suffix of the test's name.
struct Blocker {
    const char* name;
    std::function<void(gameManager&)> set;
};

class TapWhileBlocked : public ClickSceneTest, public ::testing::WithParamInterface<Blocker> {};

TEST_P(TapWhileBlocked, DoesNothing) {
    MakeRoom();
    // Set after the room has settled, so the flag is the one difference from a room where the same
    // tap would start a walk.
    GetParam().set(*gm);
    Tap({2, 2});
    Seconds(0.5f);
    EXPECT_EQ(click->_x, 0);
    EXPECT_EQ(click->_y, 0);
    EXPECT_EQ(Where(), Vec3(0, 0, 0));
    EXPECT_EQ(Markers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Flags, TapWhileBlocked,
                         ::testing::Values(Blocker{"ItemsOn", [](gameManager& g) { g._ItemsOn = true; }},
                                           Blocker{"SaveLoadOn", [](gameManager& g) { g._SaveLoadOn = true; }},
                                           Blocker{"pauseOn", [](gameManager& g) { g._pauseOn = true; }},
                                           Blocker{"quiteGameOn", [](gameManager& g) { g._quiteGameOn = true; }},
                                           Blocker{"cantMove", [](gameManager& g) { g._playerCanMove = false; }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClickSceneTest, OpeningTheItemBarFreezesTheWalkAndDropsItsTarget) {
    MakeRoom();
    Tap({3, 3});
    Steps(1);
    gm->_ItemsOn = true;
    Steps(1);
    Vec3 frozen = Where();
    EXPECT_EQ(anim->currentState(), "standBack") << "walking away, so the back pose";
    // The pose changes within a single step, but the cleared target is checked only after 0.4 s,
    // the same limit as in the wall test.
    Seconds(0.4f);
    EXPECT_EQ(Where(), frozen);
    EXPECT_EQ(click->_x, 0) << "target dropped while frozen";
    EXPECT_EQ(click->_y, 0);

    gm->_ItemsOn = false;
    // With the target gone there is nothing to resume. A kept target at {3, 3} would move the
    // player during this half second.
    Seconds(0.5f);
    EXPECT_EQ(Where(), frozen) << "closing the bar leaves it standing";
    EXPECT_EQ(anim->currentState(), "standBack");
}

TEST_F(ClickSceneTest, WalkingIntoAWallDropsTheTargetWithinFourTenths) {
    MakeRoom();
    // Reached after 20 steps of 0.045, as the obstacle check takes a sample.
    root->AddComponent<Fence>()->maxX = 0.9f;
    // The tap is level with the player, so the vertical part ends at once and the sideways step
    // alone meets the fence.
    Tap({3, 0});
    uint64_t stuckAt = 0;
    // Runs until the floor gives up its target; the bound of 200 keeps a walk that never gives up
    // from looping forever.
    for (int i = 0; i < 200 && click->_x != 0; ++i) {
        Steps(1);
        // Remembers the first step at which the player stood at the fence, so the wait is measured
        // from there and not from the tap.
        if (!stuckAt && Where().x >= 0.9f) stuckAt = Time::fixedStepCount;
    }
    // Zero would mean the target was dropped before the fence was reached, and the difference
    // below would have no meaning.
    ASSERT_NE(stuckAt, 0u);
    EXPECT_EQ(click->_x, 0);
    EXPECT_LE(Time::fixedStepCount - stuckAt, 20u) << "0.4 s of physics steps";
    Steps(1);
    EXPECT_EQ(anim->currentState(), "standBack");
    EXPECT_FLOAT_EQ(Where().x, 0.9f);
}

struct IdleCase {
    int action;
    const char* poseAfterSevenSeconds;
};

class IdleAfterSevenSeconds : public ClickSceneTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleAfterSevenSeconds, ThinksOnlyInTheNormalStyle) {
    MakeRoom();
    gm->_playerAction = GetParam().action;
    // MakeRoom has already run 2 frames, so this ends at frame 410, about 6.83 s. The 24 frames
    // that follow reach 434, about 7.23 s, and so the two checks stand on either side of the
    // seven-second mark.
    Seconds(6.8f);
    EXPECT_FALSE(click->_actionOn);
    EXPECT_NE(anim->currentState(), "thinking");
    Seconds(0.4f);
    EXPECT_EQ(anim->currentState(), GetParam().poseAfterSevenSeconds);
    EXPECT_EQ(click->_actionOn, GetParam().action == 0);

    Seconds(7.5f);  // the pose ran its course and is not started again
    EXPECT_NE(anim->currentState(), "thinking");
}

INSTANTIATE_TEST_SUITE_P(Styles, IdleAfterSevenSeconds,
                         ::testing::Values(IdleCase{0, "thinking"}, IdleCase{1, "stand_umb"}, IdleCase{2, "creet"},
                                           IdleCase{3, "swimStand"}),
                         [](const auto& info) { return "action" + std::to_string(info.param.action); });

TEST_F(ClickSceneTest, ATapEndsTheIdlePose) {
    MakeRoom();
    Seconds(7.2f);
    ASSERT_TRUE(click->_actionOn);
    Tap({0, 2});
    EXPECT_FALSE(click->_actionOn);
    EXPECT_EQ(anim->currentState(), "walkBack");
}

TEST_F(ClickSceneTest, StickDiagonalUpRightWalksAwayAtItsSpeeds) {
    MakeManager();
    MakePlayer();
    // The stick drives the root through its rigidbody's velocity, where a tap moves it by position
    // steps, so the root needs a body here.
    Body(root, RigidbodyType2D::Dynamic, 0);
    MakeFloor();
    auto pad = std::make_shared<FakePad>();
    // The push is 0.7 on both axes, yet the speeds below are 2.4 and 1.2: the axes choose the
    // direction, not the pace.
    pad->axes = {{"Horizontal1", 0.7f}, {"Vertical1", 0.7f}};
    InputManager::SetBaseInputController(pad);
    Frames(2);
    gm->_ControlType = 1;
    Steps(1);
    auto* body = root->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->velocity().x, 2.4f, 1e-4);
    EXPECT_NEAR(body->velocity().y, 1.2f, 1e-4);
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, -1);
    EXPECT_FALSE(gm->_front);
    EXPECT_EQ(anim->currentState(), "walkBack");

    Vec3 from = Where();
    // 50 physics steps are one second, so the distance covered equals the velocity.
    Steps(50);
    EXPECT_NEAR(Where().x - from.x, 2.4f, 0.05f);
    EXPECT_NEAR(Where().y - from.y, 1.2f, 0.05f);

    pad->axes.clear();
    gm->_pauseOn = true;
    // A full push to the left, so a pad that was still read would give -2.4 and not zero.
    pad->axes = {{"Horizontal1", -1}};
    Steps(1);
    EXPECT_EQ(body->velocity(), Vec2(0, 0)) << "a menu holds the pad still";
}

TEST_F(ClickSceneTest, StickDownLeftWalksTowardTheViewerAndLettingGoStands) {
    MakeManager();
    MakePlayer();
    Body(root, RigidbodyType2D::Dynamic, 0);
    MakeFloor();
    auto pad = std::make_shared<FakePad>();
    pad->axes = {{"Horizontal1", -0.3f}, {"Vertical1", -1}};
    InputManager::SetBaseInputController(pad);
    Frames(2);
    gm->_ControlType = 1;
    Steps(1);
    auto* body = root->GetComponent<Rigidbody2D>();
    EXPECT_NEAR(body->velocity().x, -2.4f, 1e-4) << "full speed however small the push";
    EXPECT_NEAR(body->velocity().y, -1.2f, 1e-4);
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, 1) << "faces left";
    EXPECT_TRUE(gm->_front);
    EXPECT_EQ(anim->currentState(), "walk");

    pad->axes = {{"Horizontal1", 0.5f}};  // sideways only keeps the front pose
    Steps(1);
    EXPECT_NEAR(body->velocity().y, 0, 1e-6);
    EXPECT_FLOAT_EQ(cat->transform().localScale().x, -1);
    EXPECT_TRUE(gm->_front);
    EXPECT_EQ(anim->currentState(), "walk");

    pad->axes.clear();
    Steps(1);
    EXPECT_EQ(body->velocity(), Vec2(0, 0));
    EXPECT_EQ(anim->currentState(), "stand");
}

// Door settings carry the door's number as a suffix and name their marker by path. Marker 3 lies
// at z 5 while the root is at z 2, which shows whose z is kept. Both arrows start hidden, so a
// visible one was switched on by the entry.
constexpr const char* kEntryScene = R"(
objects:
  - name: catRoot
    position: [1, 1, 2]
    children:
      - name: cat2
        components:
          - Animator: { controller: anim/cat }
  - name: clickScene
    components:
      - BoxCollider2D: { size: [40, 20], isTrigger: true }
      - clickScene: { _positon3: doors/3, _front3: true, _left3: false, _positon4: doors/4, _left4: true }
  - name: doors
    children:
      - name: "3"
        position: [-4, -2, 5]
        children: [ { name: arrow, active: false } ]
      - name: "4"
        position: [6, 0, 0]
        children: [ { name: arrow, active: false } ]
)";

struct EntryCase {
    int door;
    Vec3 at;
    float scaleX;
    bool front;
    const char* arrowShown;  // "" for none
};

class EnterThroughDoor : public ClickSceneTest, public ::testing::WithParamInterface<EntryCase> {};

// The door number picks the marker. Door 3 moves the root from {1, 1, 2} to {-4, -2, 2} and turns
// the player right, scale -1, because _left3 is false. Door 4 has _left4 true and so gives scale
// 1.
TEST_P(EnterThroughDoor, PlacesAndTurnsThePlayer) {
    const EntryCase& c = GetParam();
    MakeManager();
    gm->_doorNum = c.door;
    // Starts false, so a true afterwards can come only from _front3.
    gm->_front = false;
    AddScene("room", kEntryScene);
    ASSERT_TRUE(Scenes::LoadNow("room"));
    Frames(1);
    auto* player = GameObject::Find("cat2");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->parent()->transform().position(), c.at);
    EXPECT_FLOAT_EQ(player->transform().localScale().x, c.scaleX);
    EXPECT_EQ(gm->_front, c.front);
    for (const char* door : {"3", "4"}) {
        // Find passes over inactive objects, so a null result means the arrow is hidden.
        bool shown = GameObject::Find(std::string("doors/") + door + "/arrow") != nullptr;
        EXPECT_EQ(shown, std::string(c.arrowShown) == door) << "arrow of door " << door;
    }
    EXPECT_EQ(player->GetComponent<Animator>()->currentState(), c.front ? "stand" : "standBack");
}

INSTANTIATE_TEST_SUITE_P(
    Doors, EnterThroughDoor,
    ::testing::Values(EntryCase{3, {-4, -2, 2}, -1, true, "3"},  // marker x and y, the parent's own z
                      EntryCase{4, {6, 0, 2}, 1, false, "4"},
                      EntryCase{5, {1, 1, 2}, 1, false, ""},   // no marker: where the scene put it
                      EntryCase{1, {1, 1, 2}, 1, false, ""}),  // door 1 without a marker is no fault
    [](const auto& info) { return "door" + std::to_string(info.param.door); });

TEST_F(ClickSceneTest, WithoutAManagerNothingHappens) {
    AddScene("room", kEntryScene);
    ASSERT_TRUE(Scenes::LoadNow("room"));
    Frames(2);
    auto* player = GameObject::Find("cat2");
    // The room came from text and not from MakeFloor, so the fixture's pointers are filled in
    // here; Markers() reads floor.
    floor = GameObject::Find("clickScene");
    click = floor->GetComponent<clickScene>();
    Tap({3, 3});
    Seconds(0.5f);
    EXPECT_EQ(player->transform().position(), Vec3(1, 1, 2));
    EXPECT_EQ(click->_x, 0);
    EXPECT_EQ(click->_y, 0);
    EXPECT_EQ(Markers(), 0);
    // The floor must not leave a routine waiting for a manager that never comes.
    EXPECT_EQ(Routines::RunningCount(), 0u);
}

}  // namespace
