/*
 * Each test resizes the offscreen screen and steps frames, then reads the object's local x. One
 * test checks placement on the first frame of a new object, the other that a live object moves
 * after a later resize.
 */
#include "game/ui/ui_anchor.h"

#include <gtest/gtest.h>

#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/render/screen.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::EngineTest;

class UiAnchor : public EngineTest {
protected:
    UIanchor_right* Anchored() {
        eng::GameObject* go = eng::GameObject::Create("itemsButton");
        go->transform().SetLocalPosition({0, 3, 2});
        return go->AddComponent<UIanchor_right>();
    }
};

TEST_F(UiAnchor, RightAnchorKeepsToTheRightEdgeOfEveryShape) {
    struct Case {
        int w, h;
        float x;
    };
    // The expected values fit x = -1.4875 - 13 * h / w: 1024x768 gives -1.4875 - 9.75 = -11.2375.
    // So only the aspect ratio matters, and y and z must keep their starting values.
    for (Case c : {Case{1280, 720, -8.8f}, Case{1024, 768, -11.2375f}, Case{2560, 1080, -6.971875f}}) {
        eng::Screen::SetResolution(c.w, c.h, false);
        UIanchor_right* a = Anchored();
        Frames(1);
        eng::Vec3 at = a->gameObject()->transform().localPosition();
        EXPECT_NEAR(at.x, c.x, 1e-4) << c.w << "x" << c.h;
        EXPECT_EQ(at.y, 3);
        EXPECT_EQ(at.z, 2);
        eng::DestroyNow(a->gameObject());
    }
}

TEST_F(UiAnchor, RightAnchorFollowsTheScreenWithinHalfASecond) {
    UIanchor_right* a = Anchored();
    Frames(1);
    EXPECT_NEAR(a->gameObject()->transform().localPosition().x, -8.8f, 1e-4);
    eng::Screen::SetResolution(1024, 768, false);
    Frames(31);  // 0.5 s of 1/60 s frames, and one more
    EXPECT_NEAR(a->gameObject()->transform().localPosition().x, -11.2375f, 1e-4);
}

}  // namespace
