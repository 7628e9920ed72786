// The interface gets first pick: a click or a drag on an element never
// reaches the world object beneath it, and the world still gets what lies
// outside the interface.
#include <gtest/gtest.h>

#include "engine/ui/pointer_events.h"
#include "engine/ui/selectable.h"
#include "support/ui_fixture.h"

using namespace eng;
using testing_support::UiTest;

namespace {

struct WorldProbe : Component {
    std::vector<std::string> log;
    void OnMouseDown() override { log.push_back("down"); }
    void OnMouseUp() override { log.push_back("up"); }
    void OnMouseEnter() override { log.push_back("enter"); }
    void OnMouseDrag() override { log.push_back("drag"); }
};
ENG_COMPONENT(WorldProbe)

struct PanelProbe : Component, IBeginDragHandler, IDragHandler, IEndDragHandler {
    int clicks = 0, drags = 0;
    bool began = false, ended = false;
    void Clicked() { ++clicks; }
    void OnBeginDrag(PointerEventData&) override { began = true; }
    void OnDrag(PointerEventData&) override { ++drags; }
    void OnEndDrag(PointerEventData&) override { ended = true; }
    template <class B> static void Describe(B& b) { b.method("Clicked", &PanelProbe::Clicked); }
};
ENG_COMPONENT(PanelProbe)

// A 4 x 4 unit box at the middle of the screen (camera size 5 at 1280 x
// 720: 72 pixels a unit, so it spans 496..784 x 216..504) under a button at
// 540..740 x 320..400 on a panel at 490..790 x 300..420.
const std::string kScene = testing_support::CrateUnderCanvas("WorldProbe", "", R"(      - name: panel
        components:
          - RectTransform: { sizeDelta: [300, 120] }
          - Image: { color: [0, 0, 0, 0.5] }
          - PanelProbe: {}
        children:
          - name: ok
            components:
              - RectTransform: { sizeDelta: [200, 80] }
              - Image: {}
              - Button: { onClick: [ { target: Canvas/panel, method: Clicked } ] }
)");

class UiOverWorld : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        Load(kScene);
        world = Get<WorldProbe>("crate");
        panel = Get<PanelProbe>("Canvas/panel");
    }
    WorldProbe* world = nullptr;
    PanelProbe* panel = nullptr;
};

TEST_F(UiOverWorld, ClickAndDragOnTheInterfaceNeverReachTheWorldBeneath) {
    Click({640, 360});
    EXPECT_EQ(panel->clicks, 1);
    // A drag from the button over the crate belongs to the interface all the way.
    Drag({640, 360}, {560, 250});
    EXPECT_TRUE(panel->began);
    EXPECT_GT(panel->drags, 0);
    EXPECT_TRUE(panel->ended);
    EXPECT_EQ(panel->clicks, 1) << "a drag is no click";
    EXPECT_TRUE(world->log.empty()) << world->log.front();

    // Beside the interface the crate answers as usual.
    Click({520, 240});
    EXPECT_EQ(world->log, (std::vector<std::string>{"enter", "down", "up"}));
}

}  // namespace
