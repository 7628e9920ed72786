// Font resources that name a font instead of holding one.
#include <gtest/gtest.h>

#include "engine/objects/resources.h"
#include "engine/text/font.h"
#include "support/engine_fixture.h"

namespace {

using namespace eng;

// Writes small .font files whose text names a font, loads them through Resources, and checks the
// font returned or the error logged. The tests reuse one resource path, so the cache is emptied
// around each test to keep an earlier result from answering for a new file.
class FontAlias : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearCache();
    }
    void TearDown() override {
        Resources::ClearCache();
        EngineTest::TearDown();
    }
};

TEST_F(FontAlias, DefaultNamesTheSharedFont) {
    assets.Write("UI/font.font", "default\r\n");
    auto font = Resources::Load<Font>("UI/font");
    ASSERT_NE(font, nullptr);
    // Compares pointers: the alias must yield the shared font itself, despite the line ending
    // after the name.
    EXPECT_EQ(font, Font::Default());
}

TEST_F(FontAlias, PathsOutsideTheAssetsOrNotFontsAreRefusedByName) {
    testing_support::LogCapture log;
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"../../etc/passwd", "expected \"default\""},
        {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "expected \"default\""},
        {"", "expected \"default\""},
        {"UI/missing.ttf", "cannot read font"},
        {"UI/notes.txt", "not a readable font"},
    };
    assets.Write("UI/notes.txt", "not a font");
    for (const auto& c : cases) {
        Resources::ClearCache();
        // Several cases expect the same message, so an entry left from the previous one could
        // satisfy the check.
        log.entries.clear();
        assets.Write("UI/font.font", c.text);
        EXPECT_EQ(Resources::Load<Font>("UI/font"), nullptr) << c.text;
        EXPECT_TRUE(log.Contains(c.expected)) << c.text;
    }
}

}  // namespace
