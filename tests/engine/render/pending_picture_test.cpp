// Pictures decoded for their first draw: a load with decoding in the
// background makes the texture at its size without waiting for its pixels,
// and the first draw shows the picture (whether a worker got to it first or
// not); a file a decode would refuse is still refused by the load.
#include <gtest/gtest.h>

#include "engine/objects/resources.h"
#include "engine/platform/workers.h"
#include "engine/render/texture.h"
#include "render_fixture.h"

using namespace eng;

namespace {

class PendingPictures : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Resources::ClearCache();
        Resources::decodeInBackground = true;
    }
    void TearDown() override {
        Resources::decodeInBackground = false;
        Resources::ClearCache();
        RenderTest::TearDown();
    }
};

TEST_F(PendingPictures, TheFirstDrawShowsAPictureTheLoadDidNotWaitFor) {
    for (bool held : {true, false}) {
        SCOPED_TRACE(held ? "no worker began it" : "a worker may have");
        Resources::ClearCache();
        HoldPrefetchWorkers(held);
        const std::string file = held ? "art/green_held.svg" : "art/green.svg";
        assets.Write(file, R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                           R"(<rect width="100" height="50" fill="#00ff00"/></svg>)");
        auto sprite = Resources::Load<Sprite>(file);
        ASSERT_TRUE(sprite && sprite->texture);
        EXPECT_TRUE(sprite->texture->image().empty()) << "not decoded by the load";
        EXPECT_EQ(sprite->texture->width(), static_cast<int>(std::lround(100 * sprite->texture->rasterScale())));
        auto* go = GameObject::Create(file);
        go->AddComponent<SpriteRenderer>()->sprite = sprite;
        EXPECT_TRUE(render_test::Near(At({0, 0}), {0, 1, 0, 1}));
        EXPECT_TRUE(sprite->texture->opaque());
        Destroy(go);
        Frames(1);
    }
    HoldPrefetchWorkers(false);
}

// As in the browser, with no worker threads: nothing tries to start one,
// the frames decode what was prefetched (a picture at a time) and the
// first draw decodes a picture the load left for it.
TEST_F(PendingPictures, WithoutWorkerThreadsTheMainThreadDecodesThem) {
    Workers::SetAvailable(false);
    const char* svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50">)"
                      R"(<rect width="100" height="50" fill="#0000ff"/></svg>)";
    assets.Write("art/ahead.svg", svg);
    assets.Write("art/later.svg", svg);
    Resources::Prefetch("art/ahead.svg", PrefetchFor::NextScene);
    Frames(2);
    EXPECT_EQ(PrefetchedTexturesReady(), 1u) << "made ready between frames";
    EXPECT_TRUE(Resources::Load<Texture>("art/ahead.svg"));
    EXPECT_EQ(PrefetchedPictureCount(), 0u) << "the load took it";
    auto sprite = Resources::Load<Sprite>("art/later.svg");
    ASSERT_TRUE(sprite && sprite->texture);
    EXPECT_TRUE(sprite->texture->image().empty()) << "not decoded by the load";
    auto* go = GameObject::Create("later");
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    EXPECT_TRUE(render_test::Near(At({0, 0}), {0, 0, 1, 1}));
    Destroy(go);
    Workers::SetAvailable(true);
}

// The size foreseen at the load is the one the decode makes, at the
// zooms of the screen shapes the game runs at (odd sides and ratios too).
TEST_F(PendingPictures, TheLoadForeseesTheDecodedSize) {
    const char* sizes[] = {R"(width="2400" height="1400")", R"(width="333" height="77")", R"(viewBox="0 0 101 59")"};
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{1024, 768}, std::pair{2560, 1080}}) {
        Screen::SetResolution(w, h, false);
        Frames(2);
        for (const char* size : sizes) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + size);
            Resources::ClearCache();
            assets.Write("art/odd.svg", std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" )") + size +
                                            R"(><circle cx="30" cy="30" r="20" fill="#ff0000"/></svg>)");
            auto pending = Resources::Load<Texture>("art/odd.svg");
            ASSERT_TRUE(pending);
            const int foreseenW = pending->width(), foreseenH = pending->height();
            std::string error;
            auto decoded = ReadPictureFile(pending->sourceFile(), pending->rasterScale(), error);
            ASSERT_TRUE(decoded) << error;
            EXPECT_EQ(foreseenW, decoded->width);
            EXPECT_EQ(foreseenH, decoded->height);
        }
    }
    Screen::SetResolution(1280, 720, false);
}

TEST_F(PendingPictures, ALoadStillRefusesWhatADecodeWould) {
    testing_support::LogCapture log;
    assets.Write("art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="9" height="9"/></svg>)");
    assets.Write("art/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="10"></svg>)");
    EXPECT_FALSE(Resources::Load<Sprite>("art/sizeless.svg"));
    EXPECT_FALSE(Resources::Load<Sprite>("art/huge.svg"));
    EXPECT_TRUE(log.Contains("does not state its size"));
}

}  // namespace
