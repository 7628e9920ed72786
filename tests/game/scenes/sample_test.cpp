// The sample scene as shipped: every module answers the player together.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "engine/platform/paths.h"
#include "support/temp_dir.h"

namespace {

using namespace eng;

// Loads the shipped sample scene in a headless engine and plays it with simulated mouse and key
// input. Each input goes through InputFeed and takes effect when App runs frames, after which the
// test reads the cat's sound and position. Engine, input and paths are process-wide, so they are
// reset around every test.
class SampleScene : public ::testing::Test {
protected:
    void SetUp() override {
        App::Reset();
        Input::Reset();
        Paths::SetBuiltAssetsPath(PAWPRINTS_BUILT_ASSETS);
        App::InitHeadless(PAWPRINTS_ASSETS, data.path());
        ASSERT_TRUE(Scenes::LoadNow("sample"));
        // The scene gets two frames to start up before anything is looked up in it.
        App::RunFrames(2);
        cat = GameObject::Find("cat2");
        ASSERT_NE(cat, nullptr);
    }
    void TearDown() override {
        App::Reset();
        Input::Reset();
        Paths::SetBuiltAssetsPath("");
        Paths::SetAssetsPath("");
    }
    // Press and release fall in separate frames, so the scene sees the button down for one frame
    // and then up.
    void Click(Vec2 at) {
        InputFeed::MouseButton(0, true, at);
        App::RunFrames(1);
        InputFeed::MouseButton(0, false, at);
        App::RunFrames(1);
    }
    testing_support::TempDir data;
    GameObject* cat = nullptr;
};

TEST_F(SampleScene, ButtonCatAndKeysAllChimeAndTheArrowsWalk) {
    auto* sound = cat->GetComponent<AudioSource>();
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->clip) << "the chime is synthesised at build time";
    // If the sound were already playing, the checks below would pass without any input.
    EXPECT_FALSE(sound->isPlaying());

    Click({160, 638});  // the interface button, top left
    EXPECT_TRUE(sound->isPlaying());
    // Stopped after each check, so the next true must come from the next input.
    sound->Stop();

    Click({482, 166});  // on the cat itself, through its collider
    EXPECT_TRUE(sound->isPlaying());
    sound->Stop();

    InputFeed::Key(32, true);
    App::RunFrames(1);
    EXPECT_TRUE(sound->isPlaying());
    InputFeed::Key(32, false);

    float x0 = cat->transform().position().x;
    InputFeed::Key(275, true);  // right arrow
    // One second of walking must carry the cat more than 1.5 units to the right.
    App::RunFrames(60);
    InputFeed::Key(275, false);
    App::RunFrames(1);
    EXPECT_GT(cat->transform().position().x, x0 + 1.5f);
}

}  // namespace
