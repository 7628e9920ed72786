// Hints by input style, pad button pictures, the menu cursor, the tips'
// pop-in zoom and the press scale of a menu button.
#include "game/input/control_prompts.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "game/ui/menu_buttons.h"
#include "game/ui/tip_animations.h"
#include "support/game_fixture.h"

namespace {

using eng::GameObject;
using eng::InputFeed;

// The objects that act when enabled (hints, tip, prompt_RT) start inactive, so nothing happens on
// them until a test has set the input style and switches them on. The cursor's rows h1 to h3 start
// inactive too, so a row that is active later was switched on by the cursor. The press object
// rests at scale 2, which makes the expected 2.3 and 2.6 readable as 1.15 and 1.3 times its own
// scale.
const std::string kRoom = game_test::PlainScene("room") + R"(
  - name: hints
    active: false
    components: [ OnEn_ControlTypeShow: { _Pc: pc, _XboxPsSwitch: pad, _IphoneAndroid: phone } ]
  - { name: pc }
  - { name: pad }
  - { name: phone }
  - name: cursorRow
    components: [ _001_buttonManager: { _Vertical: true, _button: [ h1, h2, h3 ] } ]
  - { name: h1, active: false }
  - { name: h2, active: false }
  - { name: h3, active: false }
  - name: tip
    active: false
    components: [ OnEn_tipsZoom: {} ]
  - name: press
    scale: [2, 2, 1]
    components: [ button: {} ]
  - name: prompt_RT
    active: false
    components: [ OnEn_handleTypeShow: {} ]
    children:
      - { name: icon }
      - { name: other }
)";

class Prompts : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        AddScene("room", kRoom);
        // prompt_RT looks for an RT picture in the pad's folder; its sprite check needs this file
        // to exist before the scene boots.
        assets.Write(
            "NgUI/Mobile/RT.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10"/></svg>)");
    }
    void SetUp() override {
        GameTest::SetUp();
        Boot("room");
        // Taken only after Boot, since the manager belongs to the running game. The tests set the
        // input style directly through this pointer instead of feeding device events.
        gm = gameManager::Ins();
    }
    gameManager* gm = nullptr;
};

TEST_F(Prompts, HintsFollowTheInputStyle) {
    // The true argument includes inactive objects; hints is still switched off at this point.
    auto* c = GameObject::FindObjectOfType<OnEn_ControlTypeShow>(true);
    const std::pair<int, GameObject*> cases[] = {
        {0, c->_Pc.get()}, {1, c->_XboxPsSwitch.get()}, {2, c->_IphoneAndroid.get()}};
    for (auto [style, shown] : cases) {
        gm->_ControlType = style;
        // Off and on again, so the component goes through enabling with the style just set. On the
        // first pass the object is already inactive and this line changes nothing.
        c->gameObject()->SetActive(false);
        c->gameObject()->SetActive(true);
        Frames(1);  // the first time, its start finds the manager
        // All three hints are compared in each pass, so the one left over from the previous style
        // must have been switched off as well.
        for (GameObject* v : {c->_Pc.get(), c->_XboxPsSwitch.get(), c->_IphoneAndroid.get()})
            EXPECT_EQ(v->activeSelf(), v == shown) << style << " " << v->name;
    }
}

TEST_F(Prompts, PadButtonPicturesAreNamedAfterTheUnderscoreAndShownOnlyWithAPad) {
    // The part after a single underscore is looked up without regard to case, so b_CrOsS gives
    // Cross, and a name with no underscore is looked up whole. An unknown part gives None, and so
    // does a name with two underscores, even though a_b_LB ends in a button's name.
    const std::pair<const char*, TipsIconType> names[] = {
        {"tip_RT", TipsIconType::RT},          {"RT", TipsIconType::RT},
        {"a_A", TipsIconType::Confirm},        {"a_Y", TipsIconType::OppositeConfirm},
        {"a_X", TipsIconType::OppositeCancle}, {"b_CrOsS", TipsIconType::Cross},
        {"x_Q", TipsIconType::None},           {"a_b_LB", TipsIconType::None},
    };
    for (auto [name, type] : names) EXPECT_EQ(OnEn_handleTypeShow::IconFor(name), type) << name;

    GameObject* prompt = GameObject::FindObjectOfType<OnEn_handleTypeShow>(true)->gameObject();
    gm->_ControlType = 0;
    prompt->SetActive(true);
    EXPECT_FALSE(prompt->GetChild(0)->activeSelf());
    EXPECT_FALSE(prompt->GetChild(1)->activeSelf());
    prompt->SetActive(false);
    gm->_ControlType = 1;
    prompt->SetActive(true);
    EXPECT_TRUE(prompt->GetChild(0)->activeSelf());
    // The icon child has no components in the room, so this renderer was added when the prompt was
    // enabled.
    EXPECT_NE(prompt->GetChild(0)->GetComponent<eng::SpriteRenderer>()->sprite.get(), nullptr);
    // The arrow keys drive the stick's axes, which makes the pad the style:
    // with the keyboard in hand no pad button is shown all the same.
    prompt->SetActive(false);
    // The style is still 1 from above, so only the keyboard flag can account for the hidden icon.
    gm->_keyboardInUse = true;
    prompt->SetActive(true);
    EXPECT_FALSE(prompt->GetChild(0)->activeSelf());
}

TEST_F(Prompts, TheMenuCursorStepsOncePerFifthOfASecondWhileTheStickIsHeld) {
    // The stick reaches the cursor through named axes, which exist only once the settings are
    // loaded.
    ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
    InputFeed::PadConnect(1, "Xbox Wireless Controller");
    gm->_ControlType = 1;
    auto* cursor = GameObject::Find("cursorRow")->GetComponent<_001_buttonManager>();
    std::vector<int> seen;
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, -1);  // held down
    // Each pass reads the cursor one frame in and then waits 0.2 s, long enough for the next step
    // to fall due: 1, 2, 3. After the push is reversed a single frame takes it from 3 back to 2.
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        seen.push_back(cursor->_count);
        Seconds(0.2f);
    }
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, 1);
    Frames(1);
    seen.push_back(cursor->_count);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 2}));
    // The count starts at one: a count of 2 shows the second entry of the list.
    EXPECT_TRUE(GameObject::Find("h2")->activeSelf());
    EXPECT_FALSE(GameObject::Find("h3"));  // inactive objects are not found by name
}

TEST_F(Prompts, TheTipZoomGrowsFasterAndFasterThenSettles) {
    GameObject* tip = GameObject::FindObjectOfType<OnEn_tipsZoom>(true)->gameObject();
    tip->SetActive(true);
    std::vector<float> steps{tip->transform().localScale().x};  // the first step comes with the enabling
    float last = steps[0];
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        float s = tip->transform().localScale().x;
        // Only changes are recorded, so the test fixes the order and size of the steps but not how
        // many frames lie between them.
        if (s != last) steps.push_back(s);
        last = s;
    }
    // The growth itself grows by 0.03 a step: 0.06, 0.09, 0.12 and so on up to 0.21, which
    // overshoots to 1.14. Ever smaller swings around 1 follow, ending exactly on 1.
    const std::vector<float> want{0.33f, 0.39f, 0.48f, 0.6f, 0.75f, 0.93f, 1.14f, 1.05f, 0.95f, 1.02f, 0.98f, 1};
    ASSERT_EQ(steps.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(steps[i], want[i], 1e-4) << i;
}

TEST_F(Prompts, APressedButtonReturnsToItsScaleAFifthOfASecondLaterEvenWhileHovered) {
    auto* b = GameObject::Find("press")->GetComponent<button>();
    b->OnMouseEnter();
    EXPECT_FLOAT_EQ(b->gameObject()->transform().localScale().x, 2.3f);
    b->OnMouseDown();
    EXPECT_FLOAT_EQ(b->gameObject()->transform().localScale().x, 2.6f);
    // The wait is split to bracket the fifth of a second: at 0.18 s the press scale still holds,
    // at 0.23 s it is gone. OnMouseExit is never called, yet the button lands on 2 and not on the
    // hover scale of 2.3.
    Seconds(0.18f);
    EXPECT_FLOAT_EQ(b->gameObject()->transform().localScale().x, 2.6f);
    Seconds(0.05f);
    EXPECT_FLOAT_EQ(b->gameObject()->transform().localScale().x, 2);
}

}  // namespace
