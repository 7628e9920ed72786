// Text tables: parsing, lookup rules and language changes, on small tables
// in a temporary assets folder, plus the shipped tables as a whole.
#include "game/text/ng_text_mesh_mgr.h"

#include <gtest/gtest.h>

#include "engine/objects/resources.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/text/font.h"
#include "support/engine_fixture.h"

namespace {

using testing_support::LogCapture;
using Strings = std::vector<std::string>;

// The manager is used through static calls, so its tables, language and listeners could carry over
// from one test to the next. Resetting it and emptying the resource cache on both sides of a test
// keeps them apart.
class TextTables : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Resources::ClearCache();
        NgTextMeshMgr::Internal_Reset();
    }
    void TearDown() override {
        NgTextMeshMgr::Internal_Reset();
        eng::Resources::ClearCache();
        EngineTest::TearDown();
    }
    // Emptying the cache makes the next load read the new files. The manager is not reset here, so
    // call this before the first lookup of a test.
    void Tables(const std::string& language, const std::string& property = "id*x*cn*en\n") {
        assets.Write("Language.txt", language);
        assets.Write("Property.txt", property);
        eng::Resources::ClearCache();
    }
    // The cast lets tests use the ids of their own tables. `longest` goes in as well as out: what
    // it holds on entry competes with the sentences.
    static Strings Dialog(int id, std::string& longest) {
        return NgTextMeshMgr::GetText(static_cast<DialogIndex>(id), longest);
    }
    static Strings Dialog(int id) {
        std::string longest;
        return Dialog(id, longest);
    }
    static std::string Label(int id) { return NgTextMeshMgr::GetText(static_cast<PropertyLanguageIndex>(id)); }
};

TEST_F(TextTables, HeaderZeroAndNoteLinesAreSkipped) {
    LogCapture log;
    // The first line opens with a UTF-8 byte order mark, which must not turn the header into an
    // entry. Only ids 5 and 7 may survive, and the skipped lines must log nothing.
    Tables(
        "\xEF\xBB\xBFid*1*header*header\n"
        "0*1*unused*unused\n"
        "a note without a star\n"
        "\n"
        "5*1*猫*cat\n",
        "id*x*header*header\n0*x*zero*zero\n7*x*是*Yes\n");
    EXPECT_EQ(NgTextMeshMgr::DialogCache().size(), 1u);
    EXPECT_EQ(NgTextMeshMgr::PropertyCache().size(), 1u);
    EXPECT_EQ(Dialog(5), Strings{"猫"});
    EXPECT_EQ(Label(7), "是");
    EXPECT_TRUE(log.entries.empty());
}

TEST_F(TextTables, MissingSentenceIsLeftOutAndEmptyOneIsKeptApart) {
    // The second field is the sentence's place counted from 1, not the order of lines: id 4 gives
    // 3 before 1, yet reads back as one, three.
    Tables(
        "id*n*cn*en\n"
        "4*3*three*c\n"
        "4*1*one*a\n"
        "6*1**x\n");
    NgTextMeshMgr::Init(0);
    EXPECT_EQ(Dialog(4), (Strings{"one", "three"}));
    // The caches are keyed by the id as text. Sentence n sits in slot n - 1, so slots 1 and 3
    // belong to the unwritten sentences 2 and 4.
    const auto& four = NgTextMeshMgr::DialogCache().at("4");
    EXPECT_FALSE(four[1].has_value());
    EXPECT_FALSE(four[3].has_value());
    const auto& six = NgTextMeshMgr::DialogCache().at("6");
    ASSERT_TRUE(six[0].has_value());  // written, though empty
    EXPECT_EQ(*six[0], "");
    EXPECT_TRUE(Dialog(6).empty());
}

TEST_F(TextTables, CarriageReturnsStayInTheLastField) {
    // Lines end at the line feed alone, so with Windows line ends the carriage return belongs to
    // whichever language is in the last column, here English.
    Tables(
        "id*n*cn*en\r\n"
        "1*1*一*one\r\n"
        "1*2*二*\r\n"
        "1*3*三*three\r\n",
        "id*x*cn*en\r\n3*x*退出*Quit\r\n");
    // The language picks the dialogue field at 2 + language: 1 reads field 3, English. The later
    // call with 0 loads both tables again from field 2.
    NgTextMeshMgr::Init(1);
    // The empty English field of sentence 2 holds only the carriage return.
    EXPECT_EQ(Dialog(1), (Strings{"one\r", "three\r"}));
    EXPECT_EQ(Label(3), "Quit\r");
    // A middle column carries none.
    NgTextMeshMgr::Init(0);
    EXPECT_EQ(Dialog(1), (Strings{"一", "二", "三"}));
    EXPECT_EQ(Label(3), "退出");
}

TEST_F(TextTables, LongestTextIsTheLongestSentenceLaterWinningTies) {
    // Dialogue 2 tells characters from bytes: 一二三四 is 4 characters but 12 bytes in UTF-8, while
    // abcde is 5 of both, so a byte count would pick the wrong one.
    Tables(
        "id*n*cn*en\n"
        "1*1*aaa*x\n"
        "1*2*bbb*x\n"
        "1*3*cc*x\n"
        "2*1*一二三四*x\n"
        "2*2*abcde*x\n");
    struct Case {
        int id;
        std::string seed, expected;
    } cases[] = {
        {1, "", "bbb"},       // two of length 3: the later one
        {1, "seed", "seed"},  // the caller's longer text stays
        {1, "xyz", "xyz"},    // equal length does not replace
        {2, "", "abcde"},     // counted in characters, not bytes
        {2, "1234", "abcde"},
    };
    for (const auto& c : cases) {
        std::string longest = c.seed;
        Dialog(c.id, longest);
        EXPECT_EQ(longest, c.expected) << "id " << c.id << " seed '" << c.seed << "'";
    }
}

TEST_F(TextTables, MalformedLinesAreLoggedAndTheRestLoads) {
    LogCapture log;
    // Sentence numbers 0 and 5 are out of range and x is no number. With the two lines that lack
    // fields, 3*1 and 8*x, that makes five errors; the bare 2 adds none.
    Tables(
        "id*n*cn*en\n"
        "1*x*bad number*x\n"
        "1*5*too far*x\n"
        "1*0*too low*x\n"
        "2\n"  // no star: not a table line at all
        "3*1\n"
        "1*1*good*x\n",
        "id*x*cn*en\n8*x\n9*x*好*fine\n");
    NgTextMeshMgr::Init(0);
    // Both lookups come before the errors are gathered, so both tables have been read by then.
    EXPECT_EQ(Dialog(1), Strings{"good"});
    EXPECT_EQ(Label(9), "好");
    std::vector<std::string> errors;
    for (auto& e : log.entries)
        if (e.type == eng::LogType::Error) errors.push_back(e.message);
    ASSERT_EQ(errors.size(), 5u);
    for (auto line : {"1*x*bad number*x", "1*5*too far*x", "1*0*too low*x", "3*1", "8*x"}) {
        bool found = false;
        // The bad line must close the message with some text and a space before it. The order of
        // the errors is left open.
        for (auto& e : errors) found = found || (e.size() > strlen(line) && e.ends_with(std::string(" ") + line));
        EXPECT_TRUE(found) << "no error ending in ' " << line << "'";
    }
}

TEST_F(TextTables, AVeryLongBadLineIsLoggedCutShort) {
    LogCapture log;
    std::string line = "5*1*" + std::string(100000, 'x');  // no language column past Chinese: bad for English
    auto table = NgTextMeshMgr::ReadDialogTable(line + "\n" + "6*1*猫*cat\n", 1);
    EXPECT_EQ(table.count("5"), 0u);
    EXPECT_EQ(table.at("6")[0], "cat");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_LT(log.entries[0].message.size(), 300u);
    EXPECT_TRUE(log.entries[0].message.ends_with("xxx..."));
}

TEST_F(TextTables, AMissingIdIsLoggedAndGivesNothing) {
    LogCapture log;
    Tables("id*n*cn*en\n1*1*a*b\n");
    EXPECT_TRUE(Dialog(2).empty());
    EXPECT_EQ(Label(2), "");
    EXPECT_TRUE(log.Contains("2"));
    // One entry for each failed lookup, the dialogue and the label.
    EXPECT_EQ(log.entries.size(), 2u);
}

TEST_F(TextTables, LaterPropertyLineReplacesEarlier) {
    // A property line has no sentence number, so two lines with one id compete for the same entry.
    Tables("id*n*cn\n", "id*x*cn\n4*x*旧\n4*x*新\n");
    EXPECT_EQ(Label(4), "新");
}

TEST_F(TextTables, DialogCacheBeforeInitLoadsChineseAndSettlesTheLanguage) {
    Tables("id*n*cn*en\n1*1*中文*English\n", "id*x*cn*en\n1*x*中*En\n");
    // -1 stands for a language not yet chosen. The label is looked up first because the dialogue
    // lookup would set the language to 0.
    EXPECT_EQ(NgTextMeshMgr::LanguageType, -1);
    EXPECT_EQ(Label(1), "中");
    EXPECT_EQ(NgTextMeshMgr::LanguageType, -1) << "the property table leaves the language alone";
    EXPECT_EQ(Dialog(1), Strings{"中文"});
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 0);
}

TEST_F(TextTables, ChangeLanguageTellsListenersOnlyOfRealChanges) {
    Tables("id*n*cn*en\n1*1*中文*English\n");
    std::vector<int> told;
    NgTextMeshMgr::OnChangeLanguageHandle += [&](int l) { told.push_back(l); };
    // From -1 to 3 is silent, 3 to 3 is no change, 3 to 1 is told, and 1 to 1 is not: one call in
    // all.
    NgTextMeshMgr::ChangeLanguage(3);  // the first call settles quietly
    EXPECT_EQ(NgTextMeshMgr::LanguageType, 3);
    NgTextMeshMgr::ChangeLanguage(3);
    EXPECT_TRUE(told.empty());
    NgTextMeshMgr::ChangeLanguage(1);
    NgTextMeshMgr::ChangeLanguage(1);
    EXPECT_EQ(told, std::vector<int>{1});
    // Announcing does not reload: the tables are still the first ones loaded.
    EXPECT_EQ(Dialog(1), Strings{"中文"});
}

TEST_F(TextTables, FontAndCameraAreFoundOnceAndKept) {
    assets.Write("UI/font.font", "default\n");
    auto font = NgTextMeshMgr::font();
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, NgTextMeshMgr::font());
    EXPECT_EQ(font->file(), eng::Font::kDefaultFile);

    // Asking before the camera exists shows that a failed search is not kept: the next call finds
    // the new camera.
    EXPECT_EQ(NgTextMeshMgr::cameraMain(), nullptr);
    auto* cam = eng::GameObject::Create("Main Camera")->AddComponent<eng::Camera>();
    EXPECT_EQ(NgTextMeshMgr::cameraMain(), cam);
}

TEST_F(TextTables, ShippedTablesHaveEveryIdInEveryLanguage) {
    // The path changes before the cache is emptied, so the loads below come from the shipped
    // folder.
    eng::Paths::SetAssetsPath(PAWPRINTS_ASSETS);
    eng::Resources::ClearCache();
    LogCapture log;
    // Sentence counts of dialogues 1 to 3, at index id - 1. A translation that lacks a sentence,
    // or leaves it empty, comes up short.
    const size_t sentences[] = {2, 3, 2};
    for (int language = 0; language < 7; ++language) {
        NgTextMeshMgr::Init(language);
        for (int id = 1; id <= 12; ++id) {
            std::string label = Label(id);
            EXPECT_FALSE(label.empty()) << "label " << id << " language " << language;
            // A table saved with Windows line ends would show here, in the language of its last
            // column.
            EXPECT_EQ(label.find('\r'), std::string::npos);
        }
        for (int id = 1; id <= 3; ++id)
            EXPECT_EQ(Dialog(id).size(), sentences[id - 1]) << "dialogue " << id << " language " << language;
    }
    EXPECT_NE(NgTextMeshMgr::font(), nullptr);
    // The message is evaluated only when the check fails, so `front()` is never called on an empty
    // list.
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
    // The checks above do not end the test when they fail, so the path is put back either way.
    eng::Paths::SetAssetsPath("");
}

}  // namespace
