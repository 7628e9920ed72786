// Pointer routing: clicks, drags bubbling to their handler, hover, the
// world's interface test, scroll views and authored calls.
#include <gtest/gtest.h>

#include "engine/ui/pointer_events.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::LogCapture;
using testing_support::UiTest;

namespace {

// Gathers the arguments of authored calls in the order they arrive. Describe registers Hit under
// its name, which is what lets the scene's onClick entries name it as a method.
struct Receiver : Component {
    std::vector<int> hits;
    void Hit(int v) { hits.push_back(v); }
    template <class B> static void Describe(B& b) { b.method("Hit", &Receiver::Hit); }
};
ENG_COMPONENT(Receiver)

// Records the drag events that bubble up to it.
struct DragProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    // Holds one entry as a drag begins, with the name of the object that was pressed rather than
    // the one handling the drag, and one as it ends. Moves go into total instead, so the log stays
    // the same however many steps a drag takes.
    std::vector<std::string> log;
    Vec2 total;
    void OnBeginDrag(PointerEventData& e) override { log.push_back("begin:" + e.pressObject->name); }
    void OnDrag(PointerEventData& e) override { total = total + e.delta; }
    void OnEndDrag(PointerEventData& e) override { log.push_back("end"); }
};
ENG_COMPONENT(DragProbe)

// 1280 x 720, scale 1: the panel spans 340..940 x 160..560, the button
// 540..740 x 320..400 in its middle.
const std::string kScene = R"(objects:
  - name: receiver
    components: [ Receiver: {} ]
  - name: manager
    components: [ Receiver: {} ]
)" + testing_support::Canvas1280(R"(      - name: panel
        components:
          - RectTransform: { sizeDelta: [600, 400] }
          - Image: { color: [0.2, 0.2, 0.2, 1] }
          - CanvasGroup: {}
          - DragProbe: {}
        children:
          - name: ok
            components:
              - RectTransform: { sizeDelta: [200, 80] }
              - Image: {}
              - Button:
                  onClick:
                    - { target: receiver, method: Hit, arg: 7 }
                    - { find: manager, method: Hit, arg: 8 }
                    - { target: Canvas/hint, method: SetActive, arg: true }
            children:
              - name: label
                components:
                  - RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
                  - Text: { text: OK }
      - { name: hint, active: false }
)");

// Loads kScene afresh for each test and keeps a pointer to the receiver's list of hits. The
// pointer leads into the component itself, so a test that reloads the scene or destroys the
// receiver must fetch it again.
class UiEvents_ : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(kScene);
        hits = &Get<Receiver>("receiver")->hits;
    }
    std::vector<int>* hits = nullptr;
};

TEST_F(UiEvents_, ClickReachesTheTopmostTargetAndCallsItsAuthoredMethod) {
    EXPECT_EQ(UiEvents::Raycast({640, 360}), Find("Canvas/panel/ok"));  // the text is no raycast target
    // This point is inside the panel (340..940 x 160..560) but left of the button, which starts at
    // x 540.
    EXPECT_EQ(UiEvents::Raycast({400, 200}), Find("Canvas/panel"));
    Click({640, 360});
    // One click fires three authored calls, yet only the 7 lands here: the 8 goes to the manager's
    // own Receiver and the third call goes to the hint.
    EXPECT_EQ(*hits, (std::vector<int>{7}));
    // Released off the button: no click.
    Press({640, 360});
    Release({400, 200});
    // The one hit is still that of the first click.
    EXPECT_EQ(hits->size(), 1u);
}

TEST_F(UiEvents_, CallsCanFindTheirTargetWhenTheyFireAndShowObjects) {
    auto* manager = Get<Receiver>("manager");
    GameObject* hint = Find("Canvas")->FindChild("hint");
    ASSERT_NE(hint, nullptr);
    EXPECT_FALSE(hint->activeSelf());
    Click({640, 360});
    EXPECT_EQ(manager->hits, (std::vector<int>{8}));  // looked up by name as the click fired
    EXPECT_TRUE(hint->activeSelf());
}

TEST_F(UiEvents_, PressedButtonTintsAndNonInteractableIgnoresClicks) {
    auto* img = Get<UiImage>("Canvas/panel/ok");
    Press({640, 360});
    // The tint sits in stateTint on the image of the button's own object; the pressed look is told
    // by its darker red channel.
    EXPECT_LT(img->stateTint->r, 0.9f);
    // Released over the button, so this press counts as a click. It is the single hit expected at
    // the end, after the click on the disabled button has added none.
    Release({640, 360});
    Get<CanvasGroup>("Canvas/panel")->interactable = false;
    // The group's flag is changed directly, so a frame runs before the tint is read.
    Frames(1);
    EXPECT_LT(img->stateTint->a, 1.0f);  // the disabled look
    Click({640, 360});
    EXPECT_EQ(hits->size(), 1u);
}

TEST_F(UiEvents_, DragBubblesToTheNearestHandlerAndCancelsTheClick) {
    // The pointer travels 700 - 640 = 60 across and 460 - 360 = 100 up, and the deltas handed to
    // the probe must add up to just that. The press lands on the button, which has no drag
    // handler, so the panel above it in the tree gets the drag.
    Drag({640, 360}, {700, 460});
    auto* probe = Get<DragProbe>("Canvas/panel");
    EXPECT_EQ(probe->log, (std::vector<std::string>{"begin:ok", "end"}));
    EXPECT_NEAR(probe->total.x, 60, 1e-3f);
    EXPECT_NEAR(probe->total.y, 100, 1e-3f);
    EXPECT_TRUE(hits->empty());
}

TEST_F(UiEvents_, WorldSkipsWhatLiesUnderTheInterface) {
    EXPECT_TRUE(Pointer::OverInterface({640, 360}));
    // Five pixels inside the panel's corner at (340, 160), well away from the button.
    EXPECT_TRUE(Pointer::OverInterface({345, 165}));
    EXPECT_FALSE(Pointer::OverInterface({100, 100}));
    // The group sits on the panel but covers its child too: the point tested next is over the
    // button.
    Get<CanvasGroup>("Canvas/panel")->blocksRaycasts = false;
    EXPECT_FALSE(Pointer::OverInterface({640, 360}));
    // Switched back on so that the next result depends on the inactive canvas alone.
    Get<CanvasGroup>("Canvas/panel")->blocksRaycasts = true;
    Find("Canvas")->SetActive(false);
    EXPECT_FALSE(Pointer::OverInterface({640, 360}));
}

TEST_F(UiEvents_, HoverEntersAndLeaves) {
    auto* button = Get<Button>("Canvas/panel/ok");
    Move({640, 360});
    EXPECT_TRUE(button->isHovered());
    Move({400, 200});
    EXPECT_FALSE(button->isHovered());
    // The panel has no Button, yet it counts as the hovered object once the pointer is over its
    // bare part.
    EXPECT_EQ(UiEvents::hovered(), Find("Canvas/panel"));
}

TEST_F(UiEvents_, UnknownMethodLogsOnceNamingObjectAndMethod) {
    // Only the first of the three calls is broken, so the single error expected below comes from
    // this one, though it fails on both clicks.
    Get<Button>("Canvas/panel/ok")->onClick.calls[0].method = "Nope";
    LogCapture log;
    Click({640, 360});
    Click({640, 360});
    // An assertion, because the lines after it index the first entry.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].type, LogType::Error);
    EXPECT_NE(log.entries[0].message.find("Canvas/panel/ok"), std::string::npos);
    EXPECT_NE(log.entries[0].message.find("'Nope'"), std::string::npos);
}

TEST_F(UiEvents_, CodeListenersRunAfterTheAuthoredCalls) {
    int calls = 0;
    // Adds 1 if the authored call has already stored its 7, and 100 if the listener runs first. A
    // total of 1 therefore proves both the order and that the listener ran once.
    Get<Button>("Canvas/panel/ok")->onClick.AddListener([&] { calls += hits->size() == 1 ? 1 : 100; });
    Click({640, 360});
    EXPECT_EQ(calls, 1);
}

// A 200 x 100 viewport at the screen's centre (540..740 x 310..410) over a
// 400-unit list: 300 units of travel.
constexpr const char* kScroll = R"(
objects:
  - name: Canvas
    components: [ Canvas: {} ]
    children:
      - name: view
        components:
          - RectTransform: { sizeDelta: [200, 100] }
          - Image: {}
          - ScrollRect: { content: Canvas/view/list, scrollSensitivity: 30 }
        children:
          - name: list
            components:
              - RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 400] }
            children:
              - name: item
                components:
                  - RectTransform: { anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 50] }
                  - Image: {}
                  - Button: {}
)";

// Starts from the plain fixture because its test loads kScroll instead of the button scene.
class ScrollView : public UiTest {};

TEST_F(ScrollView, DragAndWheelMoveTheNormalisedPositionWithinItsEnds) {
    Load(kScroll);
    auto* sr = Get<ScrollRect>("Canvas/view");
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 1);
    Drag({640, 320}, {640, 470});  // up by 150 from a press on the item
    // Position 1 is the top and 0 the bottom: 150 of the 300 units of travel gives 1 - 150/300 =
    // 0.5.
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.5f, 1e-4f);
    UiEvents::AddScroll({0, 1});  // one step up: 30 units back
    // The drag left the pointer at y 470, above the viewport, so it is brought back over the list
    // for the wheel step to count. 30 of 300 units is 0.1, hence 0.6.
    Move({640, 360});
    EXPECT_NEAR(sr->verticalNormalizedPosition(), 0.6f, 1e-4f);
    // From 0.6 there are 180 units left to the bottom. Only 50 of the 540 pixels lie inside the
    // viewport, so the drag has to go on past its edge to get there.
    Drag({640, 360}, {640, 900});  // past the bottom end: held there
    EXPECT_FLOAT_EQ(sr->verticalNormalizedPosition(), 0);
    sr->SetVerticalNormalizedPosition(1);
    // At the top the list's upper edge meets the viewport's, which is offset 0 because its anchors
    // and pivot are both at the top.
    EXPECT_FLOAT_EQ(Get<RectTransform>("Canvas/view/list")->anchoredPosition->y, 0);
    // Clipped: the item scrolled out above the viewport catches nothing.
    sr->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(UiEvents::Raycast({640, 420}), nullptr);
}

}  // namespace
