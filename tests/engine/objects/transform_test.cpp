// Transforms, hierarchy edits and handles.
#include <gtest/gtest.h>

#include "support/engine_fixture.h"

using namespace eng;
using testing_support::EngineTest;

namespace {

// Compares each axis by absolute difference. A failure is reported at these lines rather than at
// the caller's, so look at the printed values to find the case.
void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Rotation, EulerReadBackIsNormalisedTo0To360) {
    struct Case {
        Vec3 in, out;
    };
    // Angles outside the range wrap by whole turns: -90 + 360 = 270, 450 - 360 = 90, and 360
    // itself reads as 0.
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}},     {{0, 0, -90}, {0, 0, 270}}, {{0, 0, 450}, {0, 0, 90}}, {{0, 180, 0}, {0, 180, 0}},
        {{30, 40, 50}, {30, 40, 50}}, {{-10, 0, 0}, {350, 0, 0}}, {{0, 0, 0}, {0, 0, 0}},    {{0, 0, 360}, {0, 0, 0}},
    };
    for (auto& c : cases) {
        // The comparison does not wrap, so a zero angle read back as 359.99 would fail although it
        // is nearly the same rotation.
        Vec3 e = Quat::Euler(c.in).EulerAngles();
        ExpectNear(e, c.out, 0.01f);
    }
    // z is applied first: a point on x turned 90 about z lands on y.
    ExpectNear(Quat::Euler(0, 0, 90).Rotate({1, 0, 0}), {0, 1, 0});
}

class Hierarchy : public EngineTest {};

TEST_F(Hierarchy, WorldValuesComposeThroughParents) {
    auto* p = GameObject::Create("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalEulerAngles({0, 0, 90});
    p->transform().SetLocalScale({2, 2, 1});
    auto* c = GameObject::Create("c", p);
    c->transform().SetLocalPosition({1, 0, 0});
    // Scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0), turns 90 about z to
    // (0, 2, 0) and moves to (10, 2, 0).
    ExpectNear(c->transform().position(), {10, 2, 0});
    ExpectNear(c->transform().lossyScale(), {2, 2, 1});
    ExpectNear(c->transform().eulerAngles(), {0, 0, 90});
    // Setting a world position runs the same steps backwards: (10, 4, 0) less the parent's (10, 0,
    // 0) is (0, 4, 0), turned back it is (4, 0, 0), and halved it is (2, 0, 0).
    c->transform().SetPosition({10, 4, 0});
    ExpectNear(c->transform().localPosition(), {2, 0, 0});
    // Negative scale mirrors.
    p->transform().SetLocalScale({-1, 1, 1});
    p->transform().SetLocalEulerAngles({0, 0, 0});
    // The child keeps its local (2, 0, 0), which now mirrors to -2: 10 - 2 = 8.
    ExpectNear(c->transform().position(), {8, 0, 0});
}

TEST_F(Hierarchy, ReparentingKeepsOrDropsTheWorldPosition) {
    auto* a = GameObject::Create("a");
    a->transform().SetLocalPosition({5, 5, 0});
    auto* b = GameObject::Create("b");
    b->transform().SetLocalPosition({1, 1, 0});
    // With true the world position stays and the local one is worked out again: 1 - 5 = -4 on x
    // and y.
    b->SetParent(a, true);
    ExpectNear(b->transform().position(), {1, 1, 0});
    ExpectNear(b->transform().localPosition(), {-4, -4, 0});
    // With false the local values stay, so (-4, -4, 0) becomes the world position once there is no
    // parent.
    b->SetParent(nullptr, false);
    ExpectNear(b->transform().position(), {-4, -4, 0});
    b->SetParent(a, false);
    ExpectNear(b->transform().position(), {1, 1, 0});
    // A parent cannot move under its own child.
    testing_support::LogCapture log;
    // Accepting this would close a loop between a and b. The call is refused with a log message
    // and both links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(b->parent(), a);
    EXPECT_TRUE(log.Contains("descendant"));
}

TEST_F(Hierarchy, ActivityFollowsTheParentAndSiblingOrderCanChange) {
    auto* root = GameObject::Create("root");
    auto* x = GameObject::Create("x", root);
    auto* y = GameObject::Create("y", root);
    auto* z = GameObject::Create("z", root);
    EXPECT_EQ(y->GetSiblingIndex(), 1);
    // The order goes from x, y, z to y, z, x, and the move of z to index 0 below makes it z, y, x.
    x->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(0), y);
    EXPECT_EQ(root->GetChild(2), x);
    z->SetSiblingIndex(0);
    EXPECT_EQ(root->GetChild(0), z);
    root->SetActive(false);
    EXPECT_FALSE(y->activeInHierarchy());
    // Switching the parent off leaves the child's own flag alone, so the child can come back when
    // the parent does.
    EXPECT_TRUE(y->activeSelf());
    auto* moved = GameObject::Create("moved");
    moved->SetParent(root);
    EXPECT_FALSE(moved->activeInHierarchy());  // taken under an inactive parent
    EXPECT_EQ(root->FindChild("moved"), moved);
}

TEST_F(Hierarchy, HandlesReadEmptyOnceTheTargetIsDestroyed) {
    auto* go = GameObject::Create("gone");
    Handle<GameObject> h = go;
    // A copy has to go empty along with the original, though it was made before the destroy.
    Handle<GameObject> copy = h;
    EXPECT_TRUE(h == go);
    DestroyNow(go);
    EXPECT_FALSE(h);
    EXPECT_FALSE(copy);
    EXPECT_TRUE(copy == nullptr);
    Frames(1);  // memory goes at the end of the frame; the handles stay empty
    EXPECT_EQ(h.get(), nullptr);
}

}  // namespace
