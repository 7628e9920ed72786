// Rigid bodies: gravity, body types, transforms and bodies agreeing, layers,
// authored fields.
#include <gtest/gtest.h>

#include "engine/objects/scene_file.h"
#include "physics_fixture.h"

using namespace eng;
using testing_support::LogCapture;
using testing_support::PhysicsTest;

namespace {

// One parameter row of the Gravity suite. The bounds are inclusive, so a row with both at 0
// demands that the body has not moved at all.
struct GravityCase {
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    float minY, maxY;  // after one second from y = 0
};

class Gravity : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

// Runs each row in an empty scene, so nothing but gravity can move the ball. It starts at z = 3 to
// show that writing the body's position back leaves depth alone.
TEST_P(Gravity, MovesTheBodyByItsTypeAndScale) {
    const auto& c = GetParam();
    auto* go = Make("ball", {0, 0, 3});
    Body(go, c.type, c.gravityScale);
    Circle(go, 0.5f);
    // A physics step is 0.02 s, so 50 steps make the one second that the bounds are worked out
    // for.
    Steps(50);
    EXPECT_GE(go->transform().position().y, c.minY);
    EXPECT_LE(go->transform().position().y, c.maxY);
    EXPECT_EQ(go->transform().position().z, 3);  // depth is the scene's, not the body's
}

// Half of 9.81 times one second squared is a drop of 4.9, and adding it up step by step gives
// about 5.0; the "falls" range admits both. Scale -0.2 turns that into a rise of about 1.
// Kinematic and static bodies ignore gravity even at scale 1.
INSTANTIATE_TEST_SUITE_P(Bodies, Gravity,
                         ::testing::Values(GravityCase{"falls", RigidbodyType2D::Dynamic, 1, -5.5f, -4.5f},
                                           GravityCase{"rises", RigidbodyType2D::Dynamic, -0.2f, 0.9f, 1.1f},
                                           GravityCase{"kinematic", RigidbodyType2D::Kinematic, 1, 0, 0},
                                           GravityCase{"static", RigidbodyType2D::Static, 1, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// With gravity at -1 the ball drops half a unit in one second, against about 5 at the default. The
// tolerance of 0.05 covers the small excess of stepwise integration.
TEST_F(PhysicsTest, GravityComesFromTheSettingsFile) {
    assets.Write("settings/physics.yaml", "gravity: [0, -1]\n");
    auto* go = Make("ball", {0, 0, 0});
    Body(go);
    Circle(go, 0.5f);
    Steps(50);
    EXPECT_NEAR(go->transform().position().y, -0.5f, 0.05f);
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -1));
}

// The gravity line is valid by itself, yet one unknown layer name rejects the whole file: gravity
// reads -9.81, not the -1 that stands before the error.
TEST_F(PhysicsTest, BadSettingsFileLogsAndKeepsDefaults) {
    LogCapture logs;
    assets.Write("settings/physics.yaml", "gravity: [0, -1]\nignoreLayerCollisions: [[Default, NoSuchLayer]]\n");
    EXPECT_EQ(Physics2D::gravity(), Vec2(0, -9.81f));
    EXPECT_TRUE(logs.Contains("physics.yaml")) << "the error names the file";
    EXPECT_TRUE(logs.Contains("NoSuchLayer"));
}

// Switches one live body both ways. Kinematic, it moves at its set velocity, 1 unit in 50 steps.
// Dynamic again, it falls about 0.2 in 10 steps, well past the -0.1 limit.
TEST_F(PhysicsTest, KinematicSwitchesAtRunTime) {
    auto* go = Make("ball", {0, 0, 0});
    auto* rb = Body(go);
    Circle(go, 0.5f);
    // The gravity scale stays 1, so it is the kinematic state alone that keeps y at 0.
    rb->SetIsKinematic(true);
    rb->SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(go->transform().position().x, 1, 1e-3f);
    EXPECT_NEAR(go->transform().position().y, 0, 1e-6f);
    rb->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(go->transform().position().y, -0.1f);
}

// The x reached before the jump is dropped, and the next step continues from the new place: 10 + 2
// * 0.02 = 10.04. Gravity is off so that y shows the teleport alone.
TEST_F(PhysicsTest, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    auto* go = Make("ball", {0, 0, 0});
    auto* rb = Body(go, RigidbodyType2D::Dynamic, 0);
    Circle(go, 0.5f);
    rb->SetVelocity({2, 0});
    Steps(5);
    go->transform().SetPosition({10, 5, 0});
    Steps(1);
    EXPECT_NEAR(go->transform().position().x, 10.04f, 1e-4f);
    EXPECT_NEAR(go->transform().position().y, 5, 1e-5f);
    EXPECT_NEAR(rb->velocity().x, 2, 1e-5f);
}

// Both boxes get the same 90 degrees per second for one second, so the flag is the only difference
// that matters. They stand 5 units apart and do not touch.
TEST_F(PhysicsTest, BodyWritesItsRotationBackUnlessFrozen) {
    auto* spun = Make("spun", {0, 0, 0});
    auto* frozen = Make("frozen", {5, 0, 0});
    for (auto* go : {spun, frozen}) {
        auto* rb = Body(go, RigidbodyType2D::Kinematic);
        Box(go, {1, 1});
        rb->SetAngularVelocity(90);
        // Set after the angular velocity but before the first step; the freeze must win over a
        // spin already asked for.
        rb->freezeRotation = go == frozen;
    }
    Steps(50);
    EXPECT_NEAR(spun->transform().eulerAngles().z, 90, 0.1f);
    EXPECT_NEAR(frozen->transform().eulerAngles().z, 0, 1e-4f);
}

// The child has a collider but no body of its own, so it belongs to the body on its parent. After
// one second its box spans x 0.5 to 1.5: the new centre is hit and the old one is empty.
TEST_F(PhysicsTest, ChildCollidersMoveWithTheBodyAbove) {
    auto* root = Make("player", {0, 0, 0});
    auto* rb = Body(root, RigidbodyType2D::Kinematic);
    auto* child = Make("feet", {0, -1, 0}, root);
    Box(child, {1, 1});
    rb->SetVelocity({1, 0});
    Steps(50);
    EXPECT_EQ(child->GetComponent<BoxCollider2D>()->attachedRigidbody(), rb);
    EXPECT_EQ(Physics2D::OverlapPoint({1, -1}), child->GetComponent<BoxCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0, -1}), nullptr);
}

// Runs no physics step, so each query must already see the change made just before it. Scale 2
// doubles both size and offset: size 1 reaches x = 1, size 0.5 reaches only 0.5, and offset 2 puts
// the centre at 4, spanning 3.5 to 4.5. The move to x = -10 shifts that span to -6.5 to -5.5.
TEST_F(PhysicsTest, ColliderSizeFollowsScaleAndRunTimeChanges) {
    auto* go = Make("crate", {0, 0, 0});
    go->transform().SetLocalScale({2, 2, 1});
    auto* box = Box(go, {1, 1});
    EXPECT_TRUE(box->OverlapPoint({0.9f, 0}));
    box->size = {0.5f, 0.5f};
    EXPECT_FALSE(box->OverlapPoint({0.9f, 0}));
    box->offset = {2, 0};
    EXPECT_TRUE(box->OverlapPoint({4.4f, 0}));
    go->transform().SetPosition({-10, 0, 0});
    EXPECT_TRUE(box->OverlapPoint({-5.6f, 0}));
}

// Layers 4 and 5 carry the built-in names "Water" and "UI".
TEST_F(PhysicsTest, LayerMatrixDecidesCollisionsAndLayerChangesTakeEffect) {
    assets.Write("settings/physics.yaml", "ignoreLayerCollisions:\n  - [Water, UI]\n");
    auto* floor = Make("floor", {0, 0, 0});
    floor->layer = 4;
    Box(floor, {10, 1});
    auto* ghost = Make("ghost", {-2, 2, 0});
    auto* ball = Make("ball", {2, 2, 0});
    for (auto* go : {ghost, ball}) {
        go->layer = 5;
        Body(go);
        Circle(go, 0.25f);
    }
    // Asked in the opposite order to the file, since a pair has no direction.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(5, 4));
    // One step on layer 5 first, so that the change below has to reach a body already being
    // simulated.
    Steps(1);
    ball->layer = 0;
    // The ball comes to rest at 0.5 (floor top) + 0.25 (radius) = 0.75, while the ghost keeps
    // falling through the floor.
    Steps(100);
    EXPECT_LT(ghost->transform().position().y, -2);
    EXPECT_NEAR(ball->transform().position().y, 0.75f, 0.05f);
}

// Loads values and runs no steps, so what is read back is what the file set. The body type is
// checked through isKinematic().
TEST_F(PhysicsTest, SceneFilesSetTheAuthoredFields) {
    AddScene("s", R"(
objects:
  - name: zone
    components:
      - BoxCollider2D: { size: [18, 5], offset: [0, 1], isTrigger: true }
  - name: walker
    components:
      - Rigidbody2D: { bodyType: Kinematic, gravityScale: 0, mass: 3, freezeRotation: true }
      - CircleCollider2D: { radius: 0.25 }
      - PolygonCollider2D: { points: [[0, 0], [2, 0], [1, 1]] }
      - EdgeCollider2D: { points: [[-1, 0], [1, 0], [1, 2]] }
)");
    // Stops here on failure, because the lookups below dereference what they find.
    ASSERT_TRUE(Scenes::LoadNow("s"));
    auto* box = GameObject::Find("zone")->GetComponent<BoxCollider2D>();
    EXPECT_EQ(box->size, Vec2(18, 5));
    EXPECT_EQ(box->offset, Vec2(0, 1));
    EXPECT_TRUE(box->isTrigger);
    auto* walker = GameObject::Find("walker");
    auto* rb = walker->GetComponent<Rigidbody2D>();
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_EQ(rb->mass, 3);
    EXPECT_EQ(walker->GetComponent<CircleCollider2D>()->radius, 0.25f);
    EXPECT_EQ(walker->GetComponent<PolygonCollider2D>()->points.size(), 3u);
    EXPECT_EQ(walker->GetComponent<EdgeCollider2D>()->points.size(), 3u);
}

}  // namespace
