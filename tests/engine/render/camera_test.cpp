// World and screen points through the orthographic camera, and which
// camera is the main one.
#include "render_fixture.h"

#include "engine/input/input.h"
#include "engine/input/pointer.h"

using namespace eng;

using render_test::RenderTest;
using testing_support::EngineTest;

namespace {

// One row of the round trip. Pixels per unit are h / (2 * ortho), so 720 / 10 = 72, and the screen
// origin is the bottom left corner. With the camera at x = 3, world x = 4 lies one unit right of
// centre: 640 + 72 = 712.
struct Case {
    Vec3 cameraAt;
    float ortho;
    int w, h;
    Vec3 world;
    Vec2 screen;
};

class CameraPoints : public render_test::RenderTest, public ::testing::WithParamInterface<Case> {};

TEST_P(CameraPoints, RoundTrip) {
    const Case& c = GetParam();
    cameraObject->transform().SetPosition(c.cameraAt);
    camera->orthographicSize = c.ortho;
    Vec3 s = camera->WorldToScreenPoint(c.world, c.w, c.h);
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_NEAR(s.z, c.world.z - c.cameraAt.z, 1e-4);  // distance in front of the camera
    // The z in s is what brings the world z back: a screen x and y alone name a line through the
    // scene, and the depth picks the point on it.
    Vec3 back = camera->ScreenToWorldPoint(s, c.w, c.h);
    EXPECT_NEAR(back.x, c.world.x, 1e-4);
    EXPECT_NEAR(back.y, c.world.y, 1e-4);
    EXPECT_NEAR(back.z, c.world.z, 1e-4);
}

// The third row finds the left edge: half the width is 640 / 72 units, which lands on x = 0. The
// last row has 600 / 4 = 150 pixels per unit and a point one unit left of and below the camera,
// hence (250, 150), at depth 3 - (-5) = 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPoints,
    ::testing::Values(
        // Centre of the view is the centre of the screen.
        Case{{0, 0, -10}, 5, 1280, 720, {0, 0, 0}, {640, 360}},
        // The top edge is orthographicSize above the camera.
        Case{{0, 0, -10}, 5, 1280, 720, {0, 5, 0}, {640, 720}},
        Case{{0, 0, -10}, 5, 1280, 720, {-640 / 72.0f, -5, 0}, {0, 0}},
        // A moved camera.
        Case{{3, -2, -10}, 5, 1280, 720, {3, -2, 0}, {640, 360}},
        Case{{3, -2, -10}, 5, 1280, 720, {4, -2, 0}, {712, 360}},
        // Another zoom and a 4:3 screen: 768 / 13.427 pixels per unit.
        Case{{0, 0, -10}, 6.7135f, 1024, 768, {1, 1, 0}, {512 + 768 / 13.427f, 384 + 768 / 13.427f}},
        Case{{1, 1, -5}, 2, 800, 600, {0, 0, 3}, {400 - 150, 300 - 150}}));

TEST_F(RenderTest, ScreenSizeDefaultsAndPointerSeams) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    // Both are checked before use, and ASSERT ends the test here, because the lines below call
    // them.
    ASSERT_TRUE(Pointer::screenToWorld && Pointer::worldToScreen);
    cameraObject->transform().SetPosition({2, 1, -10});
    // 72 pixels right of centre is one unit, so x is the camera's 2 plus 1.
    Vec3 w = Pointer::screenToWorld({640 + 72, 360});
    EXPECT_NEAR(w.x, 3, 1e-4);
    EXPECT_NEAR(w.y, 1, 1e-4);
    EXPECT_EQ(w.z, 0);  // on the scene's plane, not at the camera
    // The point is one unit below the camera's y of 1, so it lands 72 pixels under the centre, at
    // y = 288.
    Vec2 s = Pointer::worldToScreen({2, 0, 0});
    EXPECT_NEAR(s.x, 640, 1e-3);
    EXPECT_NEAR(s.y, 360 - 72, 1e-3);
}

// A phone-shaped target: the drawable size is what the camera, the pointer
// and the fingers' fractions all use, at once.
TEST_F(RenderTest, ANewScreenSizeIsTakenAtOnce) {
    Screen::SetResolution(2340, 1080, false);
    EXPECT_EQ(Screen::width(), 2340);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Input::screenSize(), Vec2(2340, 1080));
    // No frame runs between the resize and these checks, so a size refreshed only once a frame
    // would fail. The view stays 10 units high: 1080 / 10 = 108 pixels a unit, and the right edge
    // is 1170 / 108 units from the centre.
    Vec3 edge = Pointer::screenToWorld({2340, 540});  // 108 pixels a unit
    EXPECT_NEAR(edge.x, 1170 / 108.0f, 1e-3);
    EXPECT_NEAR(edge.y, 0, 1e-3);
    EXPECT_NEAR(camera->ViewRect().width, 2340 / 108.0f, 1e-3);
    EXPECT_EQ(ScreenCapture::CaptureScreenshotAsImage().width, 2340);
}

TEST(ScreenSize, ParsedFromWidthByHeight) {
    struct Case {
        const char* text;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"2340x1080", true, 2340, 1080},
        {"1024X768", true, 1024, 768},
        {"1x1", true, 1, 1},
        {"2340by1080", false, 0, 0},
        {"2340x", false, 0, 0},
        {"x1080", false, 0, 0},
        {"0x720", false, 0, 0},
        {"-1280x720", false, 0, 0},
        {"1280x720px", false, 0, 0},
        {"99999x720", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        // -7 is a value no row expects, so a refused text that still wrote a 0 or a half-parsed
        // width such as 2340 shows up.
        int w = -7, h = -7;
        EXPECT_EQ(Screen::ParseSize(c.text, w, h), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.text;
            EXPECT_EQ(h, c.h) << c.text;
        } else {
            EXPECT_EQ(w, -7) << c.text << ": left alone";
        }
    }
}

TEST_F(RenderTest, MainCameraIsTheTaggedOrNamedOne) {
    auto* other = GameObject::Create("Side Camera");
    auto* side = other->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), camera);  // by name
    other->tag = "MainCamera";
    // An inactive camera is passed over, so the tagged one is the only candidate here, and turning
    // the named one back on then shows which rule wins.
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::main(), side);
    cameraObject->SetActive(true);
    EXPECT_EQ(Camera::main(), side);  // the tag comes first
    // The tag counts only while its camera is active; without it the search falls back to the
    // name. With both inactive the result is null, which callers have to expect.
    other->SetActive(false);
    EXPECT_EQ(Camera::main(), camera);
    cameraObject->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, SortKeyFollowsLayerAndOrder) {
    // The list order is the drawing order, so scene sorts above Default. The file has to be
    // written before Reload reads it.
    assets.Write("settings/sorting_layers.yaml", "layers: [Default, scene]\n");
    SortingLayers::Reload();
    auto* a = AddSprite("a", {1, 1, 1, 1}, {});
    auto* b = AddSprite("b", {1, 1, 1, 1}, {});
    // The layer outweighs the order: b wins from the later layer although a has order 500. Once b
    // is back in Default, the 500 decides.
    a->sortingOrder = 500;
    b->sortingLayerName = "scene";
    ASSERT_TRUE(Pointer::sortKey);
    EXPECT_GT(Pointer::sortKey(b->gameObject()), Pointer::sortKey(a->gameObject()));
    b->sortingLayerName = "Default";
    EXPECT_LT(Pointer::sortKey(b->gameObject()), Pointer::sortKey(a->gameObject()));
}

}  // namespace
