// Text measuring with the real CJK font: widths, lines, rich-text tags,
// and the world bounds of a text mesh.
#include "../render/render_fixture.h"

#include "engine/text/text_mesh.h"

using namespace eng;

using render_test::RenderTest;
using testing_support::EngineTest;

namespace {

TextLayout Shape(std::string_view s, int size = 32) {
    TextStyle st;
    st.fontSize = size;
    return TextLayout::Shape(s, st);
}

TEST(TextLayout, WidthGrowsWithTheText) {
    float last = 0;
    for (const char* s : {"a", "ab", "abc", "abc def", "abc defghij"}) {
        TextLayout l = Shape(s);
        EXPECT_GT(l.width(), last) << s;
        last = l.width();
    }
    EXPECT_GT(Shape("abc", 48).width(), Shape("abc", 24).width());
    EXPECT_EQ(Shape("").width(), 0);
    EXPECT_TRUE(Shape("").empty());
}

TEST(TextLayout, ChineseIsMeasuredWithRealGlyphs) {
    TextLayout one = Shape("猫");
    TextLayout five = Shape("猫咪的脚印");
    ASSERT_GT(one.width(), 10);  // a real glyph, not a missing-glyph box of zero
    EXPECT_EQ(five.glyphCount(), 5);
    EXPECT_NEAR(five.width() / one.width(), 5, 0.5);
    // Full-width punctuation is as wide as an ideograph.
    EXPECT_NEAR(Shape("。").width(), one.width(), one.width() * 0.2);
}

TEST(TextLayout, EveryLanguagesLettersHaveGlyphsAndAMissingOneIsReportedOnce) {
    testing_support::LogCapture log;
    Shape("中文 日本語のかな 한국어 Français Español Straße ÀÉÎÕÜ ñ ç œ «» ¿¡");
    EXPECT_TRUE(log.entries.empty()) << log.entries.front().message;
    Shape("\U0001D11E");  // a musical clef: no CJK font has it
    Shape("a\U0001D11Eb");
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_NE(log.entries[0].message.find("U+1D11E"), std::string::npos) << log.entries[0].message;
}

TEST(TextLayout, LineBreaksMakeLines) {
    TextLayout one = Shape("first line");
    TextLayout two = Shape("first line\nsecond");
    TextLayout three = Shape("a\n\nb");
    EXPECT_EQ(two.lines().size(), 2u);
    EXPECT_EQ(three.lines().size(), 3u);  // an empty line keeps its height
    EXPECT_NEAR(two.height(), 2 * one.height(), 1);
    EXPECT_NEAR(three.height(), 3 * one.height(), 1);
    EXPECT_EQ(two.width(), one.width());  // the widest line
    EXPECT_EQ(two.plainText(), "first line\nsecond");
}

// Line texts of a layout wrapped to `width` pixels.
std::vector<std::string> Wrapped(std::string_view s, float width) {
    TextStyle st;
    st.fontSize = 32;
    st.wrapWidth = width;
    TextLayout l = TextLayout::Shape(s, st);
    std::vector<std::string> lines;
    for (auto& ln : l.lines()) {
        std::string t;
        for (auto& r : ln.runs) t += r.text;
        lines.push_back(t);
        EXPECT_LE(ln.width, width + 0.5f) << t;
    }
    return lines;
}

TEST(TextLayout, WrappingBreaksAtSpacesAroundIdeographsAndInsideOverlongWords) {
    using L = std::vector<std::string>;
    const float twoIdeographs = Shape("猫猫").width() + 1;
    // Latin breaks after spaces, and the spaces it broke at are not kept.
    EXPECT_EQ(Wrapped("the cat sat", Shape("the cat").width() + 1), (L{"the cat", "sat"}));
    // Chinese breaks between any two characters, never before closing punctuation.
    EXPECT_EQ(Wrapped("猫咪回家", twoIdeographs), (L{"猫咪", "回家"}));
    EXPECT_EQ(Wrapped("猫，回家", twoIdeographs).front(), "猫，");
    // Mixed text may break where the script changes.
    EXPECT_EQ(Wrapped("cat猫", Shape("cat").width() + 1), (L{"cat", "猫"}));
    // A word wider than the line breaks between letters rather than overflowing.
    auto longWord = Wrapped("pawpawpawpaw", Shape("pawpaw").width() + 1);
    EXPECT_EQ(longWord, (L{"pawpaw", "pawpaw"}));
    // Explicit breaks still count; without a width nothing wraps.
    EXPECT_EQ(Wrapped("a b\nc", 1000), (L{"a b", "c"}));
    EXPECT_EQ(Shape("the cat sat on the mat").lines().size(), 1u);
}

struct TagCase {
    const char* rich;
    const char* plain;
};

class RichText : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichText, TagsAreNotGlyphs) {
    TextLayout rich = Shape(GetParam().rich), plain = Shape(GetParam().plain);
    EXPECT_EQ(rich.plainText(), GetParam().plain);
    EXPECT_EQ(rich.glyphCount(), plain.glyphCount());
}

INSTANTIATE_TEST_SUITE_P(Cases, RichText,
                         ::testing::Values(TagCase{"<color=#ff0000>red</color> cat", "red cat"},
                                           TagCase{"<color=#00ff0080>半</color>透明", "半透明"},
                                           TagCase{"a <b>bold</b> step", "a bold step"},
                                           TagCase{"<size=20>small</size> print", "small print"},
                                           TagCase{"<b><color=#123456>nested</color></b>", "nested"},
                                           // Not tags: shown as written.
                                           TagCase{"1 < 2 and <wave>", "1 < 2 and <wave>"},
                                           TagCase{"<color=red>x</color>", "<color=red>x</color>"}));

TEST(TextLayout, RichTextStylesTheRuns) {
    TextLayout l = Shape("plain <color=#ff0000>red</color> <size=64>big</size>");
    ASSERT_EQ(l.lines().size(), 1u);
    auto& runs = l.lines()[0].runs;
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[1].text, "red");
    EXPECT_EQ(runs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(runs[3].fontSize, 64);
    EXPECT_GT(l.height(), Shape("plain").height() * 1.5f);
    TextStyle off;
    off.richText = false;
    EXPECT_EQ(TextLayout::Shape("<b>x</b>", off).plainText(), "<b>x</b>");
}

TEST(TextLayout, AlignmentPlacesShorterLines) {
    TextStyle st;
    st.alignment = TextAlignment::Right;
    TextLayout l = TextLayout::Shape("long long line\nshort", st);
    EXPECT_NEAR(l.lines()[1].x + l.lines()[1].width, l.width(), 0.5);
    st.alignment = TextAlignment::Center;
    l = TextLayout::Shape("long long line\nshort", st);
    EXPECT_NEAR(l.lines()[1].x * 2 + l.lines()[1].width, l.width(), 0.5);
}

TEST_F(RenderTest, TextMeshBoundsAreWorldUnitsAroundTheAnchor) {
    auto* go = GameObject::Create("text");
    go->transform().SetPosition({1, 2, 0});
    auto* t = go->AddComponent<TextMesh>();
    EXPECT_EQ(t->bounds().width, 0);
    t->text = "pawprints";
    t->fontSize = 50;
    float px = Shape("pawprints", 50).width();
    Rect b = t->bounds();
    EXPECT_NEAR(b.width, px / 100, 1e-3);  // 100 glyph pixels a unit
    EXPECT_NEAR(b.x, 1, 1e-4);             // upper left anchor at the position
    EXPECT_NEAR(b.yMax(), 2, 1e-4);
    t->anchor = TextAnchor::MiddleCenter;
    b = t->bounds();
    EXPECT_NEAR(b.center().x, 1, 1e-4);
    EXPECT_NEAR(b.center().y, 2, 1e-4);
    go->transform().SetLocalScale({2, 2, 1});
    t->characterSize = 0.5f;
    EXPECT_NEAR(t->bounds().width, px / 100, 1e-3);
    float w1 = t->bounds().width;
    t->text = "pawprints and more";
    EXPECT_GT(t->bounds().width, w1);
}

TEST_F(RenderTest, TextMeshDrawsItsGlyphs) {
    auto* go = GameObject::Create("text");
    auto* t = go->AddComponent<TextMesh>();
    t->text = "■■■";  // solid blocks: easy to find
    t->fontSize = 100;
    t->anchor = TextAnchor::MiddleCenter;
    t->color = {1, 1, 0, 1};
    Rect b = t->bounds();
    ASSERT_GT(b.width, 1);
    // Some pixel along the middle row is the text's colour.
    Image img = ScreenCapture::CaptureScreenshotAsImage();
    int hits = 0;
    for (float x = b.x; x < b.xMax(); x += 0.05f) {
        Vec3 s = camera->WorldToScreenPoint({x, b.center().y, 0});
        Color c = img.GetPixel(int(s.x), img.height - 1 - int(s.y));
        hits += c.r > 0.9f && c.g > 0.9f && c.b < 0.1f;
    }
    EXPECT_GT(hits, 5);
    t->color.Set(&Color::a, 0);
    img = ScreenCapture::CaptureScreenshotAsImage();
    Vec3 s = camera->WorldToScreenPoint({b.center().x, b.center().y, 0});
    EXPECT_TRUE(render_test::Near(img.GetPixel(int(s.x), img.height - 1 - int(s.y)), {0, 0, 0, 1}));
}

TEST_F(EngineTest, MissingFontLogsItsPath) {
    testing_support::LogCapture log;
    std::string error;
    EXPECT_FALSE(Font::Open(assets.path() + "/fonts/none.ttf", error));
    EXPECT_NE(error.find("fonts/none.ttf"), std::string::npos);
    assets.Write("fonts/bad.ttf", "not a font");
    EXPECT_FALSE(Resources::Load<Font>("fonts/bad.ttf"));
    EXPECT_TRUE(log.Contains("fonts/bad.ttf"));
}

}  // namespace
