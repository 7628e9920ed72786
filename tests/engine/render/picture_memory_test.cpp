// What pictures cost across scene changes: a load takes a picture still
// waiting in the prefetch queue at once, and a scene change releases cached
// assets and prefetches that nothing uses.
#include "render_fixture.h"

#include <chrono>
#include <thread>

#include "engine/objects/resources.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"

using namespace eng;
using render_test::Near;

namespace {

const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 40 20">
  <rect x="0" y="0" width="40" height="20" fill="#ff8000"/>
</svg>)";

std::string SceneWith(const std::string& picture) {
    return "objects:\n  - name: thing\n    components:\n      - SpriteRenderer: { sprite: " + picture + " }\n";
}

class PictureMemory : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        for (const char* n : {"a", "b", "c"}) assets.Write(std::string("art/") + n + ".svg", kSvg);
        Resources::ClearCache();
        AddScene("roomA", SceneWith("art/a.svg"));
        AddScene("roomB", SceneWith("art/b.svg"));
        AddScene("roomC", SceneWith("art/c.svg"));
        AddScene("empty", "objects: []\n");
    }
    void TearDown() override {
        HoldPrefetchWorkers(false);
        RenderTest::TearDown();
    }
    static bool Cached(const std::string& path) {
        size_t before = Resources::CachedCount();
        auto a = Resources::Load<Sprite>(path);
        bool was = Resources::CachedCount() == before;
        return was && a;
    }
};

TEST_F(PictureMemory, ALoadDecodesAPictureStillQueuedForPrefetch) {
    HoldPrefetchWorkers(true);  // no worker will ever start it
    Scenes::Prefetch("roomA");
    EXPECT_EQ(PrefetchedPictureCount(), 1u);
    ASSERT_TRUE(Scenes::LoadNow("roomA"));  // would wait for ever for a worker
    auto* r = GameObject::Find("thing")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(r && r->sprite && r->sprite->texture);
    EXPECT_GT(r->sprite->texture->image().width, 0);
    EXPECT_EQ(PrefetchedPictureCount(), 0u);
}

TEST_F(PictureMemory, ASceneChangeReleasesAssetsNothingHolds) {
    ASSERT_TRUE(Scenes::LoadNow("roomA"));
    std::weak_ptr<Sprite> a = GameObject::Find("thing")->GetComponent<SpriteRenderer>()->sprite.value();
    std::weak_ptr<Texture> aTexture = a.lock()->texture;
    // Loaded by code and kept: survives the change.
    std::shared_ptr<Sprite> kept = Resources::Load<Sprite>("art/c.svg");
    ASSERT_TRUE(Scenes::LoadNow("roomB"));
    EXPECT_TRUE(a.expired());
    EXPECT_TRUE(aTexture.expired());
    EXPECT_TRUE(Cached("art/c.svg"));
    EXPECT_TRUE(Cached("art/b.svg"));  // the loaded scene holds it
    // Persistent objects keep theirs across changes.
    auto* keeper = GameObject::Create("keeper");
    keeper->AddComponent<SpriteRenderer>()->sprite = Resources::Load<Sprite>("art/a.svg");
    DontDestroyOnLoad(keeper);
    std::weak_ptr<Sprite> held = keeper->GetComponent<SpriteRenderer>()->sprite.value();
    ASSERT_TRUE(Scenes::LoadNow("empty"));
    EXPECT_FALSE(held.expired());
    // An additive load is no change of scene: nothing is released.
    std::weak_ptr<Sprite> b = Resources::Load<Sprite>("art/b.svg");
    ASSERT_TRUE(Scenes::LoadNow("roomC", LoadMode::Additive));
    EXPECT_FALSE(b.expired());
}

TEST_F(PictureMemory, PrefetchesNoLoadTookAreReleasedAfterTheNextChange) {
    HoldPrefetchWorkers(true);  // deterministic: the jobs stay where they are
    ASSERT_TRUE(Scenes::LoadNow("empty"));
    Scenes::Prefetch("roomB");  // for the next scene; it goes elsewhere
    ASSERT_TRUE(Scenes::LoadNow("roomC"));
    EXPECT_EQ(PrefetchedPictureCount(), 1u) << "kept across the change it was asked for";
    Scenes::Prefetch("roomA");  // asked for in roomC, and taken by the next load
    ASSERT_TRUE(Scenes::LoadNow("roomA"));
    EXPECT_EQ(PrefetchedPictureCount(), 0u);
}

// The loading scene asks for the next room's pictures "for the next
// scene": their textures are made between frames as they are decoded, so
// the room's first frame has none to make. A prefetch for later (the title
// decoding the first room) keeps its pixels off the device.
TEST_F(PictureMemory, PicturesForTheNextSceneAreOnTheDeviceBeforeItsFirstFrame) {
    DontDestroyOnLoad(cameraObject);  // the rooms have none
    Scenes::Prefetch("roomA", PrefetchFor::NextScene);
    Scenes::Prefetch("roomB");
    // The workers decode in the background; frames run until they are done.
    for (int i = 0; i < 500 && PrefetchedTexturesReady() < 1; ++i) {
        Frames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    Frames(2);
    EXPECT_EQ(PrefetchedTexturesReady(), 1u);
    EXPECT_EQ(PrefetchedPictureCount(), 2u);

    ASSERT_TRUE(Scenes::LoadNow("roomA"));
    std::shared_ptr<Texture> a = GameObject::Find("thing")->GetComponent<SpriteRenderer>()->sprite->texture;
    EXPECT_TRUE(a->image().empty()) << "already on the device, its pixels freed";
    EXPECT_EQ(PrefetchedPictureCount(), 1u);
    EXPECT_TRUE(Near(At({0, 0}), {1, 0.5f, 0, 1}, 0.04f));

    // A new renderer (the old one took the texture with it) reads the file again.
    auto& dev = render::Dev();
    SDL_DestroyRenderer(dev.renderer);
    dev.renderer = SDL_CreateRenderer(dev.window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(dev.renderer);
    ++dev.generation;
    EXPECT_TRUE(Near(At({0, 0}), {1, 0.5f, 0, 1}, 0.04f));

    ASSERT_TRUE(Scenes::LoadNow("roomB"));
    std::shared_ptr<Texture> b = GameObject::Find("thing")->GetComponent<SpriteRenderer>()->sprite->texture;
    EXPECT_FALSE(b->image().empty()) << "decoded for later: on the device at its first draw";
    EXPECT_TRUE(Near(At({0, 0}), {1, 0.5f, 0, 1}, 0.04f));
    EXPECT_TRUE(b->image().empty());
}

}  // namespace
