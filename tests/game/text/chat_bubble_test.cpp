// Speech bubbles driving a dialogue: waiting for the player between
// sentences, the talking sound, the fade at the end, and the simple
// authored-text bubble.
#include "game/text/chat_bubble.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/text/text_mesh.h"
#include "tests/game/text/text_fixture.h"

namespace {

using eng::InputFeed;

// Plays speech bubbles in small scenes and checks what a player would see and how presses move the
// dialogue on. ChatBubbleTest covers the chatBubble component, which types table sentences through
// an NgTextMesh and waits for a press after each; ChatTest covers the simpler chat component,
// whose text is written in the scene. Opening a scene starts the bubble, Seconds lets typing and
// fades run, and taps are fed in between. The timings matter: a press counts only once the
// sentence is complete.
class ChatBubbleTest : public text_test::TextGameTest {
protected:
    void SetUp() override {
        TextGameTest::SetUp();
        ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
        InputFeed::PadConnect(1, "Xbox Wireless Controller");
        // Two sentences of six characters: 0.12 s of typing each.
        Tables("id*n*cn*en\n1*1*一二三四五六*one\n1*2*七八九十百千*two\n2*1*独白*alone\n");
    }
    void Open(const std::string& bubbleFields, const std::string& ngFields = "dialogIndex: 1, width: 5") {
        std::string scene = text_test::BubbleScene(ngFields);
        // Splices the component into the stock scene: 17 is the length of the searched line with
        // its newline. If that line changes in BubbleScene, the search fails and replace throws.
        scene.replace(scene.find("  - name: bubble\n"), 17,
                      "  - name: bubble\n    components:\n      - chatBubble: { " + bubbleFields + " }\n");
        AddScene("bubble", scene);
        Boot("bubble");
        ng = Find("bubble/ng")->GetComponent<NgTextMesh>();
    }
    std::string Shown() const { return ng->textMesh->text; }
    bool Active() { return Find("bubble") != nullptr; }  // Find sees active objects only
    // A press held for a moment, as a player's tap is.
    void Tap(bool pad = false) {
        if (pad) InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
        else InputFeed::MouseButton(0, true, {640, 360});
        // Held for several frames, then released with one more frame so the release is processed
        // before the test goes on.
        Seconds(0.1f);
        if (pad) InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
        else InputFeed::MouseButton(0, false, {640, 360});
        Frames(1);
    }
    NgTextMesh* ng = nullptr;
};

TEST_F(ChatBubbleTest, SentencesWaitForAPressMadeAfterTheyAreTyped) {
    Open("");
    // Typing starts at 0.5 s and needs 0.12 s, so at 0.55 s the sentence is under way but not
    // complete.
    Seconds(0.55f);
    EXPECT_FALSE(Shown().empty()) << "typing began after half a second";
    Tap();  // during the typing: dropped
    EXPECT_NE(eng::GameObject::Find("sound_chat"), nullptr) << "talking blips while typing";
    Seconds(1);
    // Had the early tap been remembered, the second sentence would be showing by now.
    EXPECT_EQ(Shown(), "一二三四五六");
    Tap();
    // Enough for the 0.12 s of typing but less than the opening half second, so that delay does
    // not apply between sentences.
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "七八九十百千");
    Seconds(1);
    EXPECT_TRUE(Active()) << "still waiting after the last sentence";
}

TEST_F(ChatBubbleTest, APadButtonAdvancesAndTheLastSentenceFadesOut) {
    // Dialogue 2 has a single sentence, so the first press already ends it.
    Open("", "dialogIndex: 2, width: 5");
    Seconds(1);
    ASSERT_EQ(Shown(), "独白");
    Tap(/*pad=*/true);
    // Lands inside the fade: the background must be partly transparent here, and the bubble
    // inactive 0.4 s later.
    Seconds(0.2f);
    EXPECT_TRUE(Active()) << "fading";
    float alpha = Find("bubble/ng/bg/left")->GetComponent<eng::SpriteRenderer>()->color->a;
    EXPECT_LT(alpha, 1);
    EXPECT_GT(alpha, 0);
    Seconds(0.4f);
    EXPECT_FALSE(Active());
}

TEST_F(ChatBubbleTest, EnterOrSpaceAdvanceUnlessAMenuHasTheKeys) {
    auto key = [&](eng::KeyCode k) {
        InputFeed::Key(static_cast<int>(k), true);
        Seconds(0.1f);
        InputFeed::Key(static_cast<int>(k), false);
        Frames(1);
    };
    Open("");
    Seconds(1);
    ASSERT_EQ(Shown(), "一二三四五六");
    // While the pause flag is set, the press must leave the sentence where it is.
    gameManager::Ins()->_pauseOn = true;  // Enter presses the menu's button
    key(eng::KeyCode::Return);
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "一二三四五六");
    gameManager::Ins()->_pauseOn = false;
    key(eng::KeyCode::Return);
    Seconds(0.3f);
    EXPECT_EQ(Shown(), "七八九十百千");
    Seconds(1);
    key(eng::KeyCode::Space);
    Seconds(0.6f);
    EXPECT_FALSE(Active()) << "the last sentence went";
}

TEST_F(ChatBubbleTest, ReEnablingRestartsAtTheFirstSentence) {
    Open("");
    Seconds(1);
    Tap();
    Seconds(0.5f);
    ASSERT_EQ(Shown(), "七八九十百千");
    eng::GameObject* bubble = Find("bubble");
    bubble->SetActive(false);
    // The text is cleared by the disabling itself, as no frame has run yet.
    EXPECT_EQ(Shown(), "");
    bubble->SetActive(true);
    Seconds(1);
    EXPECT_EQ(Shown(), "一二三四五六");
    EXPECT_EQ(ng->currentIndex(), 1);
}

// A bubble put away while it waits for the player (its room left through
// a door, say) gives the cursor back.
TEST_F(ChatBubbleTest, PutAwayWhileWaitingItGivesTheCursorBack) {
    Open("");
    gameManager* gm = gameManager::Ins();
    ASSERT_NE(gm, nullptr);
    // Empty textures are enough, because only the pointers are compared. All three pointing images
    // share one, so it does not matter which of them is in use at the check.
    auto normal = std::make_shared<eng::Texture>(), hand = std::make_shared<eng::Texture>();
    gm->_mouseImage1 = normal;
    gm->_mouseImage_point_1 = gm->_mouseImage_point_2 = gm->_mouseImage_point_3 = hand;
    Seconds(1);
    ASSERT_EQ(gm->_mouseImage, hand) << "waiting for the player";
    Find("bubble")->SetActive(false);
    // The cursor is given back over the following frames, not inside SetActive.
    Seconds(0.5f);
    EXPECT_EQ(gm->_mouseImage, normal);
}

TEST_F(ChatBubbleTest, OnlyTextShowsTheSentenceOnceAndStays) {
    Open("onlyText: true");
    // At half a second a normal bubble is only starting to type; here the sentence is already
    // whole.
    Seconds(0.5f);
    EXPECT_EQ(Shown(), "一二三四五六");
    EXPECT_EQ(eng::GameObject::Find("sound_chat"), nullptr) << "no talking sound";
    // The tap would advance or close a normal bubble; this one must ignore it.
    Tap();
    Seconds(2);
    EXPECT_EQ(Shown(), "一二三四五六");
    EXPECT_TRUE(Active());
}

class ChatTest : public text_test::TextGameTest {
protected:
    // Builds a scene with the given fields pasted into the chat component. Its children "0" to "3"
    // are the text lines the component fills, and their parent carries the audio source.
    void Open(const std::string& fields) {
        AddScene("talk", R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components: [ { Camera: {} } ]
  - name: black2
  - name: bubble
    components:
      - chat: { )" + fields + R"( }
    children:
      - name: lines
        components: [ { AudioSource: {} } ]
        children:
          - { name: "0", components: [ { TextMesh: {} } ] }
          - { name: "1", components: [ { TextMesh: {} } ] }
          - { name: "2", components: [ { TextMesh: {} } ] }
          - { name: "3", components: [ { TextMesh: {} } ] }
)");
        ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
        InputFeed::PadConnect(1, "Xbox Wireless Controller");
        // Only the header row: these bubbles take their words from their own fields, not from the
        // table.
        Tables("id*n*cn*en\n");
        Boot("talk");
    }
    // Find sees active objects only, so this may be called only while the bubble is showing;
    // otherwise it would go through a null pointer.
    std::string Line(int i) {
        return Find(("bubble/lines/" + std::to_string(i)).c_str())->GetComponent<eng::TextMesh>()->text;
    }
};

TEST_F(ChatTest, SlashesSplitTheTextOverThreeLinesAndOnlyAClickEndsIt) {
    Open(R"(_wordCN: "甲/乙乙/丙/丁", _wordEN: "a/b/c", _textColor: [0.2, 0.4, 0.6])");
    Seconds(1.8f);
    EXPECT_EQ(Line(1), "甲");
    EXPECT_EQ(Line(2), "乙乙");
    EXPECT_EQ(Line(3), "丙/丁") << "a third slash is only a character";
    // The blue part of _textColor, to show that the authored colour reaches the lines.
    EXPECT_FLOAT_EQ(Find("bubble/lines/2")->GetComponent<eng::TextMesh>()->color->b, 0.6f);
    // The pad button stays down for the whole second, so even a held press must not close the
    // bubble.
    InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Seconds(1);
    EXPECT_NE(Find("bubble"), nullptr) << "a pad button does not answer this bubble";
    InputFeed::MouseButton(0, true, {640, 360});
    Seconds(0.1f);
    InputFeed::MouseButton(0, false, {640, 360});
    // Leaves time for the fade, after which Find no longer sees the bubble.
    Seconds(0.7f);
    EXPECT_EQ(Find("bubble"), nullptr);
}

TEST_F(ChatTest, OtherLanguagesReadTheEnglishText) {
    Open(R"(_wordCN: "中文", _wordEN: "Hello")");
    // The bubble was already enabled under the earlier language. Switching it off and on below
    // makes it read its text again under the new one.
    Language(5);
    eng::GameObject* bubble = Find("bubble");
    bubble->SetActive(false);
    bubble->SetActive(true);
    Seconds(1.2f);
    EXPECT_EQ(Line(1), "Hello");
}

}  // namespace
