// The typewriter text: line breaking in both modes, the background's size,
// typing, a language change mid-dialogue and keeping the bubble on screen.
#include "game/text/ng_text_mesh.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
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
        {"一二三四。", "一二三四", "一二三\n四。"},      // the mark takes the character before it along
        {"一二三！？", "一二三！", "一二\n三！？"},      // two marks overflowing together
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

TEST_F(NgTextMeshTest, WordModeBreaksBetweenWordsAndGivesALongWordItsOwnLine) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    NgTextMeshMgr::LanguageType = 1;
    FitTo("aaa bbb");
    int lines = 1;
    EXPECT_EQ(ng->FillContent(lines, "aaa bbb ccc"), "aaa bbb\nccc ");
    EXPECT_EQ(lines, 2);
    lines = 0;
    // Still too wide on its own line, and the next word starts a new one.
    EXPECT_EQ(ng->FillContent(lines, "aaa  bbb cccccccccccccccc ddd"), "aaa bbb\ncccccccccccccccc \nddd ");
    EXPECT_EQ(lines, 2);
    // The words after it fill their lines as usual; first, it leaves no
    // empty line above it, nor counts one.
    lines = 1;
    EXPECT_EQ(ng->FillContent(lines, "cccccccccccccccc aaa bbb aaa"), "cccccccccccccccc \naaa bbb\naaa ");
    EXPECT_EQ(lines, 3);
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
        {1, "aaa bbb", "aaa bbb ccc\nddd", "aaa bbb\nccc\nddd ", 3},   // fitted, then written
        {1, "aaa bbb", "aaa bbbbbbb,\nccc", "aaa \nbbbbbbb,\nccc ", 3},  // the line before it is measured too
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

TEST_F(NgTextMeshTest, BackgroundGrowsForEachLineBeyondTheLanguagesBase) {
    struct Case {
        int language;
        int lines;
        float scaleY;
    } cases[] = {
        {0, 1, 1}, {0, 2, 1}, {0, 3, 1.36f}, {0, 4, 1.72f},  // Chinese: two lines fit
        {1, 3, 1}, {1, 4, 1.2f}, {1, 6, 1.6f},               // other languages: three
    };
    std::string table = "id*n*cn*en\n";
    for (int lines = 1; lines <= 6; ++lines) {
        std::string cn, en;
        for (int i = 0; i < lines; ++i) cn += "一一", en += "ab ab ";
        table += std::to_string(lines) + "*1*" + cn + "*" + en + "\n";
    }
    Tables(table);
    Open("dialogIndex: 1");
    for (const auto& c : cases) {
        Language(c.language);
        FitTo(c.language == 0 ? "一一" : "ab ab");
        ng->dialogIndex = static_cast<DialogIndex>(c.lines);
        ASSERT_EQ(ng->sentenceCount(), 1);
        EXPECT_NEAR(BackgroundScaleY(), c.scaleY, 1e-4) << "language " << c.language << ", " << c.lines << " lines";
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
        EXPECT_NEAR(text.position().x, Find("bubble/ng/bg")->transform().position().x - ng->Width(), 1e-3) << "x " << c.x;
    }
}

TEST_F(NgTextMeshTest, SetHideFadesTheBackgroundPartsAndClearsTheText) {
    Tables("id*n*cn*en\n1*1*一*one\n");
    Open("dialogIndex: 1");
    ng->textMesh->text = "x";
    ng->SetHide(0.25f);
    EXPECT_EQ(Shown(), "");
    for (const char* part : {"left", "middle", "right"})
        EXPECT_FLOAT_EQ(Find((std::string("bubble/ng/bg/") + part).c_str())->GetComponent<eng::SpriteRenderer>()->color->a,
                        0.25f);
}

}  // namespace
