// Drawing order by height: the depth rule, the player's automatic depth,
// props that follow their own height, the swap of a prop as the player
// passes it, fixed orders and sorting layers by name.
#include "engine/render/renderer.h"
#include "game/components/components_fixture.h"
#include "game/player/depth.h"

using namespace eng;
using components_test::ComponentTest;

namespace {

class DepthTest : public ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
    }
    static int Order(const std::string& path) { return Sprite(path)->sortingOrder; }
};

TEST_F(DepthTest, OrderIsTheLimitLessTenTimesTheHeightTruncated) {
    struct Case {
        int limit;
        float y;
        int order;
    };
    const Case cases[] = {{150, 0, 150},     {150, 2.55f, 125}, {150, -0.35f, 153}, {150, 1.29f, 138},
                          {150, -3.2f, 182}, {100, 0.09f, 100}, {150, -0.09f, 150}, {200, 10, 100}};
    for (auto& c : cases) EXPECT_EQ(depth::Order(c.limit, c.y), c.order) << c.y;
}

// The player: the character with a sprite of its own and two parts.
constexpr const char* kPlayer = R"(
  - name: player
    position: [0, 1.29, 0]
    children:
      - name: cat2
        components: [ { SpriteRenderer: { sortingOrder: 5 } } ]
        children:
          - { name: hat, components: [ { SpriteRenderer: {} } ] }
          - { name: tail, active: false, children: [ { name: tip, components: [ { SpriteRenderer: {} } ] } ] }
)";

TEST_F(DepthTest, PlayersPartsFollowItsHeightWhileTheSwitchIsOn) {
    Open(std::string("objects:") + kPlayer +
         "  - name: layers\n    components: [ { up_PAutoLayer: { _time: 0.5 } } ]\n"
         "  - name: on\n    active: false\n    components: [ { GM_PAutoLayerSwitch: { _OnEnCanLayer: true } } ]\n");
    Wait(0.6f);
    EXPECT_EQ(Order("player/cat2/hat"), 0);  // off until a room switches it on
    SetShown("on", true);
    Wait(0.5f);
    EXPECT_EQ(Order("player/cat2/hat"), 138);
    EXPECT_EQ(Order("player/cat2/tail/tip"), 138);
    EXPECT_EQ(Order("player/cat2"), 5);  // the character's own sprite is left alone
    Obj("player")->transform().SetPosition({0, -2, 0});
    Wait(0.5f);
    EXPECT_EQ(Order("player/cat2/hat"), 170);
}

TEST_F(DepthTest, PropsFollowTheirHeight) {
    struct Case {
        const char* component;
        int own, child, deep;  // orders after a second at y = 2.55 (own: the carrier's sprite)
    };
    const Case cases[] = {
        {"up_AutoLayer: {}", 1, 125, 125},
        {"up_AutoLayer: { _layerLimit: 100, _time: 0.1 }", 1, 75, 75},
        {"OnEn_AutoLayer: {}", 125, 125, 125},
        {"OnEn_AutoLayer: { _object: prop/leg }", 164, 1, 164},  // by the leg's height, the prop's own sprite too
        {"up_ChangeChildLayer: {}", 125, 125, 125},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.component);
        Open(std::string(R"(
objects:
  - name: prop
    position: [0, 2.55, 0]
    components:
      - SpriteRenderer: { sortingOrder: 1 }
      - )") + c.component +
             R"(
    children:
      - name: top
        components: [ { SpriteRenderer: { sortingOrder: 1 } } ]
      - name: leg
        position: [0, -4, 0]
        children: [ { name: foot, components: [ { SpriteRenderer: { sortingOrder: 1 } } ] } ]
)");
        Wait(1);
        EXPECT_EQ(Order("prop"), c.own);
        EXPECT_EQ(Order("prop/top"), c.child);
        EXPECT_EQ(Order("prop/leg/foot"), c.deep);
    }

    // Only once for OnEn_AutoLayer; each half second for the periodic ones.
    Open(
        "objects:\n  - name: a\n    components: [ { SpriteRenderer: {} }, { OnEn_AutoLayer: {} } ]\n"
        "  - name: b\n    components: [ { SpriteRenderer: {} }, { up_ChangeChildLayer: {} } ]\n");
    Frames(1);
    Obj("a")->transform().SetPosition({0, 1, 0});
    Obj("b")->transform().SetPosition({0, 1, 0});
    Wait(0.55f);
    EXPECT_EQ(Order("a"), 150);
    EXPECT_EQ(Order("b"), 140);
    SetShown("a", false);
    SetShown("a", true);  // and again on each enabling
    EXPECT_EQ(Order("a"), 140);
}

std::string SwapRoom(bool onlyWhileFree) {
    return std::string(R"(
objects:
  - name: cat2
    position: [0, 0, 0]
  - name: stool
    position: [0, 1, 0]
    components:
      - SpriteRenderer: { sortingOrder: 100 }
      - PChangeNpcLayer: { _layerPlus: 50, _upDown: true, _IfPCanMoveChangeLayer: )") +
           (onlyWhileFree ? "true" : "false") + R"( }
    children:
      - name: seat
        components: [ { SpriteRenderer: { sortingOrder: 101 } } ]
)";
}

TEST_F(DepthTest, APropIsSwappedOncePerCrossing) {
    Open(SwapRoom(true));
    Frames(1);
    GameObject* cat = Obj("cat2");
    // The player walks from 0 up to 2 in steps: one raise on crossing 1.
    for (float y = 0; y <= 2.0f; y += 0.25f) {
        cat->transform().SetPosition({0, y, 0});
        Wait(0.25f);
        const int expected = y > 1 ? 150 : 100;
        EXPECT_EQ(Order("stool"), expected) << y;
        EXPECT_EQ(Order("stool/seat"), expected + 1) << y;
    }
    Wait(1);
    EXPECT_EQ(Order("stool"), 150);  // staying on one side changes nothing
    for (float y = 2; y >= 0; y -= 0.5f) {
        cat->transform().SetPosition({0, y, 0});
        Wait(0.25f);
    }
    EXPECT_EQ(Order("stool"), 100);
    EXPECT_EQ(Order("stool/seat"), 101);

    // Level with the prop counts as in front.
    cat->transform().SetPosition({0, 1, 0});
    Wait(0.5f);
    EXPECT_EQ(Order("stool"), 100);

    // A cut-scene that carries the frozen player across leaves the orders.
    gm()->_playerCanMove = false;
    cat->transform().SetPosition({0, 3, 0});
    Wait(0.5f);
    EXPECT_EQ(Order("stool"), 100);
    gm()->_playerCanMove = true;
    Wait(0.25f);
    EXPECT_EQ(Order("stool"), 150);

    // Without that flag it swaps whatever the player's state.
    Open(SwapRoom(false));
    gm()->_playerCanMove = false;
    Obj("cat2")->transform().SetPosition({0, 3, 0});
    Wait(0.5f);
    EXPECT_EQ(Order("stool"), 150);
    gm()->_playerCanMove = true;
}

TEST_F(DepthTest, FixedOrdersAndSortingLayersByName) {
    SortingLayers::Set({"background", "Default", "scene", "foreground"});
    Open(R"(
objects:
  - name: sign
    active: false
    components:
      - SpriteRenderer: { sortingOrder: 3, sortingLayerName: scene }
      - OnEn_ChangeLayer: { _OnEnLayer: 20, _OnDisChangeLayer: true, _OnDisLayer: -4 }
      - OnEn_ChangeSortingLayer: {}
    children:
      - { name: board, active: false, components: [ { SpriteRenderer: { sortingLayerName: foreground } } ] }
  - name: moon
    active: false
    components:
      - OnEn_ChangeSortingLayer: { _gameObject: sign, _sortingLayer: foreground }
)");
    SetShown("sign", true);
    EXPECT_EQ(Order("sign"), 20);
    EXPECT_EQ(Order("sign/board"), 20);
    EXPECT_EQ(Sprite("sign")->sortingLayerName, "default");
    EXPECT_EQ(Sprite("sign/board")->sortingLayerIndex(), SortingLayers::IndexOf("Default"));
    SetShown("moon", true);
    EXPECT_EQ(Sprite("sign/board")->sortingLayerName, "foreground");
    SetShown("sign", false);
    EXPECT_EQ(Order("sign/board"), -4);
    SortingLayers::Reload();  // this folder's own settings again
}

}  // namespace
