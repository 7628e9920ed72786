// Menus by keyboard and pad with the game manager running: moving and
// pressing in the window on top, going back, and a window that takes the
// Escape key through its "b" button component.
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/ui/navigation.h"
#include "game/input/handle_button_show_object.h"
#include "game/input/menu_navigator.h"
#include "game/input/tips_icons.h"
#include "support/game_fixture.h"

namespace {

using eng::InputFeed;
using eng::PadButton;

// A room with a two-button menu (top and bottom) and a picker that closes
// on Escape or the pad's cancel button.
const std::string kRoom = game_test::PlainScene("room") + R"(
  - name: shown
    active: false
  - name: shownByA
    active: false
  - name: confirmShows
    components:
      - HandleButtonShowObject: { _object: shownByA, _button: a }
  - name: ui
    components:
      - Canvas: {}
      - CanvasScaler: { referenceResolution: [1280, 720] }
    children:
      - name: menu
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          - SelectionGroup: {}
        children:
          - name: top
            components:
              - RectTransform: { anchoredPosition: [0, 100], sizeDelta: [200, 80] }
              - Button: { onClick: [ { target: shown, method: SetActive, arg: true } ] }
          - name: bottom
            components:
              - RectTransform: { anchoredPosition: [0, -100], sizeDelta: [200, 80] }
              - Button: { onClick: [ { target: shown, method: SetActive, arg: false } ] }
      - name: picker
        active: false
        components:
          - RectTransform: { anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0] }
          - SelectionGroup: {}
          - HandleButtonShowObject: { _object: ui/picker, _button: b, _showOrHide: false }
        children:
          - name: only
            components:
              - RectTransform: { sizeDelta: [200, 80] }
              - Button: {}
)";

class MenuKeys : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        AddScene("menuRoom", kRoom);
    }
    void SetUp() override {
        GameTest::SetUp();
        eng::UiNavigation::Reset();
        MenuNavigator::Reset();
        Boot("menuRoom");
        ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
        InputFeed::PadConnect(1, "Xbox Wireless Controller");
    }
    void TearDown() override {
        eng::UiNavigation::Reset();
        MenuNavigator::Reset();
        GameTest::TearDown();
    }
    void Tap(int key) {
        InputFeed::Key(key, true);
        Frames(1);
        InputFeed::Key(key, false);
        Frames(1);
    }
    void Pad(PadButton b) {
        InputFeed::PadButtonEvent(1, b, true);
        Frames(1);
        InputFeed::PadButtonEvent(1, b, false);
        Frames(1);
    }
    static std::string Selected() {
        eng::Selectable* s = eng::UiNavigation::Selected();
        return s ? s->gameObject()->name : "";
    }
    static bool Shown() { return eng::GameObject::Find("shown") != nullptr; }
    eng::GameObject* Picker() { return eng::GameObject::Find("ui")->FindChild("picker"); }
};

constexpr int kEnter = 13, kSpace = 32, kDown = 274, kUp = 273, kS = 115, kW = 119;

TEST_F(MenuKeys, TheFirstKeyShowsTheFrameAndTheNextOnesMoveAndPress) {
    EXPECT_FALSE(eng::UiNavigation::frameVisible);
    Tap(kDown);
    EXPECT_TRUE(eng::UiNavigation::frameVisible);
    EXPECT_EQ(Selected(), "top");  // shown, not moved
    Tap(kS);
    EXPECT_EQ(Selected(), "bottom");
    Tap(kW);
    Tap(kEnter);
    EXPECT_TRUE(Shown());
    Tap(kDown);
    Tap(kSpace);
    EXPECT_FALSE(Shown());
    InputFeed::MouseButton(0, true, {5, 5});
    Frames(1);
    EXPECT_FALSE(eng::UiNavigation::frameVisible);  // the pointer hides it
}

TEST_F(MenuKeys, APadStepsAtOnceOnEveryNewDirectionAndConfirmsWithItsSouthButton) {
    Tap(kUp);  // frame on "top"
    InputFeed::PadButtonEvent(1, PadButton::DpadDown, true);
    Frames(1);
    EXPECT_EQ(Selected(), "bottom");
    InputFeed::PadButtonEvent(1, PadButton::DpadDown, false);
    InputFeed::PadButtonEvent(1, PadButton::DpadUp, true);
    Frames(1);
    EXPECT_EQ(Selected(), "top");  // a new direction steps at once
    InputFeed::PadButtonEvent(1, PadButton::DpadUp, false);
    Frames(1);
    Pad(PadButton::South);
    EXPECT_TRUE(Shown());
}

TEST_F(MenuKeys, EscapeWithABackButtonClosesItsWindowOnceAndNoQuitWindowOpens) {
    gameManager* gm = gameManager::Ins();
    Picker()->SetActive(true);
    Frames(1);
    EXPECT_EQ(Selected(), "only");
    Tap(27);  // its own key test and the manager's Escape fire together
    EXPECT_FALSE(Picker()->activeSelf());
    EXPECT_FALSE(gm->quiteWindow->activeSelf());
    EXPECT_EQ(Selected(), "top");  // the keys are back with the menu

    Picker()->SetActive(true);
    Frames(1);
    Pad(PadButton::East);  // the pad's cancel does the same
    EXPECT_FALSE(Picker()->activeSelf());
    EXPECT_FALSE(gm->quiteWindow->activeSelf());

    Seconds(0.4f);
    Pad(PadButton::East);  // with no window holding it, cancel asks to quit, as Escape does
    EXPECT_TRUE(gm->quiteWindow->activeSelf());
}

}  // namespace

namespace {

TEST_F(MenuKeys, MenuKeysMakeTheKeyboardTheInputStyleAndPadButtonsThePad) {
    gameManager* gm = gameManager::Ins();
    gm->_ControlType = 2;
    Tap(kEnter);
    EXPECT_EQ(gm->_ControlType, 0);
    InputFeed::PadButtonEvent(1, PadButton::South, true);
    Frames(1);
    InputFeed::PadButtonEvent(1, PadButton::South, false);
    Frames(1);
    EXPECT_EQ(gm->_ControlType, 1);
    Tap(kW);
    EXPECT_EQ(gm->_ControlType, 0);
    InputFeed::Key(kDown, true);  // held, an arrow drives the stick's axes and walks the cat as the stick does
    Frames(10);
    InputFeed::Key(kDown, false);
    EXPECT_EQ(gm->_ControlType, 1);
}

}  // namespace

namespace {

TEST_F(MenuKeys, PromptsShowThePictureFamilyOfThePadInHand) {
    gameManager* gm = gameManager::Ins();
    gm->_ControlType = 0;
    Pad(PadButton::South);
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/Mobile/");  // an Xbox pad: letters
    gm->_ControlType = 0;
    InputFeed::PadDisconnect(1);
    InputFeed::PadConnect(1, "PS4 Controller");
    Frames(1);
    Pad(PadButton::South);
    EXPECT_EQ(NgTipsIconManager::tipsIconFloder, "NgUI/PlayStation/");
}

}  // namespace

namespace {

// An "a" button object answers the keyboard's confirm as well as the pad's.
TEST_F(MenuKeys, AnAButtonObjectTakesEnterSpaceAndThePadsSouthButton) {
    auto shownByA = [] { return eng::GameObject::Find("shownByA") != nullptr; };
    struct Case {
        const char* what;
        int key;  // 0: the pad's south button
    };
    const Case cases[] = {{"Enter", kEnter}, {"keypad Enter", 271}, {"Space", kSpace}, {"pad south", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.key) Tap(c.key);
        else Pad(PadButton::South);
        EXPECT_TRUE(shownByA());
        eng::GameObject::Find("shownByA")->SetActive(false);
        Seconds(0.4f);  // past the debounce
    }
    Tap(kW);  // other keys do not
    EXPECT_FALSE(shownByA());
}

}  // namespace
