// Choosing buttons by direction: reading order, the nearest straight
// ahead, windows that take the keys and give them back, and the frame.
#include <gtest/gtest.h>

#include "engine/render/screen_capture.h"
#include "engine/ui/navigation.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

struct Counter : Component {
    std::vector<int> hits;
    void Hit(int v) { hits.push_back(v); }
    template <class B> static void Describe(B& b) { b.method("Hit", &Counter::Hit); }
};
ENG_COMPONENT(Counter)

// A two-by-two grid of buttons (centres at 440/840 x 460/260), a backdrop
// button that must never be chosen, a greyed button, and a question window.
constexpr const char* kScene = R"(
objects:
  - name: counter
    components: [ Counter: {} ]
  - name: menu
    components:
      - Canvas: {}
      - CanvasScaler: { referenceResolution: [1280, 720] }
      - SelectionGroup: {}
      - Button: { navigable: false }
    children:
      - name: topRight
        components:
          - RectTransform: { anchoredPosition: [200, 100], sizeDelta: [200, 80] }
          - Image: {}
          - Button: { onClick: [ { target: counter, method: Hit, arg: 2 } ] }
      - name: topLeft
        components:
          - RectTransform: { anchoredPosition: [-200, 100], sizeDelta: [200, 80] }
          - Image: {}
          - Button: { onClick: [ { target: counter, method: Hit, arg: 1 } ] }
      - name: bottomLeft
        components:
          - RectTransform: { anchoredPosition: [-200, -100], sizeDelta: [200, 80] }
          - Image: {}
          - Button: { onClick: [ { target: counter, method: Hit, arg: 3 } ] }
      - name: bottomRight
        components:
          - RectTransform: { anchoredPosition: [200, -100], sizeDelta: [200, 80] }
          - Image: {}
          - Button: { interactable: false }
      - name: question
        active: false
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          - SelectionGroup: { firstSelected: menu/question/no }
        children:
          - name: yes
            components:
              - RectTransform: { anchoredPosition: [-100, -250], sizeDelta: [150, 60] }
              - Button: { onClick: [ { target: counter, method: Hit, arg: 10 } ] }
          - name: no
            components:
              - RectTransform: { anchoredPosition: [100, -250], sizeDelta: [150, 60] }
              - Button: { onClick: [ { target: counter, method: Hit, arg: 11 } ] }
)";

class Navigation : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UiNavigation::Reset();
        Load(kScene);
    }
    void TearDown() override {
        UiNavigation::Reset();
        UiTest::TearDown();
    }
    std::string Selected() {
        Selectable* s = UiNavigation::Selected();
        return s ? s->gameObject()->name : "";
    }
    const std::vector<int>& Hits() { return Get<Counter>("counter")->hits; }
};

TEST_F(Navigation, StartsAtTheTopLeftAndStepsStraightAheadStoppingAtTheEdges) {
    EXPECT_EQ(Selected(), "topLeft");  // reading order, not file order
    struct Step {
        Vec2 dir;
        const char* to;
        bool moved;
    };
    const Step steps[] = {
        {{-1, 0}, "topLeft", false},  // the edge
        {{1, 0}, "topRight", true},
        {{0, -1}, "bottomLeft", true},  // the greyed button below is skipped; the backdrop is never chosen
        {{0, -1}, "bottomLeft", false},
        {{0, 1}, "topLeft", true},  // straight above beats the one up and to the side
    };
    for (const Step& s : steps) {
        EXPECT_EQ(UiNavigation::Move(s.dir), s.moved) << s.to;
        EXPECT_EQ(Selected(), s.to);
    }
}

TEST_F(Navigation, AWindowOpenedOverTheMenuTakesTheKeysAndGivesThemBack) {
    UiNavigation::Move({0, -1});
    ASSERT_EQ(Selected(), "bottomLeft");
    Find("menu")->FindChild("question")->SetActive(true);
    EXPECT_EQ(Selected(), "no");  // its own first choice; the menu's buttons are not its
    UiNavigation::Move({0, 1});
    EXPECT_EQ(Selected(), "no");
    UiNavigation::Move({-1, 0});
    EXPECT_TRUE(UiNavigation::Submit());
    EXPECT_EQ(Hits(), std::vector<int>{10});

    Find("menu")->FindChild("question")->SetActive(false);
    EXPECT_EQ(Selected(), "bottomLeft");  // where the menu was
    UiNavigation::Submit();
    EXPECT_EQ(Hits(), (std::vector<int>{10, 3}));

    Find("menu")->FindChild("question")->SetActive(true);
    EXPECT_EQ(Selected(), "no");  // a window opens again on its first choice
}

TEST_F(Navigation, NothingIsSelectedOrPressedWithoutAGroup) {
    Find("menu")->GetComponent<SelectionGroup>()->SetEnabled(false);
    EXPECT_EQ(UiNavigation::ActiveGroup(), nullptr);
    EXPECT_FALSE(UiNavigation::Move({1, 0}));
    EXPECT_FALSE(UiNavigation::Submit());
    EXPECT_TRUE(Hits().empty());
}

TEST_F(Navigation, TheFrameIsDrawnRoundTheSelectedButtonOnlyWhileShown) {
    // topLeft spans 340..540 x 420..500; the frame lies just outside it.
    auto frameAt = [] {
        eng::Image shot = ScreenCapture::CaptureScreenshotAsImage();
        Color c = shot.GetPixel(340 - 4, shot.height - 1 - 460);
        return c.r > 0.9f && c.g > 0.7f && c.b < 0.4f;
    };
    Frames(1);
    EXPECT_FALSE(frameAt());
    UiNavigation::frameVisible = true;
    Frames(1);
    EXPECT_TRUE(frameAt());
}

}  // namespace
