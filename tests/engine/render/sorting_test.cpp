// Which of two overlapping sprites is seen: sorting layer, then order in
// layer, then depth, read back from the offscreen frame.
#include "render_fixture.h"

using namespace eng;
using render_test::Near;

using render_test::RenderTest;
using testing_support::EngineTest;

namespace {

// One row of the table: how each sprite is sorted, and which must show where they overlap. The
// text in what is printed when a check fails.
struct Case {
    const char* what;
    const char* redLayer;
    int redOrder;
    float redZ;
    const char* blueLayer;
    int blueOrder;
    float blueZ;
    bool redOnTop;
};

class SortingTest : public render_test::RenderTest, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        // The list runs from back to front: the cases expect scene to cover Default, and Default
        // to cover background.
        assets.Write("settings/sorting_layers.yaml", "layers: [background, Default, scene, front]\n");
        RenderTest::SetUp();
    }
};

TEST_P(SortingTest, TheRightSpriteIsInFront) {
    const Case& c = GetParam();
    // Created blue first, so tree order alone would put red in front.
    auto* blue = AddSprite("blue", {0, 0, 1, 1}, {0.3f, 0, c.blueZ});
    // Blue sits 0.3 to the right of red, so x = 0.15 lies on both sprites, -0.4 on red alone and
    // 0.7 on blue alone.
    auto* red = AddSprite("red", {1, 0, 0, 1}, {0, 0, c.redZ});
    red->sortingLayerName = c.redLayer, red->sortingOrder = c.redOrder;
    blue->sortingLayerName = c.blueLayer, blue->sortingOrder = c.blueOrder;
    Color want = c.redOnTop ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1};
    EXPECT_TRUE(Near(At({0.15f, 0}), want)) << c.what;
    // Where only one of them lies, it shows whatever the order.
    EXPECT_TRUE(Near(At({-0.4f, 0}), {1, 0, 0, 1})) << c.what;
    EXPECT_TRUE(Near(At({0.7f, 0}), {0, 0, 1, 1})) << c.what;
}

// Several rows set a weaker key against a stronger one. In the first, red's order -5 beats 100
// because its layer is later; in the second, red has the higher order and the nearer z and still
// loses on layer. Smaller z is nearer: -1 beats 0, and 1 beats 2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingTest,
    ::testing::Values(Case{"later layer wins over order", "scene", -5, 0, "Default", 100, 0, true},
                      Case{"earlier layer loses", "background", 50, -5, "Default", 0, 0, false},
                      Case{"same layer: higher order wins", "Default", 2, 0, "Default", 1, 0, true},
                      Case{"same layer: lower order loses", "scene", 0, -5, "scene", 1, 0, false},
                      Case{"same order: nearer wins", "Default", 0, -1, "Default", 0, 0, true},
                      Case{"same order: farther loses", "Default", 0, 2, "Default", 0, 1, false},
                      Case{"same everything: later in the tree wins", "Default", 0, 0, "Default", 0, 0, true},
                      Case{"layer name ignores case", "default", 1, 0, "Default", 0, 0, true}));

TEST_F(RenderTest, UnknownLayerLogsOnceAndDrawsOnDefault) {
    testing_support::LogCapture log;
    // Red is created first, so tree order alone would put blue in front; only red's order of 1 can
    // bring it forward.
    auto* red = AddSprite("red", {1, 0, 0, 1}, {0, 0, 0});
    auto* blue = AddSprite("blue", {0, 0, 1, 1}, {0, 0, 0});
    red->sortingLayerName = "nowhere";
    red->sortingOrder = 1;  // on Default with order 1: in front of blue
    EXPECT_TRUE(Near(At({0, 0}), {1, 0, 0, 1}));
    // A second read gives the warning a chance to repeat; the count below must still be 1.
    At({0, 0});
    int warnings = 0;
    for (auto& e : log.entries) warnings += e.message.find("'nowhere'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    // Blue keeps the layer it was created with, so equal indices show that the unknown name fell
    // back to that same layer.
    EXPECT_EQ(blue->sortingLayerIndex(), red->sortingLayerIndex());
}

TEST_F(RenderTest, TintAlphaDisabledAndInactiveSprites) {
    auto* back = AddSprite("back", {1, 0, 0, 1}, {0, 0, 0}, 3);
    auto* front = AddSprite("front", {1, 1, 1, 1}, {0, 0, 0});
    front->sortingOrder = 1;
    front->color = {0, 0, 1, 0.5f};  // white tinted blue, half see-through
    // Half of blue over half of the red behind gives (0.5, 0, 0.5); the wider tolerance leaves
    // room for rounding in the blend.
    EXPECT_TRUE(Near(At({0, 0}), {0.5f, 0, 0.5f, 1}, 0.04f));
    front->SetEnabled(false);
    EXPECT_TRUE(Near(At({0, 0}), {1, 0, 0, 1}));
    // This switches off the whole object, where the step before disabled only the renderer; with
    // both gone, the background shows.
    back->gameObject()->SetActive(false);
    EXPECT_TRUE(Near(At({0, 0}), camera->backgroundColor));
}

TEST_F(RenderTest, OneSpriteTintedTwoWaysInOneFrame) {
    // Tints belong to each draw, not to the shared texture.
    auto* a = AddSprite("a", {1, 1, 1, 1}, {-1, 0, 0});
    auto* b = AddSprite("b", {1, 1, 1, 1}, {1, 0, 0});
    // From here both renderers share one texture, so a tint stored on it would leak from one to
    // the other.
    b->sprite = a->sprite;
    a->color = {1, 0, 0, 1};
    b->color = {0, 1, 0, 0.5f};
    EXPECT_TRUE(Near(At({-1, 0}), {1, 0, 0, 1}));
    EXPECT_TRUE(Near(At({1, 0}), {0, 0.5f, 0, 1}, 0.04f));
}

TEST_F(RenderTest, RotationFlipAndNegativeScale) {
    // Left half red, right half green.
    Image img(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.SetPixel(x, y, x < 4 ? Color{1, 0, 0, 1} : Color{0, 1, 0, 1});
    auto* go = GameObject::Create("halves");
    auto* r = go->AddComponent<SpriteRenderer>();
    // 8 pixels at 4 a unit, with a centred pivot, span x from -1 to 1, so -0.5 is the middle of
    // the left half.
    r->sprite = Sprite::Create(std::make_shared<Texture>(img), Rect(0, 0, 8, 8), {0.5f, 0.5f}, 4);  // 2 units
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_TRUE(Near(At({-0.5f, 0}), red));
    r->flipX = true;
    EXPECT_TRUE(Near(At({-0.5f, 0}), green));
    // Undone before the negative scale is tried, since two mirrorings would cancel out and show
    // red again.
    r->flipX = false;
    go->transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(At({-0.5f, 0}), green));
    go->transform().SetLocalScale({1, 1, 1});
    go->transform().SetEulerAngles({0, 0, 90});  // the left half now points down
    // A quarter turn counter-clockwise takes (x, y) to (-y, x), so the red point (-0.5, 0) lands
    // on (0, -0.5).
    EXPECT_TRUE(Near(At({0, -0.5f}), red));
    EXPECT_TRUE(Near(At({0, 0.5f}), green));
}

}  // namespace
