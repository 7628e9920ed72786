#include "game/ui/tips.h"

#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/input/tips_registry.h"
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
              - { name: A, active: false }
              - { name: B, active: false }
              - { name: X, active: false }
              - { name: Y, active: false }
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
        AddScene("tips", kScene);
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
    static tipsShowObject* Tip(const char* name) { return GameObject::Find(name)->GetComponent<tipsShowObject>(); }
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

}  // namespace
