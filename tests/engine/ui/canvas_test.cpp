// Canvas scaling, element rectangles and text wrapping inside them.
#include <gtest/gtest.h>

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// Follows one number from the screen to the pixels: CanvasScaler turns a screen size into a scale,
// the canvas measures the screen divided by that scale, and screenRect gives element rectangles
// multiplied by it again. The scale is first checked alone from a table of cases, then through a
// loaded scene with nested elements. The last test takes an element's resulting width and wraps
// text to it.
struct ScaleCase {
    Vec2 screen;
    float match;
    float scale;
};

class ScalerSizes : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalerSizes, ScaleFromTheReferenceResolution) {
    CanvasScaler s;
    s.referenceResolution = {1280, 720};
    s.matchWidthOrHeight = GetParam().match;
    // With match m the expected scale is (width / 1280)^(1 - m) * (height / 720)^m. For 1024 x 768
    // at 0.5 that is sqrt(0.8 * 1.0667) = 0.9238, where a plain average would give 0.9333.
    EXPECT_NEAR(s.ScaleFor(GetParam().screen), GetParam().scale, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScalerSizes,
                         ::testing::Values(ScaleCase{{1920, 1080}, 0, 1.5f},  // 16:9: width and height agree
                                           ScaleCase{{1920, 1080}, 1, 1.5f},
                                           ScaleCase{{1024, 768}, 0, 0.8f},             // 4:3 fitted to the width
                                           ScaleCase{{1024, 768}, 1, 768 / 720.0f},     // ... to the height
                                           ScaleCase{{1024, 768}, 0.5f, 0.9237604f}));  // log blend of the two

class CanvasLayout : public UiTest {};

TEST_F(CanvasLayout, ElementRectanglesFollowAnchorsPivotAndScale) {
    Canvas::screenSizeSource = [] { return Vec2{1024, 768}; };
    Load(R"(
objects:
  - name: Canvas
    components:
      - Canvas: {}
      - CanvasScaler: { referenceResolution: [1280, 720], matchWidthOrHeight: 0 }
    children:
      - name: corner
        components:
          - RectTransform: { anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-10, -10], sizeDelta: [100, 50] }
        children:
          - name: fill
            components: [ RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-20, -20] } ]
)");
    // Matching the width gives a scale of 1024 / 1280 = 0.8, so the canvas is 768 / 0.8 = 960
    // units high, not the reference 720.
    EXPECT_EQ(Get<Canvas>("Canvas")->size(), (Vec2{1280, 960}));
    Rect corner = Get<RectTransform>("Canvas/corner")->screenRect();
    EXPECT_NEAR(corner.xMax(), 1024 - 8, 1e-3f);
    EXPECT_NEAR(corner.yMax(), 768 - 8, 1e-3f);
    EXPECT_NEAR(corner.width, 80, 1e-3f);
    EXPECT_NEAR(corner.height, 40, 1e-3f);
    // Stretched anchors make sizeDelta a difference from the parent: 100 x 50 less 20 each way is
    // 80 x 30 units, or 64 x 24 pixels. The 20 is split between both sides, hence 10 units, 8
    // pixels, at the left.
    Rect fill = Get<RectTransform>("Canvas/corner/fill")->screenRect();
    EXPECT_NEAR(fill.x, corner.x + 8, 1e-3f);
    EXPECT_NEAR(fill.width, 64, 1e-3f);
    EXPECT_NEAR(fill.height, 24, 1e-3f);
}

}  // namespace

namespace {

TEST_F(CanvasLayout, TextsWrapAtTheirWidthUnlessTheyOverflow) {
    Load(R"(
objects:
  - name: Canvas
    components: [ Canvas: {}, CanvasScaler: { referenceResolution: [1280, 720] } ]
    children:
      - name: note
        components:
          - RectTransform: { sizeDelta: [200, 300] }
          - Text: { text: "Follow the pawprints all the way home", fontSize: 28 }
)");
    auto* text = Get<Text>("Canvas/note");
    // Read from the element instead of written as 200, so the comparison holds at whatever scale
    // the canvas takes.
    const float width = Get<RectTransform>("Canvas/note")->screenRect().width;
    const TextLayout& wrapped = text->LayoutAt(1, width);
    EXPECT_GT(wrapped.lines().size(), 1u);
    EXPECT_LE(wrapped.width(), width);
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_EQ(text->LayoutAt(1, width).lines().size(), 1u);
}

}  // namespace
