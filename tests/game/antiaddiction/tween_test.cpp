// The module's tween engine: the easing table, styles, delays, time
// sources and the alpha and position tweens on real frames.
#include <gtest/gtest.h>

#include "engine/routines/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/antiaddiction/anti_tweener.h"
#include "support/engine_fixture.h"

namespace {

// Factors for a move from 0 to 1, each at the matching entry of `at` in the test. Not every method
// keeps to that range: easeOutBack reaches 1.087697 halfway, and easeInExpo starts at 2^-10 =
// 0.000977 instead of 0.
struct EaseRow {
    AntiEaseMethod method;
    float values[5];  // at 0, 0.25, 0.5, 0.75, 1
};

// Worked out apart from the code, from the closed forms.
const EaseRow kEaseTable[] = {
    {AntiEaseMethod::easeInQuad, {0.000000, 0.062500, 0.250000, 0.562500, 1.000000}},
    {AntiEaseMethod::easeOutQuad, {0.000000, 0.437500, 0.750000, 0.937500, 1.000000}},
    {AntiEaseMethod::easeInOutQuad, {0.000000, 0.125000, 0.500000, 0.875000, 1.000000}},
    {AntiEaseMethod::easeInCubic, {0.000000, 0.015625, 0.125000, 0.421875, 1.000000}},
    {AntiEaseMethod::easeOutCubic, {0.000000, 0.578125, 0.875000, 0.984375, 1.000000}},
    {AntiEaseMethod::easeInOutCubic, {0.000000, 0.062500, 0.500000, 0.937500, 1.000000}},
    {AntiEaseMethod::easeInQuart, {0.000000, 0.003906, 0.062500, 0.316406, 1.000000}},
    {AntiEaseMethod::easeOutQuart, {0.000000, 0.683594, 0.937500, 0.996094, 1.000000}},
    {AntiEaseMethod::easeInOutQuart, {0.000000, 0.031250, 0.500000, 0.968750, 1.000000}},
    {AntiEaseMethod::easeInQuint, {0.000000, 0.000977, 0.031250, 0.237305, 1.000000}},
    {AntiEaseMethod::easeOutQuint, {0.000000, 0.762695, 0.968750, 0.999023, 1.000000}},
    {AntiEaseMethod::easeInOutQuint, {0.000000, 0.015625, 0.500000, 0.984375, 1.000000}},
    {AntiEaseMethod::easeInSine, {0.000000, 0.076120, 0.292893, 0.617317, 1.000000}},
    {AntiEaseMethod::easeOutSine, {0.000000, 0.382683, 0.707107, 0.923880, 1.000000}},
    {AntiEaseMethod::easeInOutSine, {-0.000000, 0.146447, 0.500000, 0.853553, 1.000000}},
    {AntiEaseMethod::easeInExpo, {0.000977, 0.005524, 0.031250, 0.176777, 1.000000}},
    {AntiEaseMethod::easeOutExpo, {0.000000, 0.823223, 0.968750, 0.994476, 0.999023}},
    {AntiEaseMethod::easeInOutExpo, {0.000488, 0.015625, 0.500000, 0.984375, 0.999512}},
    {AntiEaseMethod::easeInCirc, {-0.000000, 0.031754, 0.133975, 0.338562, 1.000000}},
    {AntiEaseMethod::easeOutCirc, {0.000000, 0.661438, 0.866025, 0.968246, 1.000000}},
    {AntiEaseMethod::easeInOutCirc, {-0.000000, 0.066987, 0.500000, 0.933013, 1.000000}},
    {AntiEaseMethod::linear, {0.000000, 0.250000, 0.500000, 0.750000, 1.000000}},
    {AntiEaseMethod::spring, {0.000000, 0.663337, 1.051016, 0.986345, 1.000000}},
    {AntiEaseMethod::easeInBounce, {0.000000, 0.027344, 0.234375, 0.527344, 1.000000}},
    {AntiEaseMethod::easeOutBounce, {0.000000, 0.472656, 0.765625, 0.972656, 1.000000}},
    {AntiEaseMethod::easeInOutBounce, {0.000000, 0.117188, 0.500000, 0.882812, 1.000000}},
    {AntiEaseMethod::easeInBack, {-0.000000, -0.064137, -0.087698, 0.182590, 1.000000}},
    {AntiEaseMethod::easeOutBack, {0.000000, 0.817410, 1.087697, 1.064137, 1.000000}},
    {AntiEaseMethod::easeInOutBack, {-0.000000, -0.099682, 0.500000, 1.099682, 1.000000}},
    {AntiEaseMethod::easeInElastic, {0.000000, -0.005524, -0.015625, 0.088388, 1.000000}},
    {AntiEaseMethod::easeOutElastic, {0.000000, 0.911612, 1.015625, 1.005524, 1.000000}},
    {AntiEaseMethod::easeInOutElastic, {0.000000, -0.007813, 0.500000, 1.007812, 1.000000}},
};

TEST(AntiTweenMath, EveryEasingAtFivePoints) {
    const float at[] = {0, 0.25f, 0.5f, 0.75f, 1};
    for (const auto& row : kEaseTable) {
        auto fn = AntiTweenMath::GetEasingFunction(row.method);
        // An unknown method yields an empty function, and calling that would throw, so the test
        // stops here instead.
        ASSERT_TRUE(fn) << static_cast<int>(row.method);
        for (int i = 0; i < 5; ++i) {
            // The table is rounded to six places, hence the tolerance. The second check stretches
            // the shape over 20 units and allows 20 times as much: easeInQuad at 0.25 between 10
            // and 30 gives 10 + 20 * 0.0625 = 11.25.
            EXPECT_NEAR(fn(0, 1, at[i]), row.values[i], 2e-5f)
                << "method " << static_cast<int>(row.method) << " at " << at[i];
            // The same shape between other ends.
            EXPECT_NEAR(fn(10, 30, at[i]), 10 + 20 * row.values[i], 4e-4f) << "method " << static_cast<int>(row.method);
        }
    }
    // Catches a row lost from the table, which the loop above would not notice.
    EXPECT_EQ(std::size(kEaseTable), 32u);
    EXPECT_FALSE(AntiTweenMath::GetEasingFunction(static_cast<AntiEaseMethod>(99)));
}

TEST(AntiTweenMath, HelpersAndInterpolation) {
    EXPECT_FLOAT_EQ(AntiTweenMath::punch(2, 0), 0);
    EXPECT_FLOAT_EQ(AntiTweenMath::punch(2, 1), 0);
    // From 350 to 10 the direct way is 340 degrees down, so the turn goes 20 degrees up, and
    // halfway is 360. The result is not wrapped back to 0.
    EXPECT_NEAR(AntiTweenMath::clerp(350, 10, 0.5f), 360, 1e-4f);  // the short way round
    EXPECT_NEAR(AntiTweenMath::clerp(10, 350, 0.5f), 0, 1e-4f);
    EXPECT_NEAR(AntiTweenMath::clerp(10, 50, 0.5f), 30, 1e-4f);
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(0, 10, 0.99f), 9);  // ints truncate
    // Truncation goes towards zero on both sides: -9.9 becomes -9 and not -10.
    EXPECT_EQ(AntiTweenMath::GetValueFromFactor(0, -10, 0.99f), -9);
    // Alpha alone is interpolated, here from 0 to 1. The other channels are taken over from the
    // given colour.
    eng::Color c = AntiTweenMath::GetAlphaFromFactor({0.2f, 0.4f, 0.6f, 0}, 1, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 0.2f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    AnimationCurve straight = AnimationCurve::Straight();
    for (float t : {0.0f, 0.3f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-5f);
}

// Records every applied factor.
class ProbeTween : public AntiTweener {
public:
    // `applied` and `finished` grow together, one entry for each `OnUpdate`, so the same index
    // describes the same call.
    std::vector<float> applied;
    std::vector<bool> finished;

protected:
    void OnUpdate(float factor, bool isFinished) override {
        applied.push_back(factor);
        finished.push_back(isFinished);
    }
};
ENG_COMPONENT(ProbeTween)

class AntiTween : public testing_support::EngineTest {
protected:
    ProbeTween* Make(float duration) {
        go = eng::GameObject::Create("tweened");
        return AntiTweener::Begin<ProbeTween>(go, duration);
    }
    // The time scale is global and would carry over into the next test, so it is restored here for
    // every test, including one that stopped early.
    void TearDown() override {
        eng::Time::timeScale = 1;
        EngineTest::TearDown();
    }
    eng::GameObject* go = nullptr;
};

TEST_F(AntiTween, HalfSecondOnceEndsOnTheFrameThatPassesOneAndFinishesOnce) {
    auto* tw = Make(0.5f);
    int finishes = 0;
    tw->SetOnFinished([&] { ++finishes; });
    // 29/60 s of a 0.5 s tween is a factor of about 0.967, just short of the end. Two more frames
    // would make it 1.03, which is cut to exactly 1.
    Frames(29);  // 29 steps of 1/60 s (the start itself steps 0)
    EXPECT_TRUE(tw->enabled());
    EXPECT_LT(tw->tweenFactor(), 1);
    Frames(2);
    EXPECT_FALSE(tw->enabled());
    EXPECT_FLOAT_EQ(tw->applied.back(), 1);
    EXPECT_TRUE(tw->finished.back());
    EXPECT_EQ(finishes, 1);
    // Once finished, the tweener is disabled, so further frames must not call the listener again.
    Frames(10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(AntiTween, LoopWrapsAndPingPongTurnsOverSeveralPeriods) {
    auto* tw = Make(1);
    tw->SetLoopType(AntiTweener::Style::Loop);
    Frames(150);  // 2.5 periods
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 0.02f);
    EXPECT_TRUE(tw->enabled());

    // `Begin` on the same object hands back the tweener used above, so `applied` still holds the
    // factors of the loop. The range check at the end therefore covers both styles.
    auto* pp = AntiTweener::Begin<ProbeTween>(go, 1);
    pp->SetLoopType(AntiTweener::Style::PingPong);
    Frames(75);  // 1.25 periods: on the way back at 0.75
    EXPECT_NEAR(pp->tweenFactor(), 0.75f, 0.02f);
    EXPECT_EQ(pp->direction(), -1);
    // 165 frames are 2.75 periods. The first runs forwards, the second backwards and the third
    // forwards again, which puts it at 0.75 on the way up.
    Frames(90);  // 2.75: forwards again at 0.75
    EXPECT_NEAR(pp->tweenFactor(), 0.75f, 0.02f);
    EXPECT_EQ(pp->direction(), 1);
    for (float f : pp->applied) {
        EXPECT_GE(f, 0);
        EXPECT_LE(f, 1);
    }
}

TEST_F(AntiTween, DelayOnUnscaledTimeRunsWhileGameTimeStands) {
    eng::Time::timeScale = 0;
    auto* tw = Make(1);
    // The delay and the tween both run although the time scale is 0, because a tweener ignores the
    // scale unless told otherwise. 90 frames make 1.5 s, of which 1 s is delay, so the factor ends
    // near 0.5.
    tw->SetDelay(1);
    Frames(59);
    EXPECT_FLOAT_EQ(tw->tweenFactor(), 0);  // still held at the start
    Frames(31);
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 0.03f);

    // On scaled time nothing moves at all while the scale is 0.
    auto* scaled = AntiTweener::Begin<ProbeTween>(eng::GameObject::Create("scaled"), 1);
    scaled->ignoreTimeScale = false;
    Frames(120);
    EXPECT_FLOAT_EQ(scaled->tweenFactor(), 0);
}

TEST_F(AntiTween, FixedTimeStepsByThePhysicsStep) {
    auto* tw = Make(1);
    tw->useFixedTime = true;
    // The expected 0.5 is 25 * 0.02 s. Counted by frame length it would be 25/60, about 0.417, far
    // outside the tolerance.
    Frames(25);  // 25 fixed steps of 0.02 s whatever the frame length
    EXPECT_NEAR(tw->tweenFactor(), 0.5f, 1e-4f);
}

TEST_F(AntiTween, ZeroDurationAppliesTheEndAtOnce) {
    go = eng::GameObject::Create("fade");
    auto* img = go->AddComponent<eng::UiImage>();
    img->color.Set(&eng::Color::a, 0.2f);
    auto* tw = AntiTweenAlpha::Begin(go, 0, 0.9f);
    // Checked without running a frame: with no duration, `Begin` itself applies the end value and
    // disables the tweener.
    EXPECT_FLOAT_EQ(img->color->a, 0.9f);
    EXPECT_FALSE(tw->enabled());
}

TEST_F(AntiTween, BeginReusesTheTweenerAndDropsItsListeners) {
    auto* a = Make(1);
    int calls = 0;
    a->SetOnFinished([&] { ++calls; });
    auto* b = AntiTweener::Begin<ProbeTween>(go, 0.1f);
    EXPECT_EQ(a, b);
    // 10 frames last about 0.167 s, longer than the new 0.1 s duration. The tween has finished by
    // now, so a listener left from the first `Begin` would have been called.
    Frames(10);
    EXPECT_EQ(calls, 0);
    b->tweenGroup = 1;  // a grouped tweener is left alone: Begin adds another
    EXPECT_NE(AntiTweener::Begin<ProbeTween>(go, 1), b);
}

TEST_F(AntiTween, AutoKillDestroysTheFinishedTweener) {
    auto* tw = Make(0.1f);
    tw->SetAutoKill(true);
    Frames(10);
    // The component is looked up again because `tw` points at a destroyed object by now.
    EXPECT_EQ(go->GetComponent<ProbeTween>(), nullptr);
}

TEST_F(AntiTween, AlphaFadesACanvasGroupFirstAndPositionGlides) {
    go = eng::GameObject::Create("panel");
    auto* group = go->AddComponent<eng::CanvasGroup>();
    auto* img = go->AddComponent<eng::UiImage>();
    group->alpha = 1;
    // The object has both a canvas group and an image. The group is the one faded, so the image
    // must keep its own alpha.
    AntiTweenAlpha::Begin(go, 0.5f, 0);
    Frames(40);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FLOAT_EQ(img->color->a, 1);  // the group carries the fade

    auto* moved = eng::GameObject::Create("moved");
    moved->transform().SetLocalPosition({1, 2, 0});
    AntiTweenPosition::Begin(moved, 1, {3, 6, 0});
    // Halfway from (1, 2) to (3, 6) is (2, 4). The tolerances allow for one frame more or less,
    // which moves x by about 0.033 and y by about 0.067.
    Frames(30);
    EXPECT_NEAR(moved->transform().localPosition().x, 2, 0.05f);
    EXPECT_NEAR(moved->transform().localPosition().y, 4, 0.1f);
    Frames(40);
    // Can be compared exactly because the last update uses a factor of exactly 1.
    EXPECT_EQ(moved->transform().localPosition(), (eng::Vec3{3, 6, 0}));
}

TEST_F(AntiTween, PlayReverseAndToggle) {
    auto* tw = Make(1);
    Frames(30);
    tw->PlayReverse();
    EXPECT_EQ(tw->direction(), -1);
    // The factor stands near 0.5, so about 30 frames bring it back to 0 and 40 are certain to pass
    // it.
    Frames(40);
    EXPECT_FALSE(tw->enabled());  // back below 0: finished at the start
    EXPECT_FLOAT_EQ(tw->applied.back(), 0);
    // A finished tweener is disabled, so `Toggle` has to enable it again as well as choose the
    // direction.
    tw->Toggle();  // at 0: forwards
    EXPECT_EQ(tw->direction(), 1);
    EXPECT_TRUE(tw->enabled());
}

}  // namespace
