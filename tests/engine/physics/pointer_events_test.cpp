// Pointer events on scene objects: the nearest collider gets the press, the
// pressed object gets the drags and the release, the interface comes first.
#include <gtest/gtest.h>

#include <functional>

#include "physics_fixture.h"

using namespace eng;
using testing_support::EventLog;
using testing_support::PhysicsTest;

namespace {

using Strings = std::vector<std::string>;

// Both boxes are centred on the world origin: the near one spans x from -1 to 1, the far one from
// -2 to 2. Screen position (0, 0) therefore lies over both, while (150, 0) is world x = 1.5 and
// lies over the far box alone.
class PointerTest : public PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        // The smaller z counts as nearer, so this object wins while the two overlap.
        near_ = Make("near", {0, 0, -1});
        far_ = Make("far", {0, 0, 0});
        Box(near_, {2, 2}, true);  // click areas are often triggers
        Box(far_, {4, 4});
        nearLog = near_->AddComponent<EventLog>();
        farLog = far_->AddComponent<EventLog>();
    }
    GameObject *near_ = nullptr, *far_ = nullptr;
    EventLog *nearLog = nullptr, *farLog = nullptr;
};

// The pointer goes from world x = 0 to 0.5, still inside the near box, which gives the first drag.
// It then jumps to (9, 9), outside both: the hover ends, but the held object goes on getting drags
// and later the release.
TEST_F(PointerTest, PressReachesTheNearerObjectAndItsReleaseFollowsThePress) {
    PointerFrame({0, 0}, true, false);
    PointerFrame({50, 0}, false, false);
    PointerFrame({900, 900}, false, false);  // off both objects, still held
    PointerFrame({900, 900}, false, true);
    EXPECT_EQ(nearLog->log, (Strings{"enter", "down", "drag", "exit", "drag", "up"}));
    EXPECT_TRUE(farLog->log.empty());
}

// Press and release are both fed before the one frame runs, so neither may be lost or merged away.
// No drag is expected between them.
TEST_F(PointerTest, TapWithinOneFrameGoesDownAndUp) {
    PointerFrame({0, 0}, true, true);
    EXPECT_EQ(nearLog->log, (Strings{"enter", "down", "up"}));
}

TEST_F(PointerTest, HoverMovesBetweenObjects) {
    PointerFrame({0, 0}, false, false);
    PointerFrame({150, 0}, false, false);  // only the far box reaches x = 1.5
    EXPECT_EQ(nearLog->log, (Strings{"enter", "exit"}));
    EXPECT_EQ(farLog->log, (Strings{"enter"}));
}

// Once the near object is inactive the far one takes over the hover, but a release belongs to the
// object that was pressed, so neither log gets an "up".
TEST_F(PointerTest, ReleaseIsNotDeliveredToAnObjectThePressHid) {
    struct HideOnPress : Component {
        void OnMouseDown() override { gameObject()->SetActive(false); }
    };
    near_->AddComponent<HideOnPress>();
    PointerFrame({0, 0}, true, false);
    PointerFrame({0, 0}, false, true);
    EXPECT_EQ(nearLog->log, (Strings{"enter", "down"}));
    EXPECT_EQ(farLog->log, (Strings{"enter"})) << "the object that showed through is not pressed";
}

struct PressCase {
    const char* name;
    std::function<void(GameObject* near, GameObject* far)> setup;
    const char* receiver;  // "" for none
};

class WhoGetsThePress : public PointerTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(WhoGetsThePress, Case) {
    GetParam().setup(near_, far_);
    PointerFrame({0, 0}, true, false);
    // This line reports "near" even if both objects got the press; the sum checked below is what
    // catches a double delivery.
    std::string got = nearLog->Count("down") ? "near" : farLog->Count("down") ? "far" : "";
    EXPECT_EQ(got, GetParam().receiver);
    EXPECT_LE(nearLog->Count("down") + farLog->Count("down"), 1);
}

// With the near receiver disabled the expected receiver is nobody: its collider still takes the
// press and does not let it through to the far object.
INSTANTIATE_TEST_SUITE_P(
    Pointer, WhoGetsThePress,
    ::testing::Values(PressCase{"nearest", [](GameObject*, GameObject*) {}, "near"},
                      PressCase{"near_deactivated", [](GameObject* n, GameObject*) { n->SetActive(false); }, "far"},
                      PressCase{"near_collider_disabled",
                                [](GameObject* n, GameObject*) { n->GetComponent<BoxCollider2D>()->SetEnabled(false); },
                                "far"},
                      PressCase{"near_receiver_disabled",
                                [](GameObject* n, GameObject*) { n->GetComponent<EventLog>()->SetEnabled(false); }, ""},
                      PressCase{"same_depth_higher_sort_key",
                                [](GameObject* n, GameObject* f) {
                                    // Equal z removes the depth difference, so the sort key
                                    // decides: 10 for the far object beats 0 for the near one.
                                    n->transform().SetPosition({0, 0, 0});
                                    Pointer::sortKey = [f](const GameObject* go) { return go == f ? 10 : 0; };
                                },
                                "far"},
                      PressCase{"over_the_interface",
                                [](GameObject*, GameObject*) { Pointer::interfaceHit = [](Vec2) { return true; }; },
                                ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PointerTest, InterfaceOverTheObjectMakesTheHoverLeave) {
    PointerFrame({0, 0}, false, false);
    // The pointer stays where it was, so the exit can come only from the interface now covering
    // that point.
    Pointer::interfaceHit = [](Vec2) { return true; };
    PointerFrame({0, 0}, false, false);
    EXPECT_EQ(nearLog->log, (Strings{"enter", "exit"}));
}

}  // namespace
