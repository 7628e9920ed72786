// Pictures decoded for their first draw: a load with decoding in the
// background makes the texture at its size without waiting for its pixels,
// and the first draw shows the picture (whether a worker got to it first or
// not); a file a decode would refuse is still refused by the load.
#include <gtest/gtest.h>

#include "engine/objects/resources.h"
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

TEST_F(PendingPictures, ALoadStillRefusesWhatADecodeWould) {
    testing_support::LogCapture log;
    assets.Write("art/sizeless.svg", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="9" height="9"/></svg>)");
    assets.Write("art/huge.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="90000" height="10"></svg>)");
    EXPECT_FALSE(Resources::Load<Sprite>("art/sizeless.svg"));
    EXPECT_FALSE(Resources::Load<Sprite>("art/huge.svg"));
    EXPECT_TRUE(log.Contains("does not state its size"));
}

}  // namespace
