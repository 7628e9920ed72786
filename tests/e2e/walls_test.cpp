// The real game, headless, from launch: the cat is pushed against every
// edge of the kitchen and the garden with the arrow keys and the left
// stick, and sent beyond them and behind the furniture with taps. Every
// frame it stays on the floor; it never walks through the table or the
// pot, and it is drawn behind the table when it stands behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "engine/objects/game_object.h"
#include "engine/platform/files.h"
#include "engine/render/image.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_capture.h"
#include "support/e2e_fixture.h"

namespace {

using eng::App;
using eng::GameObject;
using eng::Vec2;

// Where the cat's feet may stand: inside the picture, below the back wall.
struct Floor {
    float left, right, bottom, top;
};
constexpr Floor kFloor{-8.45f, 8.45f, -4.85f, -1.45f};

class Walls : public e2e_test::GameLaunch {
protected:
    void SetUp() override {
        GameLaunch::SetUp();
        const char* dir = std::getenv("PAWPRINTS_E2E_SHOTS");
        shotDir = dir && *dir ? dir : shots.path();
        Launch("walls.script");
    }

    static std::string Scene() {
        eng::Scene* s = eng::Scenes::ActiveScene();
        return s ? s->name() : std::string();
    }
    static GameObject* Cat() { return GameObject::Find("cat2"); }
    static Vec2 Feet() { return Cat()->parent()->transform().position().xy(); }
    static int Order(const std::string& path) {
        GameObject* go = GameObject::Find(path);
        auto* r = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
        EXPECT_NE(r, nullptr) << path;
        return r ? r->sortingOrder.value() : 0;
    }

    // Plays on to `seconds` of game time in `room`, checking every frame
    // that the cat is on the floor; the lowest and highest feet are kept.
    void Play(double seconds, const std::string& room) {
        lowest = {1e9f, 1e9f};
        highest = {-1e9f, -1e9f};
        while (eng::Time::time < seconds && !App::quitRequested()) {
            App::RunFrames(1);
            if (Scene() != room || !Cat() || !Cat()->parent()) continue;  // the door's change of room
            const Vec2 at = Feet();
            ASSERT_TRUE(at.x >= kFloor.left && at.x <= kFloor.right && at.y >= kFloor.bottom && at.y <= kFloor.top)
                << "off the floor of room " << room << " at (" << at.x << ", " << at.y << "), t = " << eng::Time::time;
            lowest = {std::min(lowest.x, at.x), std::min(lowest.y, at.y)};
            highest = {std::max(highest.x, at.x), std::max(highest.y, at.y)};
        }
    }
    void Screenshot(const std::string& name) {
        eng::Image shot = eng::ScreenCapture::CaptureScreenshotAsImage();
        EXPECT_TRUE(eng::Files::WriteAllAtomic(shotDir + "/" + name + ".png", shot.EncodePNG()));
    }

    testing_support::TempDir shots;
    std::string shotDir;
    Vec2 lowest, highest;
};

TEST_F(Walls, KeysStickAndTapsKeepTheCatOnTheFloorAndOutOfTheFurniture) {
    Play(12.5, "0");
    ASSERT_EQ(Scene(), "1");

    // The arrow keys: each wall holds the cat at its face.
    Play(17, "1");
    EXPECT_NEAR(Feet().x, -8.2f, 0.1f);
    Play(20, "1");
    EXPECT_NEAR(Feet().y, -1.6f, 0.1f);
    Play(28, "1");
    EXPECT_NEAR(Feet().x, 8.2f, 0.1f);
    EXPECT_NEAR(lowest.y, -1.6f, 0.1f);  // along the back wall, not into it
    Play(31, "1");
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);

    // The left stick round the room the other way.
    Play(39, "1");
    EXPECT_NEAR(Feet().x, -8.2f, 0.1f);
    EXPECT_NEAR(highest.y, -4.7f, 0.1f);  // passed below the table
    Play(43, "1");
    EXPECT_NEAR(Feet().y, -1.6f, 0.1f);
    Play(51, "1");
    EXPECT_NEAR(Feet().x, 8.2f, 0.1f);
    Play(55, "1");
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);

    // Taps beyond each edge: the cat walks up to it and stands.
    Play(57.5, "1");
    EXPECT_NEAR(Feet().x, 8.2f, 0.1f);
    EXPECT_NEAR(Feet().y, -2.5f, 0.1f);
    Play(60, "1");
    EXPECT_NEAR(Feet().x, 5.0f, 0.1f);
    EXPECT_NEAR(Feet().y, -1.6f, 0.1f);
    Play(67, "1");
    EXPECT_NEAR(Feet().x, -8.2f, 0.1f);
    Play(72, "1");
    EXPECT_NEAR(Feet().x, -2.4f, 0.1f);
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);

    // The table: from in front, a tap behind it leaves the cat in front,
    // drawn in front; walked round, the cat stands behind it, drawn behind.
    Play(75, "1");
    EXPECT_LT(highest.y, -3.2f) << "walked into the table";
    EXPECT_GT(Order("player/cat2"), Order("table"));
    Play(79, "1");
    EXPECT_NEAR(Feet().x, -2.4f, 0.1f);
    EXPECT_NEAR(Feet().y, -2.2f, 0.1f);
    EXPECT_LT(Order("player/cat2"), Order("table"));
    Screenshot("walls_behind_table");
    Play(82, "1");
    EXPECT_GT(lowest.y, -3.1f) << "walked through the table";
    EXPECT_LT(Order("player/cat2"), Order("table"));

    Play(85, "2");
    ASSERT_EQ(Scene(), "2");
    Play(88, "2");
    EXPECT_NEAR(Feet().x, -8.2f, 0.1f);
    Play(90, "2");
    EXPECT_LT(Feet().y, -2.2f);  // held below the house steps
    Play(98, "2");
    EXPECT_GT(Feet().x, 7.0f);  // at the bush or the right wall
    Play(102, "2");
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);
    Play(105, "2");
    Play(110, "2");
    EXPECT_NEAR(Feet().y, -1.65f, 0.1f);
    Play(115, "2");
    EXPECT_LT(Feet().x, 7.2f);  // held by the bush
    Play(119, "2");
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);

    Play(121.5, "2");
    EXPECT_NEAR(Feet().x, 8.2f, 0.1f);
    Play(124, "2");
    EXPECT_NEAR(Feet().y, -4.7f, 0.1f);
    Play(127, "2");
    EXPECT_LT(highest.y, -2.9f) << "walked into the pot";
    Play(130, "2");
    EXPECT_NEAR(Feet().y, -1.65f, 0.1f);
    Play(136, "2");
    EXPECT_NEAR(Feet().x, -8.2f, 0.1f);
    EXPECT_EQ(Scene(), "2");  // the mat was never stepped on
    Screenshot("walls_garden");
}

}  // namespace
