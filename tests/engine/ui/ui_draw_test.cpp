// Canvases drawn offscreen and read back: order, group alpha, viewport clip.
#include <gtest/gtest.h>

#include "engine/render/screen_capture.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// Pixel (x from the left, y up) of the captured frame.
Color At(const eng::Image& img, int x, int y) { return img.GetPixel(x, img.height - 1 - y); }

TEST_F(UiTest, CanvasesDrawInOrderFadedByGroupsAndClippedByViewports) {
    Load(R"(
objects:
  - name: front
    components: [ Canvas: { sortingOrder: 5 } ]
    children:
      - name: red
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [0, 0], sizeDelta: [200, 200] }
          - Image: { color: [1, 0, 0, 1] }
  - name: back
    components: [ Canvas: { sortingOrder: 0 } ]
    children:
      - name: blue
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [400, 100] }
          - Image: { color: [0, 0, 1, 1] }
      - name: faded
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [500, 0], sizeDelta: [100, 100] }
          - CanvasGroup: { alpha: 0.5 }
          - Image: { color: [0, 1, 0, 1] }
      - name: view
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [700, 0], sizeDelta: [100, 100] }
          - RectMask2D: {}
        children:
          - name: wide
            components:
              - RectTransform: { anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [300, 50] }
              - Image: { color: [1, 1, 1, 1] }
)");
    eng::Image shot = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_FALSE(shot.empty());
    auto near = [](Color c, Color want) {
        return std::abs(c.r - want.r) < 0.02f && std::abs(c.g - want.g) < 0.02f && std::abs(c.b - want.b) < 0.02f;
    };
    EXPECT_TRUE(near(At(shot, 50, 50), {1, 0, 0, 1}));   // the front canvas over the back one
    EXPECT_TRUE(near(At(shot, 300, 50), {0, 0, 1, 1}));  // the back canvas where nothing covers it
    Color faded = At(shot, 550, 50);
    EXPECT_NEAR(faded.g, 0.5f, 0.02f);                   // half of green over the black clear
    EXPECT_TRUE(near(At(shot, 750, 25), {1, 1, 1, 1}));  // inside the viewport
    EXPECT_TRUE(near(At(shot, 850, 25), {0, 0, 0, 1}));  // clipped outside it
}

}  // namespace
