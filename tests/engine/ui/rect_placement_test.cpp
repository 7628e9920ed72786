// Interface elements placed by position: in the canvas's world (screen
// pixels on an overlay, world units through the camera on a camera canvas),
// relative to the parent's pivot, and from a pointer position.
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// Converts positions back and forth between an element's anchoredPosition, in canvas units, and
// the space its canvas lives in. Each test loads a small scene, compares position, localPosition
// or screenRect with values worked out by hand, and several then set a position and check the
// anchoredPosition that results. The screen is fixed at 1280 x 720 with y upwards, so the middle
// is (640, 360). Canvas scale, parent scale and camera size each enter as a factor between units
// and pixels. The last tests map a pointer into an element and resize an image without moving it.
void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-3f);
}

class RectPlacement : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Set before any scene is loaded; the numbers in the tests below depend on this size.
        Canvas::screenSizeSource = [] { return Vec2{1280, 720}; };
    }
    RectTransform* Rt(const char* path) { return Get<RectTransform>(path); }
};

TEST_F(RectPlacement, OverlayPositionIsThePivotInScreenPixels) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: {}, CanvasScaler: { uiScaleMode: ConstantPixelSize, scaleFactor: 2 } ]
    children:
      - name: mid
        components: [ RectTransform: { anchoredPosition: [10, 20], sizeDelta: [50, 50] } ]
      - name: corner
        components: [ RectTransform: { anchorMin: [0, 1], anchorMax: [0, 1], pivot: [0, 1], anchoredPosition: [5, -5] } ]
)");
    // The middle of the screen plus the offset doubled by the scale: 640 + 2 * 10 and 360 + 2 *
    // 20. The corner element starts from the top left, (0, 720), and so lands at (10, 710).
    ExpectNear(Rt("Canvas/mid")->position().xy(), {660, 400});
    ExpectNear(Rt("Canvas/corner")->position().xy(), {10, 710});

    Rt("Canvas/mid")->SetPosition({100, 100, 0});
    // The way back divides by the scale: (100 - 640) / 2 = -270 and (100 - 360) / 2 = -130. For
    // the corner element the distance is taken from its own anchor: 100 / 2 = 50 and (600 - 720) /
    // 2 = -60.
    ExpectNear(Rt("Canvas/mid")->anchoredPosition, {-270, -130});
    Rt("Canvas/corner")->SetPosition({100, 600, 0});
    ExpectNear(Rt("Canvas/corner")->anchoredPosition, {50, -60});
    ExpectNear(Rt("Canvas/corner")->position().xy(), {100, 600});
}

TEST_F(RectPlacement, LocalPositionIsFromTheParentsPivotInItsScaledUnits) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: {} ]
    children:
      - name: panel
        scale: [2, 2, 1]
        components: [ RectTransform: { anchoredPosition: [100, 0], sizeDelta: [200, 100] } ]
        children:
          - name: icon
            components: [ RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [10, 5], sizeDelta: [20, 20] } ]
)");
    RectTransform* icon = Rt("Canvas/panel/icon");
    // The panel spans 400 x 200 pixels about (740, 360); the icon's offset
    // and size grow with it.
    Rect r = icon->screenRect();
    // The panel's bottom left is (540, 260); the offset (10, 5) doubled by the panel's scale adds
    // (20, 10).
    ExpectNear(r.center(), {560, 270});
    EXPECT_NEAR(r.width, 40, 1e-3f);
    // From the panel's pivot at (740, 360) the icon is (-180, -90) pixels away, which is (-90,
    // -45) in the panel's doubled units.
    ExpectNear(icon->localPosition(), {-90, -45});
    ExpectNear(Rt("Canvas/panel")->localPosition(), {100, 0});

    icon->SetLocalPosition({0, 0});
    // Local zero is the parent's pivot, but anchoredPosition still counts from the bottom left
    // anchor, so it becomes half the panel's unscaled size of 200 x 100.
    ExpectNear(icon->anchoredPosition, {100, 50});
    ExpectNear(icon->screenRect().center(), {740, 360});
}

TEST_F(RectPlacement, CameraCanvasPositionsAreWorldUnits) {
    Load(R"(
objects:
  - name: Main Camera
    position: [3, 1, -10]
    components: [ Camera: { orthographicSize: 5 } ]
  - name: Canvas
    components: [ Canvas: { renderMode: ScreenSpaceCamera, planeDistance: 100 } ]
    children:
      - name: chose
        components: [ RectTransform: { anchoredPosition: [72, 0] } ]
)");
    // 720 pixels show 10 units: 72 pixels a unit, the screen's middle at the camera.
    RectTransform* chose = Rt("Canvas/chose");
    Vec3 p = chose->position();
    // 72 pixels are one unit to the right of the camera at (3, 1). Depth is the camera's z plus
    // planeDistance: -10 + 100 = 90.
    ExpectNear(p.xy(), {4, 1});
    EXPECT_NEAR(p.z, 90, 1e-3f);

    chose->SetPosition(p - Vec3{0, 1.1f, 0});
    // 1.1 units down is 1.1 * 72 = 79.2 pixels, and the height becomes 1 - 1.1 = -0.1.
    ExpectNear(chose->anchoredPosition, {72, -79.2f});
    ExpectNear(chose->position().xy(), {4, -0.1f});
}

TEST_F(RectPlacement, CameraCanvasWithoutACameraIsAnOverlay) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: { renderMode: ScreenSpaceCamera } ]
    children:
      - name: e
        components: [ RectTransform: { anchoredPosition: [1, 2] } ]
)");
    // With no camera to map through, positions stay in screen pixels: the middle plus (1, 2).
    ExpectNear(Rt("Canvas/e")->position().xy(), {641, 362});
}

TEST_F(RectPlacement, ScreenPointToLocalPointIsFromThePivotInOwnUnits) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: {}, CanvasScaler: { uiScaleMode: ConstantPixelSize, scaleFactor: 2 } ]
    children:
      - name: area
        scale: [0.5, 1, 1]
        components: [ RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [100, 50], sizeDelta: [300, 100] } ]
)");
    // The pivot sits at (200, 100); x units are 1 pixel, y units 2.
    ExpectNear(ui::ScreenPointToLocalPoint(*Rt("Canvas/area"), {230, 160}), {30, 30});
    // A point left of the element gives a negative x; the result is not clamped to the rectangle.
    ExpectNear(ui::ScreenPointToLocalPoint(*Rt("Canvas/area"), {150, 100}), {-50, 0});
}

// Width and height are those of the raster; rasterScale is how many raster pixels stand for one
// authored unit. The name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
struct NativeCase {
    const char* name;
    int width, height;
    float rasterScale;
};

class NativeSize : public RectPlacement, public ::testing::WithParamInterface<NativeCase> {};

TEST_P(NativeSize, IsTheSpritesAuthoredSizeAndKeepsThePivot) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: {}, CanvasScaler: { uiScaleMode: ConstantPixelSize, scaleFactor: 2 } ]
    children:
      - name: frame
        components:
          - RectTransform: { anchorMin: [0.25, 0.25], anchorMax: [0.75, 0.75], anchoredPosition: [10, 0], sizeDelta: [0, 0] }
          - Image: {}
)");
    auto* img = Get<UiImage>("Canvas/frame");
    RectTransform* rt = Rt("Canvas/frame");
    // The anchors start out stretched over half the canvas, with the pivot at (660, 360).
    // Collapsing them to one point must be made up for in anchoredPosition, or the image would
    // jump.
    Vec2 before = rt->position().xy();
    const NativeCase& c = GetParam();
    img->sprite = Sprite::Create(std::make_shared<Texture>(Image(c.width, c.height), c.rasterScale));
    img->SetNativeSize();
    // Both cases come to 64 x 32: 64 x 32 over 1, and 128 x 64 over 2. Since the anchors now
    // coincide, sizeDelta is the full size, and the canvas scale of 2 makes it 128 pixels wide.
    ExpectNear(rt->sizeDelta, {64, 32});
    EXPECT_EQ(rt->anchorMin, rt->anchorMax);
    ExpectNear(rt->position().xy(), before);
    EXPECT_NEAR(rt->screenRect().width, 128, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Rasters, NativeSize,
                         ::testing::Values(NativeCase{"Png", 64, 32, 1}, NativeCase{"SvgAtTwiceItsSize", 128, 64, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
