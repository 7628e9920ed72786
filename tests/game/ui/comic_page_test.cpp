// The comic page: panels in order, a tap finishing a fading panel before
// the next comes, one panel per tap, captions in the current language, the
// end object after the last panel, and keys and the pad moving on too.
#include <string>

#include "engine/input/input_feed.h"
#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "game/components/components_fixture.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/comic_page.h"
#include "game/puzzles/puzzle_input.h"

using components_test::ComponentTest;

namespace {

constexpr const char* kPage = R"(objects:
  - name: page
    active: false
    components:
      - comicPage: { _panels: panels, _next: next, _end: end, _dialogIndex: 3100, _fadeTime: 0.5, _holdTime: 0.4 }
  - name: panels
    children:
      - name: a
        components: [ { SpriteRenderer: {} } ]
        children: [ { name: caption, components: [ { TextMesh: {} } ] } ]
      - name: b
        components: [ { SpriteRenderer: {} } ]
        children: [ { name: caption, components: [ { TextMesh: {} } ] } ]
      - name: c
        components: [ { SpriteRenderer: {} } ]
  - { name: next, active: false }
  - { name: end, active: false }
)";

class ComicTest : public ComponentTest {
public:
    void WriteScenes() override {
        ComponentTest::WriteScenes();
        assets.Write("Language.txt", "id*n*cn*en\n3100*1*第一格*The first panel\n3101*1*第二格*The second panel\n");
    }
    void Page() {
        Manager();
        Open(kPage);
        SetShown("page", true);
        Frames(1);
    }
    comicPage* P() { return Comp<comicPage>("page"); }
    float Alpha(const char* path) { return Sprite(path)->color.value().a; }
    std::string Caption(const char* path) { return Comp<eng::TextMesh>(path)->text.value(); }
    void Tap() { Click({20, 20}); }
};

TEST_F(ComicTest, PanelsComeOneATapAfterTheirFadeAndTheEndFollowsTheLast) {
    Page();
    EXPECT_TRUE(Shown("panels/a"));
    EXPECT_FALSE(Shown("panels/b"));
    EXPECT_LT(Alpha("panels/a"), 0.2f);
    EXPECT_FALSE(Shown("next"));
    Wait(1.0f);
    EXPECT_NEAR(Alpha("panels/a"), 1, 1e-4);
    EXPECT_TRUE(Shown("next"));
    Tap();
    EXPECT_TRUE(Shown("panels/b"));
    EXPECT_TRUE(Shown("panels/a"));  // the page fills up
    // A tap while it fades finishes it; the next tap waits for the hold.
    Tap();
    EXPECT_NEAR(Alpha("panels/b"), 1, 1e-4);
    EXPECT_EQ(P()->shown(), 2);
    Tap();
    EXPECT_EQ(P()->shown(), 2);
    Wait(0.5f);
    Tap();
    EXPECT_EQ(P()->shown(), 3);
    EXPECT_FALSE(Shown("end"));
    Wait(1.0f);
    Tap();
    EXPECT_TRUE(Shown("end"));
    EXPECT_FALSE(Shown("next"));
    Tap();  // nothing more
    EXPECT_TRUE(Shown("end"));
}

TEST_F(ComicTest, CaptionsAreTheDialoguesOfEachPanelInTheCurrentLanguage) {
    NgTextMeshMgr::Init(1);
    Page();
    EXPECT_EQ(Caption("panels/a/caption"), "The first panel");
    Wait(1.0f);
    Tap();
    EXPECT_EQ(Caption("panels/b/caption"), "The second panel");
}

TEST_F(ComicTest, KeysAndThePadMoveOnAndAnOpenMenuHoldsThem) {
    Page();
    Wait(1.0f);
    eng::InputFeed::Key(13, true);  // Enter
    Frames(1);
    eng::InputFeed::Key(13, false);
    Frames(1);
    EXPECT_EQ(P()->shown(), 2);
    Wait(1.0f);
    gm()->_pauseOn = true;
    Tap();
    EXPECT_EQ(P()->shown(), 2);
    gm()->_pauseOn = false;
    Frames(1);
    puzzle_test::PadInHand();
    Frames(1);
    puzzle_test::PadPress(eng::PadButton::South);
    EXPECT_EQ(P()->shown(), 3);
}

}  // namespace
