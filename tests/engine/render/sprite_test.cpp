// Sprites from files and scene files: SVG, PNG, authored fields, and what
// a missing or broken image does.
#include <SDL2/SDL_image.h>

#include "render_fixture.h"

#include "engine/objects/resources.h"

using namespace eng;
using render_test::Near;

namespace {

// A 200 x 100 drawing: left half orange, right half teal.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#ff8000"/>
  <rect x="100" y="0" width="100" height="100" fill="#008080"/>
</svg>)";

class SpriteFiles : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        assets.Write("art/halves.svg", kSvg);
        Resources::ClearCache();
    }
};

TEST_F(SpriteFiles, SceneFileSetsTheRendererAndTheSvgDrawsAtItsSize) {
    assets.Write("settings/sorting_layers.yaml", "layers: [Default, scene]\n");
    AddScene("s", R"(objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }
  - name: halves
    components:
      - SpriteRenderer: { sprite: art/halves.svg, sortingLayerName: scene, sortingOrder: 3, color: [1, 1, 1, 0.5], flipY: true }
)");
    ASSERT_TRUE(Scenes::LoadNow("s"));
    auto* r = GameObject::Find("halves")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite && r->sprite->texture);
    EXPECT_EQ(r->sortingLayerName, "scene");
    EXPECT_EQ(r->sortingLayerIndex(), 1);
    EXPECT_EQ(r->sortingOrder, 3);
    EXPECT_EQ(r->color, (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(r->flipY);
    // 100 authored pixels a unit, whatever scale it was rasterised at.
    EXPECT_NEAR(r->sprite->size().x, 2, 1e-4);
    EXPECT_NEAR(r->sprite->size().y, 1, 1e-4);
    EXPECT_NEAR(r->bounds().width, 2, 1e-4);
    r->color = {1, 1, 1, 1};
    camera = Camera::main();
    EXPECT_TRUE(Near(At({-0.5f, 0}), {1, 0.5f, 0, 1}, 0.04f));
    EXPECT_TRUE(Near(At({0.5f, 0}), {0, 0.5f, 0.5f, 1}, 0.04f));
    EXPECT_TRUE(Near(At({1.5f, 0}), {0, 0, 0, 1}));
}

TEST_F(SpriteFiles, SvgIsRasterisedForTheZoomAndKeepsItsWorldSize) {
    // Zoomed in to 2.5 units of half height, 720 pixels show 500 authored
    // ones: the drawing is rasterised at 1.44 times its size.
    camera->orthographicSize = 2.5f;
    EXPECT_FLOAT_EQ(SvgRasterScale(), 1.44f);
    auto sprite = Resources::Load<Sprite>("art/halves.svg");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_EQ(sprite->texture->width(), 288);
    EXPECT_EQ(sprite->texture->height(), 144);
    EXPECT_NEAR(sprite->size().x, 2, 1e-4);
    EXPECT_NEAR(sprite->size().y, 1, 1e-4);
    camera->orthographicSize = 5;  // the usual zoom: 72 screen pixels a unit
    EXPECT_FLOAT_EQ(SvgRasterScale(), 0.72f);
}

TEST_F(SpriteFiles, SvgSizeComesFromItsSizeOrItsViewBox) {
    struct Case {
        const char* head;
        int width, height;  // at the usual zoom, 0.72
    };
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">)", 144, 72},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="200px" height='100px'>)", 144, 72},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">)", 144, 72},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" viewBox="0,0,200,100">)", 144, 72},
    };
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.head);
        std::string name = "art/case" + std::to_string(i++) + ".svg";
        assets.Write(name, std::string(c.head) + R"(<rect x="0" y="0" width="200" height="100" fill="#ff8000"/></svg>)");
        auto sprite = Resources::Load<Sprite>(name);
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_EQ(sprite->texture->width(), c.width);
        EXPECT_EQ(sprite->texture->height(), c.height);
        EXPECT_NEAR(sprite->size().x, 2, 1e-4);
    }
}

TEST_F(SpriteFiles, PrefetchedScenePicturesMatchOnesDecodedOnTheSpot) {
    AddScene("room", "objects:\n  - name: halves\n    components:\n      - SpriteRenderer: { sprite: art/halves.svg }\n");
    auto direct = Resources::Load<Sprite>("art/halves.svg");
    ASSERT_TRUE(direct);
    Resources::ClearCache();
    Scenes::Prefetch("room");
    Scenes::Prefetch("nowhere");  // not in the catalogue: nothing happens
    ASSERT_TRUE(Scenes::LoadNow("room"));
    auto* r = GameObject::Find("halves")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite && r->sprite->texture);
    EXPECT_EQ(r->sprite->texture->image().pixels, direct->texture->image().pixels);
    EXPECT_FLOAT_EQ(r->sprite->texture->rasterScale(), direct->texture->rasterScale());
}

// The prefetch workers decode their first pictures at the same time: the
// picture readers were set up before, on the main thread, so no worker
// races another for that.
TEST_F(SpriteFiles, PictureReadersAreReadyBeforeThePrefetchWorkersStart) {
    std::string scene = "objects:\n";
    for (int i = 0; i < 6; ++i) {
        Image img(40 + i, 30);
        for (int y = 0; y < 30; ++y)
            for (int x = 0; x < 40 + i; ++x) img.SetPixel(x, y, {1, 0.5f, 0, 1});
        assets.Write("art/tile" + std::to_string(i) + ".png", img.EncodePNG());
        scene += "  - name: tile" + std::to_string(i) + "\n    components:\n      - SpriteRenderer: { sprite: art/tile" +
                 std::to_string(i) + ".png }\n";
    }
    AddScene("gallery", scene);
    Scenes::Prefetch("gallery");
    constexpr int kReaders = IMG_INIT_PNG | IMG_INIT_JPG;
    EXPECT_EQ(IMG_Init(0) & kReaders, kReaders);
    ASSERT_TRUE(Scenes::LoadNow("gallery"));
    for (int i = 0; i < 6; ++i) {
        auto* r = GameObject::Find("tile" + std::to_string(i))->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(r && r->sprite && r->sprite->texture);
        EXPECT_EQ(r->sprite->texture->width(), 40 + i);
    }
}

TEST_F(SpriteFiles, PngLoadsThroughResources) {
    Image img(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) img.SetPixel(x, y, {0, 1, 0, 1});
    assets.Write("art/green.png", img.EncodePNG());
    auto sprite = Resources::Load<Sprite>("art/green");  // extension optional
    ASSERT_TRUE(sprite);
    EXPECT_NEAR(sprite->size().x, 0.5f, 1e-4);
    auto* go = GameObject::Create("green");
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    EXPECT_TRUE(Near(At({0, 0}), {0, 1, 0, 1}));
}

TEST_F(SpriteFiles, MissingOrBrokenImageLogsItsPathAndDrawsNothing) {
    assets.Write("art/broken.png", "this is not a png");
    for (const char* path : {"art/nothing-here.png", "art/broken.png"}) {
        testing_support::LogCapture log;
        Resources::ClearCache();
        AddScene("bad", std::string(R"(objects:
  - name: thing
    components:
      - SpriteRenderer: { sprite: )") + path + " }\n");
        ASSERT_TRUE(Scenes::LoadNow("bad")) << path;
        EXPECT_TRUE(log.Contains(path)) << path;
        auto* cam = GameObject::Create("Main Camera");
        cam->transform().SetPosition({0, 0, -10});
        camera = cam->AddComponent<Camera>();
        camera->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
        auto* r = GameObject::Find("thing")->GetComponent<SpriteRenderer>();
        ASSERT_TRUE(r);
        EXPECT_FALSE(r->sprite);
        EXPECT_TRUE(Near(At({0, 0}), camera->backgroundColor)) << path;
        Frames(2);  // and frames go on
    }
}

}  // namespace
