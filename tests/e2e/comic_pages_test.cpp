// The comic pages between rooms, read as a player reads them: a tap, Enter
// or a PlayStation pad's south button shows the next panel once the one on
// the page has settled, and after the last the page goes on to its room.
// Both pages are the one comic page component; a picture of each full page
// goes to a temporary folder, or to $PAWPRINTS_E2E_SHOTS.
#include "support/chapter_fixture.h"

namespace {

using eng::GameObject;

enum class Hands { Tap, Keys, Pad };

struct Page {
    const char* scene;
    const char* next;
    Hands hands;
    const char* shot;
};

class ComicPage : public e2e_test::ChapterRun, public ::testing::WithParamInterface<Page> {};

TEST_P(ComicPage, APanelAPressThenOnToTheRoom) {
    const Page& page = GetParam();
    Launch();
    if (page.hands == Hands::Pad) Pad("0.02s pad 1 connect \"PS4 Controller\"\n");
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    gameManager* gm = gameManager::Ins();
    gm->_GM();
    gm->_doorNum = 1;
    gm->ChangScene(page.scene);
    ASSERT_TRUE(Until([&] { return Scene() == page.scene && GameObject::Find("panels"); }, 10));
    GameObject* panels = GameObject::Find("panels");
    const int count = panels->childCount();
    ASSERT_GE(count, 3);
    for (int shown = 1; shown <= count; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(Until([] { return Active("next"); }, 3)) << "the go-on prompt waits for the player";
        for (int i = 0; i < count; ++i) EXPECT_EQ(panels->GetChild(i)->activeSelf(), i < shown) << "panel " << i + 1;
        if (shown == count) Screenshot(page.shot);
        switch (page.hands) {
            case Hands::Tap:
                TapScreen(640, 360);
                For(0.2);
                break;
            case Hands::Keys: Type("return"); break;
            case Hands::Pad: Press("south"); break;
        }
        if (shown < count) {
            EXPECT_FALSE(Active("next")) << "the next panel is still settling";
        }
    }
    EXPECT_TRUE(Until([&] { return Scene() == page.next; }, 8)) << "still in " << Scene();
}

INSTANTIATE_TEST_SUITE_P(Pages, ComicPage,
                         ::testing::Values(Page{"51_comic", "52", Hands::Tap, "taps_51_comic"},
                                           Page{"51_comic", "52", Hands::Keys, "keys_51_comic"},
                                           Page{"51_comic", "52", Hands::Pad, "pad_51_comic"},
                                           Page{"30_comic", "30_broken", Hands::Keys, "keys_30_comic"}));

}  // namespace
