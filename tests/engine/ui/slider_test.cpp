// Sliders: the pointer sets the value where it presses and drags, keys or a
// pad step it left and right while up and down still move the selection,
// and the fill and handle follow.
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include "engine/ui/navigation.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

// A slider from x 440 to 840 (screen), 0 to 100 in steps of 10, over a button.
constexpr const char* kScene = R"(
objects:
  - name: menu
    components:
      - Canvas: {}
      - CanvasScaler: { referenceResolution: [1280, 720] }
      - SelectionGroup: { firstSelected: menu/volume }
    children:
      - name: volume
        components:
          - RectTransform: { anchoredPosition: [0, 100], sizeDelta: [400, 40] }
          - Image: {}
          - Slider: { minValue: 0, maxValue: 100, step: 10, wholeNumbers: true, value: 50, fillRect: menu/volume/fill, handleRect: menu/volume/handle }
        children:
          - name: fill
            components: [ { RectTransform: {} }, { Image: { raycastTarget: false } } ]
          - name: handle
            components: [ { RectTransform: { sizeDelta: [20, 40] } }, { Image: { raycastTarget: false } } ]
      - name: below
        components:
          - RectTransform: { anchoredPosition: [0, -100], sizeDelta: [200, 80] }
          - Image: {}
          - Button: {}
)";

// Loads the scene with the slider selected first and keeps each value that onValueChanged reports,
// so tests can tell a real change from a step that changed nothing.
class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The selection is static and outlives a single test, so it is cleared before the scene is
        // loaded and again in TearDown.
        UiNavigation::Reset();
        Load(kScene);
        slider = Get<Slider>("menu/volume");
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    void TearDown() override {
        UiNavigation::Reset();
        UiTest::TearDown();
    }
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, APressOrADragSetsTheValueWhereThePointerIs) {
    EXPECT_FLOAT_EQ(slider->value(), 50);
    Press({540, 460});  // a quarter along
    // (540 - 440) / 400 of the range 0..100 is 25. The step of 10 does not round a pointer's
    // value; it applies to the keys.
    EXPECT_FLOAT_EQ(slider->value(), 25);
    Release({540, 460});
    Drag({740, 460}, {2000, 460});  // past the end stops at the end
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(heard.back(), 100);
    RectTransform* fill = Get<RectTransform>("menu/volume/fill");
    RectTransform* handle = Get<RectTransform>("menu/volume/handle");
    // The fill's right anchor and the handle's anchor sit at the value's share of the range, so
    // 100 gives 1 and 0 gives 0.
    EXPECT_FLOAT_EQ(fill->anchorMax->x, 1);
    EXPECT_FLOAT_EQ(handle->anchorMin->x, 1);
    Press({440, 460});
    EXPECT_FLOAT_EQ(slider->value(), 0);
    EXPECT_FLOAT_EQ(fill->anchorMax->x, 0);
}

TEST_F(SliderTest, LeftAndRightStepTheValueUpAndDownMoveOn) {
    ASSERT_EQ(UiNavigation::Selected(), slider);
    struct {
        Vec2 dir;
        float value;
    } steps[] = {{{1, 0}, 60}, {{-1, 0}, 50}, {{-1, 0}, 40}};
    for (auto s : steps) {
        // Move returns false because the slider uses the direction itself: 50 goes to 60, back to
        // 50, then to 40.
        EXPECT_FALSE(UiNavigation::Move(s.dir)) << "the selection stays";
        EXPECT_FLOAT_EQ(slider->value(), s.value);
    }
    // 95 is kept although it is no multiple of the step. One step more would be 105, which is held
    // at the maximum of 100.
    slider->SetValue(95);
    UiNavigation::Move({1, 0});
    EXPECT_FLOAT_EQ(slider->value(), 100) << "clamped at the end";
    // The count is taken with the slider already at its maximum, so the next step right leaves the
    // value as it was and must not call the listener.
    size_t told = heard.size();
    UiNavigation::Move({1, 0});
    EXPECT_EQ(heard.size(), told) << "no change, nothing told";
    // A horizontal slider has no use for up and down, so this direction goes on to the button
    // underneath and Move reports that the selection changed.
    EXPECT_TRUE(UiNavigation::Move({0, -1}));
    EXPECT_EQ(UiNavigation::Selected()->gameObject()->name, "below");
}

}  // namespace
