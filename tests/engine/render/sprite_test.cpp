// Sprites from files and scene files: SVG, PNG, authored fields, and what
// a missing or broken image does.
#include <SDL2/SDL_image.h>

#include "render_fixture.h"

#include "engine/objects/resources.h"
#include "engine/render/device.h"

using namespace eng;
using render_test::Near;

namespace {

// A 200 x 100 drawing: left half orange, right half teal.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" viewBox="0 0 200 100">
  <rect x="0" y="0" width="100" height="100" fill="#ff8000"/>
  <rect x="100" y="0" width="100" height="100" fill="#008080"/>
</svg>)";

// A scene's camera over a black background, the objects to follow.
const std::string kCamera = R"(objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }
)";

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
    AddScene("s", kCamera + R"(  - name: halves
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

// A window made larger (fullscreen on a phone-shaped display) gets its
// pictures rasterised again at the new scale, once the size has held for a
// frame; their size in the world and their colours stay.
TEST_F(SpriteFiles, SvgFollowsANewScreenSize) {
    auto sprite = Resources::Load<Sprite>("art/halves.svg");
    ASSERT_TRUE(sprite && sprite->texture);
    auto* r = GameObject::Create("halves")->AddComponent<SpriteRenderer>();
    r->sprite = sprite;
    Frames(1);
    EXPECT_EQ(sprite->texture->width(), 144);  // 0.72 at 1280 x 720

    Screen::SetResolution(2340, 1080, false);
    Frames(1);
    EXPECT_EQ(sprite->texture->width(), 144) << "not while the size may still change";
    Frames(1);
    EXPECT_FLOAT_EQ(sprite->texture->rasterScale(), 1.08f);
    EXPECT_NEAR(sprite->texture->width(), 216, 1);  // the rasteriser rounds up
    EXPECT_NEAR(sprite->texture->height(), 108, 1);
    EXPECT_EQ(sprite->rect.width, sprite->texture->width());
    EXPECT_NEAR(sprite->size().x, 2, 0.01);
    EXPECT_NEAR(sprite->size().y, 1, 0.01);
    EXPECT_TRUE(Near(At({-0.5f, 0}), {1, 0.5f, 0, 1}, 0.04f));
    EXPECT_TRUE(Near(At({0.5f, 0}), {0, 0.5f, 0.5f, 1}, 0.04f));
    EXPECT_TRUE(Near(At({1.5f, 0}), {0, 0, 0, 1}));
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
        assets.Write(name,
                     std::string(c.head) + R"(<rect x="0" y="0" width="200" height="100" fill="#ff8000"/></svg>)");
        auto sprite = Resources::Load<Sprite>(name);
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_EQ(sprite->texture->width(), c.width);
        EXPECT_EQ(sprite->texture->height(), c.height);
        EXPECT_NEAR(sprite->size().x, 2, 1e-4);
    }
}

TEST_F(SpriteFiles, PrefetchedScenePicturesMatchOnesDecodedOnTheSpot) {
    AddScene("room",
             "objects:\n  - name: halves\n    components:\n      - SpriteRenderer: { sprite: art/halves.svg }\n");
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

// A room whose camera is not today's (another size in its file, or one the
// game's rule gives it) gets its pictures, prefetched or loaded as it is
// built, rasterised for its own camera: drawn unscaled from its first frame.
TEST_F(SpriteFiles, ScenePicturesAreMadeForTheScenesOwnCamera) {
    struct Case {
        const char* camera;  // the new scene's camera object, "" for none
        bool rule;           // a rule that doubles the file's size of "Main Camera"
        float scale;         // on 720 screen rows
    };
    const Case cases[] = {
        {"  - name: Shooter Camera\n    tag: MainCamera\n    components:\n      - Camera: { orthographicSize: 7.2 }\n",
         false, 0.5f},
        {"  - name: Main Camera\n    tag: MainCamera\n    components:\n      - Camera: { orthographicSize: 2.5 }\n",
         true, 0.72f},
        {"  - name: Shooter Camera\n    tag: MainCamera\n    components:\n      - Camera: { orthographicSize: 7.2 }\n",
         true, 0.5f},  // the rule leaves other cameras alone
        {"  - name: Main Camera\n    tag: MainCamera\n    components:\n      - Camera: {}\n", false, 0.72f},
        {"", false, 0.72f},  // no camera of its own: today's
    };
    AddScene("here", kCamera);
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camera);
        for (bool prefetched : {false, true}) {
            SCOPED_TRACE(prefetched);
            Resources::ClearCache();
            ASSERT_TRUE(Scenes::LoadNow("here")) << "today's camera, 5 units";
            if (c.rule)
                Scenes::SetCameraSizeRule([](const std::string&, const std::string& camera, float size) {
                    return camera == "Main Camera" ? 2 * size : size;
                });
            const std::string name = "room" + std::to_string(i++);
            AddScene(name,
                     std::string("objects:\n") + c.camera +
                         "  - name: halves\n    components:\n      - SpriteRenderer: { sprite: art/halves.svg }\n");
            if (prefetched) Scenes::Prefetch(name, PrefetchFor::NextScene);
            ASSERT_TRUE(Scenes::LoadNow(name));
            Scenes::SetCameraSizeRule({});
            EXPECT_FALSE(Scenes::PreparedCameraSize()) << "only while it is prepared";
            auto* r = GameObject::Find("halves")->GetComponent<SpriteRenderer>();
            ASSERT_TRUE(r && r->sprite && r->sprite->texture);
            EXPECT_NEAR(r->sprite->texture->rasterScale(), c.scale, 1e-4);
            EXPECT_NEAR(r->sprite->size().x, 2, 0.01) << "its size in the world stays";
        }
    }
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
        scene += "  - name: tile" + std::to_string(i) +
                 "\n    components:\n      - SpriteRenderer: { sprite: art/tile" + std::to_string(i) + ".png }\n";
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

// A picture read from a file is held once, by the device, after its first
// draw; a new renderer reads the file again. Pixels made in memory (text)
// have no file to come from, so they stay.
TEST_F(SpriteFiles, PictureFilesKeepNoPixelsOnceDrawnAndAreReadAgainForANewRenderer) {
    Image img(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) img.SetPixel(x, y, {0, 1, 0, 1});
    assets.Write("art/green.png", img.EncodePNG());
    struct Case {
        const char* file;
        float x;  // where it stands; apart, so one does not cover the other
        Vec2 at;  // a point of it, and its colour there
        Color want;
    };
    for (const Case& c :
         {Case{"art/green.png", -3, {-3, 0}, {0, 1, 0, 1}}, Case{"art/halves.svg", 2, {2.5f, 0}, {0, 0.5f, 0.5f, 1}}}) {
        SCOPED_TRACE(c.file);
        auto sprite = Resources::Load<Sprite>(c.file);
        ASSERT_TRUE(sprite && sprite->texture);
        const int width = sprite->texture->width();
        EXPECT_FALSE(sprite->texture->image().empty()) << "not drawn yet";
        auto* go = GameObject::Create(c.file);
        go->transform().SetPosition({c.x, 0, 0});
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        EXPECT_TRUE(Near(At(c.at), c.want, 0.04f));
        EXPECT_TRUE(sprite->texture->image().empty());
        EXPECT_EQ(sprite->texture->width(), width);

        auto& dev = render::Dev();
        SDL_DestroyRenderer(dev.renderer);
        dev.renderer = SDL_CreateRenderer(dev.window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(dev.renderer);
        ++dev.generation;
        SDL_SetRenderDrawBlendMode(dev.renderer, SDL_BLENDMODE_BLEND);
        EXPECT_TRUE(Near(At(c.at), c.want, 0.04f));
        EXPECT_TRUE(sprite->texture->image().empty());
    }
    auto* made = AddSprite("made", {1, 0, 0, 1}, {3, 0, 0});
    EXPECT_TRUE(Near(At({3, 0}), {1, 0, 0, 1}));
    EXPECT_FALSE(made->sprite->texture->image().empty());
}

TEST_F(SpriteFiles, MissingOrBrokenImageLogsItsPathAndDrawsNothing) {
    assets.Write("art/broken.png", "this is not a png");
    for (const char* path : {"art/nothing-here.png", "art/broken.png"}) {
        testing_support::LogCapture log;
        Resources::ClearCache();
        AddScene("bad", std::string(R"(objects:
  - name: thing
    components:
      - SpriteRenderer: { sprite: )") +
                            path + " }\n");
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

// The header of a PNG stating a size, with a correct checksum, and no
// pixels: what a decoder would allocate for is all it takes to refuse it.
std::string PngHeader(uint32_t w, uint32_t h) {
    auto be = [](uint32_t v) { return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; };
    std::string chunk = "IHDR" + be(w) + be(h) + std::string("\x08\x06\x00\x00\x00", 5);
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char c : chunk) {
        crc ^= c;
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return "\x89PNG\r\n\x1a\n" + be(13) + chunk + be(~crc);
}

// A JPEG start, one comment segment, and a frame header stating the size.
std::string JpegHeader(uint16_t w, uint16_t h) {
    std::string b = "\xFF\xD8\xFF\xFE";
    b += std::string("\x00\x04hi", 4);
    b += std::string("\xFF\xC0\x00\x11\x08", 5);
    b += {char(h >> 8), char(h), char(w >> 8), char(w)};
    return b + std::string(12, '\0');
}

TEST_F(SpriteFiles, HugePicturesAreRefusedBeforeTheyAreDecoded) {
    struct Case {
        std::string file, bytes, says;
    };
    const Case cases[] = {
        {"art/huge.png", PngHeader(100000, 100000), "100000 x 100000 pixels, more than 8192 a side"},
        {"art/tall.png", PngHeader(1, 8193), "1 x 8193 pixels"},
        {"art/huge.jpg", JpegHeader(65000, 60000), "65000 x 60000 pixels"},
        {"art/huge.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="1000000" height="1000000"><rect width="10" height="10"/></svg>)",
         "1000000 x 1000000 pixels"},
        {"art/wide.svg",
         R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 9000 10"><rect width="10" height="10"/></svg>)",
         "9000 x 10 pixels"},
        {"art/endless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e300" height="1"></svg>)",
         "more than 8192"},
        {"art/unsized.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="10" height="10"/></svg>)",
         "does not state its size"},
        {"art/bitmap.png", "BM" + std::string(60, '\x7f'), "not a PNG or JPEG picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        assets.Write(c.file, c.bytes);
        testing_support::LogCapture log;
        EXPECT_FALSE(Resources::Load<Sprite>(c.file));
        EXPECT_TRUE(log.Contains("'" + c.file + "' failed to load: "))
            << (log.entries.empty() ? "" : log.entries.back().message);
        EXPECT_TRUE(log.Contains(c.says)) << (log.entries.empty() ? "" : log.entries.back().message);
    }
    // Prefetched in the background, they are refused the same way.
    Resources::ClearCache();
    for (const Case& c : cases) Resources::Prefetch(c.file);
    for (const Case& c : cases) EXPECT_FALSE(Resources::Load<Sprite>(c.file)) << c.file;
}

}  // namespace

namespace {

// A sliced sprite made three times as tall keeps its edge band as drawn:
// only the middle stretches.
TEST_F(SpriteFiles, ASlicedSpriteStretchesItsMiddleAndKeepsItsBorder) {
    assets.Write("art/framed.svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">
  <rect x="0" y="0" width="100" height="100" fill="#ff0000"/>
  <rect x="10" y="10" width="80" height="80" fill="#00ff00"/>
</svg>)");
    AddScene("s", kCamera + R"(  - name: framed
    components:
      - SpriteRenderer: { sprite: art/framed.svg, drawMode: Sliced, size: [1, 3], border: 10 }
)");
    ASSERT_TRUE(Scenes::LoadNow("s"));
    auto* r = GameObject::Find("framed")->GetComponent<SpriteRenderer>();
    EXPECT_NEAR(r->bounds().height, 3, 1e-4);
    camera = Camera::main();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    EXPECT_TRUE(Near(At({0, 1.46f}), red, 0.04f)) << "the top band";
    EXPECT_TRUE(Near(At({0, 1.3f}), green, 0.04f)) << "a stretched band would reach here";
    EXPECT_TRUE(Near(At({0, 0}), green, 0.04f));
    EXPECT_TRUE(Near(At({0.46f, 0}), red, 0.04f)) << "the side band, stretched along";
    EXPECT_TRUE(Near(At({0, -1.46f}), red, 0.04f));
    EXPECT_TRUE(Near(At({0, 1.6f}), {0, 0, 0, 1}));
    // Turned to face the other way (a bubble flipped), the same.
    r->gameObject()->transform().SetLocalScale({-1, 1, 1});
    EXPECT_TRUE(Near(At({0, 1.46f}), red, 0.04f));
    EXPECT_TRUE(Near(At({0, 1.3f}), green, 0.04f));
    EXPECT_TRUE(Near(At({-0.46f, 0}), red, 0.04f));
    EXPECT_TRUE(Near(At({0.3f, -1.3f}), green, 0.04f));
    r->drawMode = SpriteDrawMode::Simple;  // its own size again
    EXPECT_NEAR(r->bounds().height, 1, 1e-4);
}

}  // namespace
