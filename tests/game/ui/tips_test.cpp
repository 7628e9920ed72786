#include "game/ui/tips.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/ui/tips_registry.h"
#include "support/engine_fixture.h"

namespace {

using eng::GameObject;
using eng::InputFeed;
using eng::PadButton;
using testing_support::EngineTest;

// A manager and three tips over a door, a cup and a ladder; each tip carries
// its A/B/X/Y icons two levels down and shows its own target when used.
constexpr const char* kScene = R"(
objects:
  - name: gameManager
    components:
      - gameManager: {}
  - { name: doorOpen, active: false }
  - { name: cupTaken, active: false }
  - { name: ladderDown, active: false }
  - name: doorTip
    components:
      - tipsShowObject: { tipsType: Door, _gameObject: doorOpen }
    children: &icons
      - name: frame
        children:
          - name: ABXY
            children:
              - { name: A, active: false, components: [ { SpriteRenderer: { sprite: art/ui/pad_a.svg } } ] }
              - { name: B, active: false, components: [ { SpriteRenderer: { sprite: art/ui/pad_b.svg } } ] }
              - { name: X, active: false, components: [ { SpriteRenderer: { sprite: art/ui/pad_x.svg } } ] }
              - { name: Y, active: false, components: [ { SpriteRenderer: { sprite: art/ui/pad_y.svg } } ] }
  - name: cupTip
    components:
      - tipsShowObject: { tipsType: Take, _gameObject: cupTaken }
    children: *icons
  - name: ladderTip
    components:
      - tipsShowObject: { tipsType: Back, _gameObject: ladderDown }
    children: *icons
)";

class TipsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        InputManager::Internal_Reset();
        NgTipsShowGo::tipsCache.clear();
        gameManager::_tipsOn = false;
        // The icons' pictures: the game's own pad letters, keycaps and
        // PlayStation symbols.
        for (const char* art : {"pad_a", "pad_b", "pad_x", "pad_y", "key_1", "key_2", "key_3", "key_4", "pad_ps_cross",
                                "pad_ps_circle", "pad_ps_square", "pad_ps_triangle"}) {
            auto svg = eng::Files::ReadAll(std::string(PAWPRINTS_ASSETS) + "/art/ui/" + art + ".svg");
            ASSERT_TRUE(svg) << art;
            assets.Write(std::string("art/ui/") + art + ".svg", *svg);
        }
        AddScene("tips", SceneText());
        ASSERT_TRUE(eng::Scenes::LoadNow("tips"));
        InputFeed::PadConnect(1, "Test Pad");
        Frames(1);
        gm = gameManager::Ins();
        ASSERT_NE(gm, nullptr);
        gm->_ControlType = 1;
        door = Tip("doorTip");
        cup = Tip("cupTip");
        ladder = Tip("ladderTip");
    }
    void TearDown() override {
        NgTipsShowGo::tipsCache.clear();
        gameManager::_tipsOn = false;
        InputManager::Internal_Reset();
        EngineTest::TearDown();
    }
    virtual const char* SceneText() const { return kScene; }
    static tipsShowObject* Tip(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<tipsShowObject>() : nullptr;
    }
    static bool Shown(const char* name) {
        auto* go = GameObject::Find(name);  // active objects only
        return go && go->activeInHierarchy();
    }
    static int IconsShown(tipsShowObject* tip) {
        int n = 0;
        for (int i = 0; i < 4; ++i) n += tip->_ABXY->GetChild(i)->activeSelf();
        return n;
    }
    void PadPress(PadButton b) {
        InputFeed::PadButtonEvent(1, b, true);
        Frames(1);
        InputFeed::PadButtonEvent(1, b, false);
        Frames(1);
    }

    void KeyPress(eng::KeyCode k) {
        InputFeed::Key(static_cast<int>(k), true);
        Frames(1);
        InputFeed::Key(static_cast<int>(k), false);
        Frames(1);
    }
    // The picture of the icon the tip shows ("" when none is shown).
    static std::string ShownPicture(tipsShowObject* tip) {
        for (int i = 0; i < 4; ++i)
            if (auto* icon = tip->_ABXY->GetChild(i); icon->activeSelf()) {
                const auto& sprite = icon->GetComponent<eng::SpriteRenderer>()->sprite.value();
                return sprite ? sprite->path : "(none)";
            }
        return "";
    }
    static std::string Art(const char* name) { return std::string("art/ui/") + name + ".svg"; }
    // Every tip back on screen with its target hidden, the lock open.
    void ResetTips() {
        for (auto* tip : {door, cup, ladder}) tip->gameObject()->SetActive(false);
        for (const char* target : {"doorOpen", "cupTaken", "ladderDown"})
            if (auto* go = GameObject::Find(target)) go->SetActive(false);
        for (auto* tip : {door, cup, ladder}) tip->gameObject()->SetActive(true);
        gameManager::_tipsOn = false;
        Frames(1);
    }

    gameManager* gm = nullptr;
    tipsShowObject *door = nullptr, *cup = nullptr, *ladder = nullptr;
};

TEST_F(TipsTest, EnabledTipsRegisterAndGetButtonsByKind) {
    EXPECT_EQ(door->btnName, ButtonName::A);
    EXPECT_EQ(cup->btnName, ButtonName::X);
    EXPECT_EQ(ladder->btnName, ButtonName::B);
    Frames(1);  // the pad style shows them
    ASSERT_TRUE(door->_ABXY);
    EXPECT_TRUE(door->_ABXY->GetChild(0)->activeSelf());
    EXPECT_TRUE(cup->_ABXY->GetChild(2)->activeSelf());
}

TEST_F(TipsTest, PointerUseShowsTheTargetHidesTheTipAndPassesItsButtonOn) {
    door->OnMouseDown();
    EXPECT_TRUE(Shown("doorOpen"));
    EXPECT_FALSE(door->gameObject()->activeSelf());
    EXPECT_EQ(door->btnName, ButtonName::None);
    EXPECT_EQ(cup->btnName, ButtonName::A);
    EXPECT_EQ(ladder->btnName, ButtonName::B);
}

TEST_F(TipsTest, ASecondTipWithinHalfASecondOnlyDisappears) {
    door->OnMouseDown();
    EXPECT_TRUE(gameManager::_tipsOn);
    Frames(10);
    cup->OnMouseDown();
    EXPECT_FALSE(Shown("cupTaken"));
    EXPECT_FALSE(cup->gameObject()->activeSelf());
    Frames(30);  // past 0.5 s of game time
    EXPECT_FALSE(gameManager::_tipsOn);
    ladder->OnMouseDown();
    EXPECT_TRUE(Shown("ladderDown"));
}

TEST_F(TipsTest, NoIconsWhileThePointerIsTheInputStyle) {
    Frames(1);
    EXPECT_EQ(IconsShown(door), 1);
    gm->_ControlType = 0;
    Frames(1);
    for (auto* tip : {door, cup, ladder}) EXPECT_EQ(IconsShown(tip), 0) << tip->gameObject()->name;
    gm->_ControlType = 1;  // picking up the pad brings them back
    Frames(1);
    for (auto* tip : {door, cup, ladder}) EXPECT_EQ(IconsShown(tip), 1) << tip->gameObject()->name;
}

TEST_F(TipsTest, TheAssignedFaceButtonUsesItsTipOnly) {
    PadPress(PadButton::West);  // X: the cup
    EXPECT_TRUE(Shown("cupTaken"));
    EXPECT_FALSE(Shown("doorOpen"));
    EXPECT_TRUE(door->gameObject()->activeSelf());
    EXPECT_EQ(door->btnName, ButtonName::A);
}

TEST_F(TipsTest, OpenMenusAndAStillPlayerBlockThePadButNotThePointer) {
    struct Case {
        const char* what;
        bool gameManager::*flag;
        bool value;
    };
    const Case cases[] = {
        {"item bar", &gameManager::_ItemsOn, true},
        {"save/load menu", &gameManager::_SaveLoadOn, true},
        {"quit-game window", &gameManager::_quiteGameOn, true},
        {"pause menu", &gameManager::_pauseOn, true},
        {"player may not move", &gameManager::_playerCanMove, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gm->*c.flag = c.value;
        PadPress(PadButton::South);
        EXPECT_FALSE(Shown("doorOpen"));
        EXPECT_TRUE(door->gameObject()->activeSelf());
        gm->*c.flag = !c.value;
    }
    gm->_SaveLoadOn = true;
    door->OnMouseDown();
    EXPECT_TRUE(Shown("doorOpen"));
}

TEST_F(TipsTest, ATipMarkedForCutScenesWorksWhileThePlayerMayNotMove) {
    gm->_playerCanMove = false;
    door->_whenPCantMove = true;
    PadPress(PadButton::South);
    EXPECT_TRUE(Shown("doorOpen"));
    EXPECT_FALSE(door->gameObject()->activeSelf());
}

TEST_F(TipsTest, ATipWithoutTargetOrIconsStillGoesAway) {
    auto* go = GameObject::Create("bareTip");
    auto* bare = go->AddComponent<tipsShowObject>();
    EXPECT_FALSE(bare->_ABXY);
    EXPECT_TRUE(NgTipsShowGo::IsRegistered(bare));
    bare->OnMouseDown();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_FALSE(NgTipsShowGo::IsRegistered(bare));
}

// Any key makes the keyboard the input: each tip shows the keycap of its
// button (1 to 4 for A, B, X, Y) in place of the pad's letter, at either
// input style the keys leave behind.
TEST_F(TipsTest, TheKeyboardShowsKeycapsInPlaceOfThePadLetters) {
    Frames(1);
    EXPECT_EQ(ShownPicture(door), Art("pad_a"));
    for (int style : {0, 1}) {
        SCOPED_TRACE(style);
        gm->_ControlType = style;
        KeyPress(eng::KeyCode::LeftArrow);
        EXPECT_TRUE(gm->_keyboardInUse);
        EXPECT_EQ(ShownPicture(door), Art("key_1"));
        EXPECT_EQ(ShownPicture(cup), Art("key_3"));
        EXPECT_EQ(ShownPicture(ladder), Art("key_2"));
        for (auto* tip : {door, cup, ladder}) EXPECT_EQ(IconsShown(tip), 1) << tip->gameObject()->name;
    }
}

// The scenes lay the four icons out in a row above their tip; the one shown
// sits on the tip, keycap or pad button, so it reads as that tip's.
TEST_F(TipsTest, TheShownKeycapOrButtonSitsOnItsTip) {
    door->transform().SetPosition({3, 2, -0.6f});
    for (int i = 0; i < 4; ++i) door->_ABXY->GetChild(i)->transform().SetLocalPosition({-0.63f + 0.42f * i, 0.55f, 0});
    auto onTip = [&] {
        for (int i = 0; i < 4; ++i)
            if (GameObject* icon = door->_ABXY->GetChild(i); icon->activeSelf()) {
                eng::Vec3 at = icon->transform().position();
                return at.x == 3 && at.y == 2;
            }
        return false;
    };
    Frames(1);
    EXPECT_TRUE(onTip()) << "the pad's letter";
    KeyPress(eng::KeyCode::LeftArrow);
    ASSERT_EQ(ShownPicture(door), Art("key_1"));
    EXPECT_TRUE(onTip()) << "the keycap";
}

// A PlayStation pad in hand shows its own symbols for the same buttons;
// any other pad keeps the scene's letters.
TEST_F(TipsTest, APlayStationPadShowsItsSymbols) {
    const std::pair<const char*, const char*> pads[] = {
        {"Xbox Wireless Controller", "pad_a"}, {"Test Pad", "pad_a"}, {"PS4 Controller", "pad_ps_cross"}};
    for (auto [name, door_picture] : pads) {
        SCOPED_TRACE(name);
        InputFeed::PadDisconnect(1);
        InputFeed::PadConnect(1, name);
        PadPress(PadButton::LeftShoulder);  // the pad in hand, no tip of it
        EXPECT_EQ(ShownPicture(door), Art(door_picture));
    }
    EXPECT_EQ(ShownPicture(cup), Art("pad_ps_square"));
    EXPECT_EQ(ShownPicture(ladder), Art("pad_ps_circle"));
}

TEST_F(TipsTest, TheKeyOfATipsButtonUsesThatTipOnly) {
    struct Case {
        eng::KeyCode key;
        const char* used;  // the target shown, or nullptr: none
    };
    const Case cases[] = {
        {eng::KeyCode::Alpha1, "doorOpen"},    {eng::KeyCode::Keypad1, "doorOpen"},
        {eng::KeyCode::Return, "doorOpen"},    {eng::KeyCode::KeypadEnter, "doorOpen"},
        {eng::KeyCode::Space, "doorOpen"},     {eng::KeyCode::Alpha3, "cupTaken"},
        {eng::KeyCode::Keypad3, "cupTaken"},   {eng::KeyCode::Alpha2, "ladderDown"},
        {eng::KeyCode::Keypad2, "ladderDown"}, {eng::KeyCode::Alpha4, nullptr},  // no tip holds Y
        {eng::KeyCode::Alpha5, nullptr},
    };
    for (int style : {0, 1}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(eng::KeyCodeName(static_cast<int>(c.key)) + " at style " + std::to_string(style));
            ResetTips();
            gm->_ControlType = style;
            // The first press of the keyboard already counts.
            KeyPress(c.key);
            for (const char* target : {"doorOpen", "cupTaken", "ladderDown"})
                EXPECT_EQ(Shown(target), c.used && std::string(c.used) == target) << target;
        }
    }
}

// The pad is unchanged: its stick or a button takes the letters back and
// the digits stop; a click or a touch hides the icons as before.
TEST_F(TipsTest, ThePadOrThePointerEndsTheKeyboardsTurn) {
    KeyPress(eng::KeyCode::LeftArrow);
    ASSERT_EQ(ShownPicture(door), Art("key_1"));
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0.8f);
    Frames(1);
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    Frames(1);
    EXPECT_FALSE(gm->_keyboardInUse);
    EXPECT_EQ(ShownPicture(door), Art("pad_a"));
    EXPECT_EQ(ShownPicture(cup), Art("pad_x"));
    InputFeed::Key(static_cast<int>(eng::KeyCode::Alpha3), true);
    InputFeed::PadButtonEvent(1, PadButton::North, true);  // a pad button in the same frame
    Frames(1);
    EXPECT_FALSE(gm->_keyboardInUse);
    EXPECT_FALSE(Shown("cupTaken"));
    InputFeed::Key(static_cast<int>(eng::KeyCode::Alpha3), false);
    InputFeed::PadButtonEvent(1, PadButton::North, false);
    Frames(1);
    PadPress(PadButton::West);  // X on the pad still takes the cup
    EXPECT_TRUE(Shown("cupTaken"));

    ResetTips();
    KeyPress(eng::KeyCode::W);
    EXPECT_TRUE(gm->_keyboardInUse);
    EXPECT_EQ(gm->_ControlType, 0);
    InputFeed::MouseButton(0, true, {5, 5});
    Frames(1);
    InputFeed::MouseButton(0, false, {5, 5});
    Frames(1);
    EXPECT_FALSE(gm->_keyboardInUse);
    for (auto* tip : {door, cup, ladder}) EXPECT_EQ(IconsShown(tip), 0) << tip->gameObject()->name;
    KeyPress(eng::KeyCode::Alpha1);  // the keyboard again: its first key acts
    EXPECT_TRUE(Shown("doorOpen"));
}

// Closes a window when the keyboard's confirm is read, as a menu button does.
struct WindowCloser : eng::Component {
    std::function<void(bool)> open;
    void Update() override {
        if (open && (InputManager::IsKeyboardConfirmDown() || InputManager::IsConfirmDown())) open(false);
    }
};

// Enter, Space and the pad's A also press menu buttons: while a window holds
// the keys, or in the frame its button closed it (before or after the tips
// ran), the tips leave them alone.
TEST_F(TipsTest, PressesThatAWindowHadDoNotUseATip) {
    struct Case {
        const char* what;
        std::function<void(bool)> open;
    };
    const Case cases[] = {
        {"pause menu", [&](bool on) { gm->_pauseOn = on; }},
        {"item bar", [&](bool on) { gm->_ItemsOn = on; }},
        {"quit question", [&](bool on) { gm->quitWindowShow = on; }},
        {"enlarged item", [&](bool on) { gm->_ItemBig = on; }},
    };
    for (bool byPad : {false, true}) {
        auto press = [&] { byPad ? PadPress(PadButton::South) : KeyPress(eng::KeyCode::Return); };
        for (const auto& c : cases) {
            for (bool closerFirst : {true, false}) {
                SCOPED_TRACE(std::string(byPad ? "pad A, " : "Enter, ") + c.what +
                             (closerFirst ? ", closed before the tips run" : ", closed after"));
                ResetTips();
                c.open(true);
                press();
                EXPECT_FALSE(Shown("doorOpen"));
                // The manager's object comes before the tips in the tree.
                GameObject* at = closerFirst ? gm->gameObject() : GameObject::Create("closer");
                auto* closer = at->AddComponent<WindowCloser>();
                closer->open = c.open;
                press();
                EXPECT_FALSE(Shown("doorOpen"));
                closer->open = nullptr;
                press();  // the room's again
                EXPECT_TRUE(Shown("doorOpen"));
            }
        }
    }
}

// A bell rung from its tip while the cat stands by it: the tip comes back
// once the ring is over, as long as the cat is still in the zone that
// showed it; a zone put away meanwhile (a thing taken) keeps it away.
constexpr const char* kBellScene = R"(
objects:
  - name: gameManager
    components:
      - gameManager: {}
  - name: ring
    active: false
    components:
      - OnEn_watingActiveFalse: { _watingTime: 0.5 }
  - name: bellTip
    active: false
    components:
      - tipsShowObject: { tipsType: Pull, _gameObject: ring }
  - name: near
    components:
      - BoxCollider2D: { size: [2, 2], isTrigger: true }
      - collTagShowObject: { _tag: Player, _gameObject: bellTip }
  - name: player
    position: [5, 0, 0]
    components:
      - Rigidbody2D: { bodyType: Dynamic, gravityScale: 0 }
    children:
      - name: cat2
        tag: Player
        components:
          - BoxCollider2D: { size: [0.5, 0.5], isTrigger: true }
)";

class UsedTips : public TipsTest {
protected:
    const char* SceneText() const override { return kBellScene; }
    void SetUp() override {
        TipsTest::SetUp();
        Walk(0);
    }
    void Walk(float x) {
        GameObject::Find("player")->transform().SetPosition({x, 0, 0});
        Frames(3);
    }
    void Ring() {
        ASSERT_TRUE(Shown("bellTip"));
        PadPress(PadButton::South);
        EXPECT_TRUE(Shown("ring"));
        EXPECT_FALSE(Shown("bellTip"));
    }
};

TEST_F(UsedTips, ATipUsedStandingStillComesBackOnceItsThingIsReady) {
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Ring();
        Frames(20);
        EXPECT_FALSE(Shown("bellTip")) << "still ringing";
        Frames(30);  // past the ring's 0.5 s
        EXPECT_FALSE(Shown("ring"));
        EXPECT_TRUE(Shown("bellTip"));
        EXPECT_EQ(Tip("bellTip")->btnName, ButtonName::A);
    }
}

TEST_F(UsedTips, AUsedTipStaysAwayWhenTheCatLeftOrItsZoneWentAway) {
    Ring();
    Walk(5);  // away while it rings
    Frames(40);
    EXPECT_FALSE(Shown("bellTip"));
    Walk(0);  // back: the zone shows it, as before
    EXPECT_TRUE(Shown("bellTip"));

    Ring();
    GameObject::Find("near")->SetActive(false);  // as when a thing was taken
    Frames(40);
    EXPECT_FALSE(Shown("ring"));
    EXPECT_FALSE(Shown("bellTip"));
}

}  // namespace
