// One press, one taker: the press that moves the cat's words on is the
// bubble's alone, so a tip that came up under the cat while it talks and
// holds the same button is not used by it, wherever either stands in the
// tree. A press of the tip's own, or one made when the talk is over, is
// the tip's.
#include <gtest/gtest.h>

#include <optional>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "game/text/chat_bubble.h"
#include "game/ui/tips.h"
#include "tests/game/text/text_fixture.h"

namespace {

using eng::InputFeed;
using eng::KeyCode;

// Switched on once the manager is there, as a room's tip zone shows it.
constexpr const char* kTip = R"(
  - name: doorTip
    active: false
    components:
      - tipsShowObject: { tipsType: Door, _gameObject: doorOpen }
  - { name: doorOpen, active: false }
)";

class TipsAndBubbles : public text_test::TextGameTest {
protected:
    void SetUp() override {
        TextGameTest::SetUp();
        Tables("id*n*cn*en\n1*1*一二三*one\n1*2*四五六*two\n");
    }
    // A fresh game in a room where the cat says two sentences; the tip
    // comes up once the first stands.
    void Open(bool tipFirst, const std::string& bubbleFields = "") {
        if (rooms++) Restart();
        ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
        InputFeed::PadConnect(1, "Xbox Wireless Controller");
        std::string scene = text_test::BubbleScene("dialogIndex: 1, width: 5");
        const std::string bubble = "  - name: bubble\n";
        scene.replace(scene.find(bubble), bubble.size(),
                      (tipFirst ? std::string(kTip + 1) : "") + bubble + "    components:\n      - chatBubble: { " +
                          bubbleFields + " }\n");
        if (!tipFirst) scene += kTip + 1;
        const std::string name = "room" + std::to_string(rooms);
        AddScene(name, scene);
        Boot(name);
        ng = Find("bubble/ng")->GetComponent<NgTextMesh>();
        Seconds(1);  // the first sentence stands
        for (eng::GameObject* root : eng::Scenes::ActiveScene()->GetRootGameObjects())
            if (root->name == "doorTip") root->SetActive(true);
        Frames(1);
        tip = Find("doorTip")->GetComponent<tipsShowObject>();
        ASSERT_EQ(tip->btnName, ButtonName::A);
    }
    // A press of the pad's A or of a key, down one frame and up the next.
    void Press(std::optional<KeyCode> key) {
        if (!key) gameManager::Ins()->_ControlType = 1;  // the pad in hand
        key ? InputFeed::Key(static_cast<int>(*key), true) : InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
        Frames(1);
        key ? InputFeed::Key(static_cast<int>(*key), false)
            : InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
        Frames(1);
    }
    bool DoorOpen() { return Find("doorOpen") != nullptr; }
    std::string Said() const { return ng->textMesh->text; }

    NgTextMesh* ng = nullptr;
    tipsShowObject* tip = nullptr;
    int rooms = 0;
};

TEST_F(TipsAndBubbles, ThePressThatMovesTheWordsOnIsTheBubblesAlone) {
    const std::pair<const char*, std::optional<KeyCode>> presses[] = {
        {"pad A", std::nullopt}, {"Enter", KeyCode::Return}, {"Space", KeyCode::Space}};
    for (auto [name, key] : presses) {
        for (bool tipFirst : {true, false}) {
            SCOPED_TRACE(std::string(name) + (tipFirst ? ", the tip first in the tree" : ", the bubble first"));
            Open(tipFirst);
            Press(key);
            Seconds(0.3f);
            EXPECT_EQ(Said(), "四五六") << "the bubble moved on";
            EXPECT_FALSE(DoorOpen()) << "the same press used the tip";
            Press(key);  // the last sentence goes
            EXPECT_FALSE(DoorOpen());
            Seconds(0.6f);
            ASSERT_EQ(Find("bubble"), nullptr) << "the talk is over";
            Press(key);
            EXPECT_TRUE(DoorOpen()) << "a press after the talk is the tip's";
        }
    }
}

TEST_F(TipsAndBubbles, PressesTheBubbleDoesNotWaitForAreTheTips) {
    struct Case {
        const char* what;
        std::string bubbleFields;
        std::optional<KeyCode> key;
    };
    const Case cases[] = {
        {"the tip's own key while the cat talks", "", KeyCode::Alpha1},
        {"pad A on a bubble that only shows its text", "onlyText: true", std::nullopt},
        {"Enter on a bubble that only shows its text", "onlyText: true", KeyCode::Return},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Open(false, c.bubbleFields);
        Press(c.key);
        EXPECT_TRUE(DoorOpen());
        EXPECT_NE(Find("bubble"), nullptr);
    }
}

}  // namespace
