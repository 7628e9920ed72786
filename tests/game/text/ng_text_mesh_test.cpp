// The typewriter text: line breaking in both modes, the background's size,
// typing, a language change mid-dialogue and keeping the bubble on screen.
#include "game/text/ng_text_mesh.h"

#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "game/ui/game_settings.h"
#include "tests/game/text/text_fixture.h"

namespace {

using text_test::BubbleScene;

class NgTextMeshTest : public text_test::TextGameTest {
protected:
    void Open(const std::string& fields, const std::string& at = "[0, 0, 0]") {
        AddScene("bubble", BubbleScene(fields, at));
        Boot("bubble");
        ng = Find("bubble/ng")->GetComponent<NgTextMesh>();
        ASSERT_NE(ng, nullptr);
    }
    // Half the drawn width of `s`: what the breaking compares with `width`.
    float Extent(const std::string& s) {
        ng->textMesh->text = s;
        float e = ng->textMesh->bounds().width * 0.5f;
        ng->textMesh->text = std::string();
        return e;
    }
    void FitTo(const std::string& s) { ng->width = Extent(s); }
    std::string Shown() const { return ng->textMesh->text; }
    float BackgroundScaleY() { return Find("bubble/ng/bg")->transform().localScale().y; }

    NgTextMesh* ng = nullptr;
};

TEST_F(NgTextMeshTest, CharacterModeNeverStartsALineWithAClosingMark) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    NgTextMeshMgr::LanguageType = 0;
    struct Case {
        const char* content;
        const char* fits;  // the widest text of one line
        const char* expected;
    } cases[] = {
        {"一二三四五", "一二三四", "一二三四\n五"},
        {"一二三四。", "一二三四", "一二三\n四。"},  // the mark takes the character before it along
        {"一二三！？", "一二三！", "一二\n三！？"},  // two marks overflowing together
        {"一二三四，五", "一二三四", "一二三\n四，五"},
    };
    for (const auto& c : cases) {
        FitTo(c.fits);
        int lines = 1;
        EXPECT_EQ(ng->FillContent(lines, c.content), c.expected) << c.content;
        EXPECT_EQ(lines, 2) << c.content;
        EXPECT_EQ(Shown(), "") << "the measuring text is emptied again";
    }
}

// Lines break between words; only a word too wide for any line is broken
// inside: after a hyphen or slash of its own where it has one, else with a
// hyphen between Latin letters (none in Korean), so no text leaves the bubble.
TEST_F(NgTextMeshTest, WordModeBreaksBetweenWordsAndInsideOnlyAWordTooWideForAnyLine) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    NgTextMeshMgr::LanguageType = 1;
    FitTo("aaa bbb");
    struct Case {
        int lines;  // counted from
        const char* content;
        const char* expected;
        int counted;
    } cases[] = {
        {1, "aaa bbb ccc", "aaa bbb\nccc ", 2},
        {0, "aaa  bbb cccccccccccccccc ddd", "aaa bbb\nccccccc-\nccccccc-\ncc ddd ", 3},
        {1, "cccccccccccccccc aaa bbb aaa", "ccccccc-\nccccccc-\ncc aaa \nbbb aaa", 4},  // no empty line above it
        {1, "aa well-knownthing", "aa \nwell-\nknown-\nthing ", 4},
        {1, "see abc/defghijklm", "see \nabc/\ndefghij-\nklm ", 4},
    };
    for (const auto& c : cases) {
        int lines = c.lines;
        EXPECT_EQ(ng->FillContent(lines, c.content), c.expected) << c.content;
        EXPECT_EQ(lines, c.counted) << c.content;
    }
    NgTextMeshMgr::LanguageType = 6;
    int lines = 1;
    const std::string fitted = ng->FillContent(lines, "가나다라마바사아자차카타파하가나다라마바사");
    EXPECT_GT(lines, 1);
    EXPECT_EQ(fitted.find('-'), std::string::npos) << fitted;
    size_t from = 0;
    for (size_t brk; from <= fitted.size(); from = brk + 1) {
        brk = fitted.find('\n', from);
        if (brk == std::string::npos) brk = fitted.size();
        EXPECT_LE(Extent(fitted.substr(from, brk - from)), ng->width + 1e-4f) << fitted;
    }
}

TEST_F(NgTextMeshTest, ALineBreakWrittenInTheTableStartsALineAndCounts) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    struct Case {
        int language;
        const char* fits;
        const char* content;
        const char* expected;
        int lines;
    } cases[] = {
        {1, "aaa bbb", "aaa\nbbb ccc", "aaa\nbbb ccc", 2},
        {1, "aaa bbb", "aaa bbb ccc\nddd", "aaa bbb\nccc\nddd ", 3},  // fitted, then written
        {1, "aaa bbb", "aaa bbbbbb\nccc", "aaa \nbbbbbb\nccc ", 3},   // the line before it is measured too
        {1, "aaa bbb", "aaa\n\nbbb", "aaa\n\nbbb ", 3},
        {0, "一二三四", "一二\n三四五", "一二\n三四五", 2},
        {0, "一二三四", "一二三四五\n六", "一二三四\n五\n六", 3},
    };
    for (const auto& c : cases) {
        NgTextMeshMgr::LanguageType = c.language;
        FitTo(c.fits);
        int lines = 1;
        EXPECT_EQ(ng->FillContent(lines, c.content), c.expected) << c.content;
        EXPECT_EQ(lines, c.lines) << c.content;
    }
}

// Dialogues of one sentence of 1 to 8 lines, ids 1 to 8, in Chinese,
// English and Japanese.
std::string LinesTable() {
    std::string table = "id*n*cn*en*jp\n";
    for (int lines = 1; lines <= 8; ++lines) {
        std::string cn, en, jp;
        for (int i = 0; i < lines; ++i) cn += "一一", en += "ab ab ", jp += "あい";
        table += std::to_string(lines) + "*1*" + cn + "*" + en + "*" + jp + "\n";
    }
    return table;
}

// Whatever its number of lines, the text of a bubble lies inside its
// background, as far below the top as `topOffsetY` and at least that far
// above the bottom; a background without sliced parts is stretched to hold
// it (the sliced template is below).
TEST_F(NgTextMeshTest, TheBackgroundHoldsItsLinesAtEveryCount) {
    Tables(LinesTable());
    Open("dialogIndex: 1, topOffsetY: 0.3");
    for (int language : {0, 1, 2}) {
        Language(language);
        FitTo(language == 1 ? "ab ab" : language == 0 ? "一一" : "あい");
        for (int lines = 1; lines <= 8; ++lines) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << lines << " lines");
            ng->dialogIndex = static_cast<DialogIndex>(lines);
            ASSERT_EQ(ng->sentenceCount(), 1);
            eng::Transform& bg = Find("bubble/ng/bg")->transform();
            const float half = bg.localScale().y * 0.85f;  // the background is 1.7 units tall at scale 1
            ng->textMesh->text = ng->FillContent(ng->longest());
            eng::Rect text = ng->textMesh->bounds();
            EXPECT_NEAR(text.y + text.height, bg.position().y + half - 0.3f, 0.02f) << "its top gap";
            EXPECT_GE(text.y, bg.position().y - half + 0.3f - 0.02f) << "the bottom gap";
            if (lines == 1) {
                EXPECT_FLOAT_EQ(bg.localScale().y, 1) << "a short one keeps its own size";
            }
        }
    }
}

// The shipped template: the body and its shadow are sliced, so however many
// lines a bubble holds its outline, corners and paws keep their shape; it
// grows upwards from its bottom, where the pointer meets it.
TEST_F(NgTextMeshTest, ASlicedBubbleKeepsItsShapeAndItsBottom) {
    for (const char* art : {"body", "shadow", "paws", "tail"}) {
        auto svg = eng::Files::ReadAll(std::string(PAWPRINTS_ASSETS) + "/art/bubble/" + art + ".svg");
        ASSERT_TRUE(svg) << art;
        assets.Write(std::string("art/bubble/") + art + ".svg", *svg);
    }
    Tables(LinesTable());
    AddScene("bubble", game_test::PlainScene("bubble") + R"(
  - name: bubble
    children:
      - name: ng
        components:
          - NgTextMesh: { dialogIndex: 1, width: 2.2, topOffsetY: 0.3, textMesh: bubble/ng/text, animObj2: bubble/ng/bg, bgRoot: bubble/ng/bg }
        children:
          - { name: pointer, position: [0.45, -0.2, 0], components: [ { SpriteRenderer: { sprite: art/bubble/tail.svg } } ] }
          - name: bg
            position: [2.45, 0.85, 0]
            children:
              - { name: shadow, components: [ { SpriteRenderer: { sprite: art/bubble/shadow.svg, drawMode: Sliced, border: 48 } } ] }
              - { name: body, components: [ { SpriteRenderer: { sprite: art/bubble/body.svg, drawMode: Sliced, border: 48 } } ] }
              - { name: paws, components: [ { SpriteRenderer: { sprite: art/bubble/paws.svg } } ] }
          - name: text
            components:
              - TextMesh: { fontSize: 30 }
)");
    Boot("bubble");
    ng = Find("bubble/ng")->GetComponent<NgTextMesh>();
    auto* body = Find("bubble/ng/bg/body")->GetComponent<eng::SpriteRenderer>();
    auto* paws = Find("bubble/ng/bg/paws")->GetComponent<eng::SpriteRenderer>();
    for (int language : {0, 1, 2}) {
        Language(language);
        FitTo(language == 1 ? "ab ab" : language == 0 ? "一一" : "あい");  // one line a row
        const eng::Rect pawsAtOne =
            (ng->dialogIndex = static_cast<DialogIndex>(1), ng->sentenceCount(), paws->bounds());
        const float bottom = body->bounds().y;
        for (int lines = 1; lines <= 8; ++lines) {
            SCOPED_TRACE(testing::Message() << "language " << language << ", " << lines << " lines");
            ng->dialogIndex = static_cast<DialogIndex>(lines);
            ASSERT_EQ(ng->sentenceCount(), 1);
            EXPECT_FLOAT_EQ(Find("bubble/ng/bg")->transform().lossyScale().y, 1) << "nothing is stretched";
            EXPECT_NEAR(body->bounds().y, bottom, 1e-4) << "the bottom stays at the pointer";
            EXPECT_NEAR(paws->bounds().y, pawsAtOne.y, 1e-4) << "the paws stay in their corner";
            EXPECT_FLOAT_EQ(paws->bounds().height, pawsAtOne.height);
            ng->textMesh->text = ng->FillContent(ng->longest());
            eng::Rect text = ng->textMesh->bounds(), b = body->bounds();
            EXPECT_GE(text.y, b.y + 0.25f) << "clear of the bottom edge";
            EXPECT_LE(text.y + text.height, b.y + b.height - 0.25f) << "clear of the top edge";
            EXPECT_GE(text.x, b.x) << "inside the left edge";
            EXPECT_LE(text.x + text.width, b.x + b.width) << "inside the right edge";
        }
    }
}

TEST_F(NgTextMeshTest, TypingShowsOneCharacterAtATimeUnlessToldNotTo) {
    Tables("id*n*cn*en\n1*1*一二三四五六*one\n");
    Open("dialogIndex: 1, width: 5");
    Language(0);
    for (bool typed : {true, false}) {
        ng->wordByWord = typed;
        ng->Clear();
        bool started = false, done = false;
        ng->StartRoutine(ng->Show([&] { started = true; }, [&] { done = true; }));
        Frames(2);
        EXPECT_TRUE(started);
        if (typed) {
            EXPECT_FALSE(done);
            EXPECT_LT(Shown().size(), std::string("一二三四五六").size()) << "typing takes 0.02 s a character";
            Seconds(0.2f);
        }
        EXPECT_TRUE(done) << "typed " << typed;
        EXPECT_EQ(Shown(), "一二三四五六");
        EXPECT_EQ(ng->currentIndex(), 1);
    }
}

// The player's text speed scales the time of a character; Chinese keeps
// twice the time of the other languages at every speed.
TEST_F(NgTextMeshTest, EachTextSpeedGivesItsTimePerCharacter) {
    struct {
        TextSpeed speed;
        float chinese, others;
    } cases[] = {{TextSpeed::Slow, 0.04f, 0.02f},
                 {TextSpeed::Normal, 0.02f, 0.01f},
                 {TextSpeed::Fast, 0.01f, 0.005f},
                 {TextSpeed::Instant, 0, 0}};
    Tables("id*n*cn*en\n1*1*一二三四五六七八九十*one\n");
    Open("dialogIndex: 1, width: 20");
    Language(0);
    int framesBefore = 0;
    for (auto c : cases) {
        SCOPED_TRACE(static_cast<int>(c.speed));
        GameSettings s;
        s.textSpeed = c.speed;
        s.Apply();
        EXPECT_FLOAT_EQ(NgTextMesh::CharTime(0), c.chinese);
        for (int language : {1, 2, 3, 4, 5, 6}) EXPECT_FLOAT_EQ(NgTextMesh::CharTime(language), c.others) << language;
        // Typed in Chinese: each speed takes fewer frames than the one before.
        ng->Clear();
        bool done = false;
        ng->StartRoutine(ng->Show({}, [&] { done = true; }));
        int frames = 0;
        while (!done && frames < 600) Frames(1), ++frames;
        EXPECT_EQ(Shown(), "一二三四五六七八九十");
        if (c.speed == TextSpeed::Instant) {
            EXPECT_LE(frames, 1) << "the sentence stands at once";
        }
        if (framesBefore) {
            EXPECT_LT(frames, framesBefore);
        }
        framesBefore = frames;
    }
}

TEST_F(NgTextMeshTest, ALanguageChangeRedrawsTheSentenceOnShowAndNeverReadsPastTheEnd) {
    Tables("id*n*cn*en\n1*1*一*one\n1*2*二*two\n1*3*三*\n");
    Open("dialogIndex: 1, width: 5, wordByWord: false");
    Language(0);
    ng->Clear();
    for (int i = 0; i < 3; ++i) {
        ng->StartRoutine(ng->Show({}, {}));
        Frames(2);
    }
    ASSERT_EQ(Shown(), "三");
    Language(1);  // English has only two sentences
    EXPECT_EQ(Shown(), "two ");
    EXPECT_EQ(ng->currentIndex(), 2);
    Language(0);
    EXPECT_EQ(Shown(), "二");
    // Mid-dialogue, the next sentence shown is the one after.
    ng->StartRoutine(ng->Show({}, {}));
    Frames(2);
    EXPECT_EQ(Shown(), "三");
}

TEST_F(NgTextMeshTest, AutoDirFacesTheBubbleAwayFromTheScreenEdge) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1, width: 2, autoDir: true", "[-7, 0, 0]");
    ASSERT_EQ(ng->sentenceCount(), 1);  // laid out
    // In order: a bubble turns only when its far side leaves the screen.
    struct Case {
        float x;
        bool facesRight;
    } cases[] = {{-7, true}, {0, true}, {8, false}, {0, false}, {-8, true}};
    for (const auto& c : cases) {
        Find("bubble")->transform().SetPosition({c.x, 0, 0});
        Frames(1);
        EXPECT_EQ(Find("bubble")->transform().localScale().x > 0, c.facesRight) << "x " << c.x;
        EXPECT_EQ(Find("bubble/ng/pointer")->transform().localScale().x > 0, c.facesRight) << "x " << c.x;
        // Either way the text reads left to right from the bubble's left edge.
        eng::Transform& text = ng->textMesh->transform();
        EXPECT_GT(text.lossyScale().x, 0) << "x " << c.x;
        EXPECT_NEAR(text.position().x, Find("bubble/ng/bg")->transform().position().x - ng->Width(), 1e-3)
            << "x " << c.x;
    }
}

TEST_F(NgTextMeshTest, SetHideFadesTheBackgroundPartsAndClearsTheText) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    ng->textMesh->text = "x";
    ng->SetHide(0.25f);
    EXPECT_EQ(Shown(), "");
    for (const char* part : {"left", "middle", "right"})
        EXPECT_FLOAT_EQ(
            Find((std::string("bubble/ng/bg/") + part).c_str())->GetComponent<eng::SpriteRenderer>()->color->a, 0.25f);
}

}  // namespace

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

// Every speech bubble of the shipped rooms: its body and shadow are sliced
// (so it keeps its shape), and all of it draws in front of the tips, whose
// markers would otherwise cover the bubble's first letters.
TEST(ShippedBubbles, AreSlicedAndDrawInFrontOfTheTips) {
    const std::regex order(R"(sortingLayerName: foreground, sortingOrder: (\d+))");
    int bubbles = 0;
    for (auto& entry : std::filesystem::directory_iterator(std::string(PAWPRINTS_ASSETS) + "/scenes")) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path());
        int lowestBubble = 1 << 30, highestTip = -1;
        for (std::string line; std::getline(in, line);) {
            std::smatch m;
            if (!std::regex_search(line, m, order)) continue;
            const int n = std::stoi(m[1]);
            const bool bubble = line.find("art/bubble/") != std::string::npos;  // its text is above its body
            const bool tip =
                line.find("art/ui/tip.svg") != std::string::npos || line.find("art/ui/pad_") != std::string::npos;
            if (bubble) lowestBubble = std::min(lowestBubble, n);
            if (tip) highestTip = std::max(highestTip, n);
            for (const char* part : {"art/bubble/body.svg", "art/bubble/shadow.svg"})
                if (line.find(part) != std::string::npos) {
                    ++bubbles;
                    EXPECT_NE(line.find("drawMode: Sliced"), std::string::npos)
                        << entry.path().filename() << ": " << line;
                }
        }
        if (highestTip >= 0 && lowestBubble < (1 << 30)) {
            EXPECT_GT(lowestBubble, highestTip) << entry.path().filename();
        }
    }
    EXPECT_GT(bubbles, 0);
}

}  // namespace
