// Smooth motion and cheap frames: what a physics step moves is drawn
// between the last two steps (logic keeps the step's pose), every frame of
// a walk is presented, and the software renderer redraws only what changed
// (nothing at all once the scene is still again), to the same pixels as a
// whole redraw.
#include <gtest/gtest.h>

#include <vector>

#include "engine/objects/step_motion.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/draw_list.h"
#include "engine/render/present.h"
#include "engine/render/screen_draw.h"
#include "render_fixture.h"

using namespace eng;

namespace {

// Moves its object a tenth of a unit to the right every physics step while
// `walking`.
class StepWalker : public Component {
public:
    bool walking = true;

protected:
    void FixedUpdate() override {
        if (walking) transform().Translate({0.1f, 0, 0});
    }
};

class SmoothMotion : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        render::FrameRecorder::SetEnabled(true);
        AddSprite("wall", {0.2f, 0.4f, 0.9f, 1}, {1, 1, 0}, 3);
        mover = AddSprite("mover", {1, 0.2f, 0.2f, 1}, {-4, 0, 0})->gameObject();
        walker = mover->AddComponent<StepWalker>();
        // What a frame draws: the mover's place while it is drawn.
        pass = ScreenDraw::AddPass(0, [this] { drawnX.push_back(mover->transform().position().x); });
    }
    void TearDown() override {
        ScreenDraw::RemovePass(pass);
        render::FrameRecorder::SetEnabled(true);
        RenderTest::TearDown();
    }

    GameObject* mover = nullptr;
    StepWalker* walker = nullptr;
    int pass = 0;
    std::vector<float> drawnX;
};

// 60 frames a second over 50 steps a second: every frame stands between
// the step before and the latest one, so no two frames show the same place
// while the walk goes on, and the logic only ever sees the steps' places.
TEST_F(SmoothMotion, DrawnPositionLiesBetweenTheLastTwoSteps) {
    Frames(3);
    for (int frame = 0; frame < 30; ++frame) {
        drawnX.clear();
        Frames(1);
        ASSERT_EQ(drawnX.size(), 1u) << "frame " << frame << " was not drawn";
        float latest = mover->transform().position().x;  // the step's own place
        float before = latest - 0.1f;                    // the step before's
        EXPECT_GE(drawnX[0], before - 1e-4f) << "frame " << frame;
        EXPECT_LE(drawnX[0], latest + 1e-4f) << "frame " << frame;
        float a = StepMotion::alpha();
        EXPECT_NEAR(drawnX[0], before + (latest - before) * a, 1e-4f) << "frame " << frame;
    }
}

TEST_F(SmoothMotion, EveryFrameOfAWalkIsPresentedAndTheLogicKeepsTheStepPose) {
    Frames(3);
    uint64_t presents = render::PresentCount();
    drawnX.clear();
    Frames(60);
    EXPECT_EQ(render::PresentCount() - presents, 60u);
    for (size_t i = 1; i < drawnX.size(); ++i) EXPECT_GT(drawnX[i], drawnX[i - 1]) << "frame " << i;
    // 3 + 60 frames of 1/60 s are 52 steps: the logic stands on the last.
    EXPECT_NEAR(mover->transform().position().x, -4 + 0.1f * static_cast<float>(Time::fixedStepCount), 1e-3f);
}

// A body moved by the simulation is drawn between its steps as well.
TEST_F(SmoothMotion, BodiesAreDrawnBetweenSteps) {
    walker->walking = false;
    auto* body = mover->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    Frames(2);
    body->SetVelocity({6, 0});  // 0.12 units a step
    Frames(3);
    for (int frame = 0; frame < 12; ++frame) {
        drawnX.clear();
        float before = mover->transform().position().x;
        Frames(1);
        ASSERT_EQ(drawnX.size(), 1u);
        float latest = mover->transform().position().x;
        EXPECT_LE(drawnX[0], latest + 1e-4f);
        EXPECT_GE(drawnX[0], std::min(before, latest - 0.12f) - 1e-4f);
    }
}

// Once the walk stops, the last frame between steps is followed by one at
// the step's pose, and then nothing is drawn again, or presented.
TEST_F(SmoothMotion, AStillSceneAfterAMovingOneRedrawsNothing) {
    Frames(10);
    walker->walking = false;
    Frames(3);  // the last step's pose drawn
    uint64_t presents = render::PresentCount(), draws = render::DrawCount();
    drawnX.clear();
    Frames(60);
    EXPECT_EQ(render::PresentCount(), presents);
    EXPECT_EQ(render::DrawCount(), draws);
    EXPECT_TRUE(drawnX.empty());
    // Asked to draw anyway (a mark that shows nothing), it redraws no pixel.
    render::MarkDirty();
    Frames(1);
    EXPECT_EQ(render::DrawCount(), draws + 1);
    EXPECT_EQ(render::PresentCount(), presents);
    EXPECT_FALSE(render::FrameRecorder::wasWhole());
    EXPECT_EQ(render::FrameRecorder::changedArea(), 0);
}

// While it walks, only the strip it crosses is drawn again.
TEST_F(SmoothMotion, AWalkRedrawsOnlyTheStripItCrosses) {
    Frames(5);
    Frames(1);
    EXPECT_FALSE(render::FrameRecorder::wasWhole());
    long long area = render::FrameRecorder::changedArea();
    EXPECT_GT(area, 0);
    // The mover is one unit (72 pixels) square and moves about 0.12 units
    // a frame: the old and new places together, with a pixel of slack.
    EXPECT_LT(area, 100 * 90);
}

// The pixels of frames drawn in part are those of frames drawn whole: the
// walk passes in front of a scaled and a turned picture, which are drawn
// whole whenever a change touches them.
TEST_F(SmoothMotion, FramesDrawnInPartMatchFramesDrawnWhole) {
    AddSprite("scaled", {0.3f, 0.9f, 0.3f, 0.6f}, {-2, 0.3f, 0}, 1.7f)
        ->gameObject()
        ->transform()
        .SetLocalScale({1.37f, 0.83f, 1});
    AddSprite("turned", {0.9f, 0.9f, 0.2f, 0.8f}, {0, -0.2f, 0}, 1.3f)
        ->gameObject()
        ->transform()
        .SetEulerAngles({0, 0, 23});
    for (int frame = 0; frame < 40; ++frame) {
        Frames(1);
        if (frame % 5 != 4) continue;
        Image part = ScreenCapture::CaptureScreenshotAsImage();
        render::FrameRecorder::SetEnabled(false);
        Image whole = ScreenCapture::CaptureScreenshotAsImage();
        render::FrameRecorder::SetEnabled(true);
        ASSERT_EQ(part.pixels.size(), whole.pixels.size());
        size_t differing = 0;
        for (size_t i = 0; i < part.pixels.size(); ++i) differing += part.pixels[i] != whole.pixels[i];
        EXPECT_EQ(differing, 0u) << "frame " << frame;
    }
}

}  // namespace
