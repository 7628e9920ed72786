/*
 * Drives a factor between 0 and 1 over time and hands its eased value to a subclass, which writes
 * an alpha or a position. UpdateTweener is one step: it handles the delay, advances mFactor,
 * applies the style and calls Sample, which goes through Ease to OnUpdate. The sign of
 * mAmountPerDelta is the play direction, shared by the play, toggle and ping-pong code. mStarted
 * marks whether the delay has been set up; clearing it makes the next step begin the delay again.
 */
#include "game/antiaddiction/anti_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/render/renderer.h"
#include "engine/routines/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace {
// The lambda runs during static initialisation to register the enum names; the bool exists to
// trigger it.
const bool kEnums = [] {
    using E = AntiEaseMethod;
    eng::RegisterEnum<E>({{"easeInQuad", E::easeInQuad},
                          {"easeOutQuad", E::easeOutQuad},
                          {"easeInOutQuad", E::easeInOutQuad},
                          {"easeInCubic", E::easeInCubic},
                          {"easeOutCubic", E::easeOutCubic},
                          {"easeInOutCubic", E::easeInOutCubic},
                          {"easeInQuart", E::easeInQuart},
                          {"easeOutQuart", E::easeOutQuart},
                          {"easeInOutQuart", E::easeInOutQuart},
                          {"easeInQuint", E::easeInQuint},
                          {"easeOutQuint", E::easeOutQuint},
                          {"easeInOutQuint", E::easeInOutQuint},
                          {"easeInSine", E::easeInSine},
                          {"easeOutSine", E::easeOutSine},
                          {"easeInOutSine", E::easeInOutSine},
                          {"easeInExpo", E::easeInExpo},
                          {"easeOutExpo", E::easeOutExpo},
                          {"easeInOutExpo", E::easeInOutExpo},
                          {"easeInCirc", E::easeInCirc},
                          {"easeOutCirc", E::easeOutCirc},
                          {"easeInOutCirc", E::easeInOutCirc},
                          {"linear", E::linear},
                          {"spring", E::spring},
                          {"easeInBounce", E::easeInBounce},
                          {"easeOutBounce", E::easeOutBounce},
                          {"easeInOutBounce", E::easeInOutBounce},
                          {"easeInBack", E::easeInBack},
                          {"easeOutBack", E::easeOutBack},
                          {"easeInOutBack", E::easeInOutBack},
                          {"easeInElastic", E::easeInElastic},
                          {"easeOutElastic", E::easeOutElastic},
                          {"easeInOutElastic", E::easeInOutElastic}});
    using S = AntiTweener::Style;
    eng::RegisterEnum<S>({{"Once", S::Once}, {"Loop", S::Loop}, {"PingPong", S::PingPong}});
    return true;
}();
float Clamp01(float f) { return std::clamp(f, 0.0f, 1.0f); }
}  // namespace

ENG_COMPONENT(AntiTweenAlpha)
ENG_COMPONENT(AntiTweenPosition)

float AntiTweener::amountPerDelta() const {
    // Zero duration has no finite rate, so a large constant stands in; UpdateTweener and
    // GetNextFactor add a full 1 in that case instead of using it.
    if (duration == 0) return 1000;
    auto* self = const_cast<AntiTweener*>(this);
    // The rate is cached and recomputed when duration changes, keeping the direction's sign: a
    // duration of 0.5 while playing backwards gives -2 per second.
    if (mDuration != duration) {
        self->mDuration = duration;
        self->mAmountPerDelta = std::fabs(1.0f / duration) * (mAmountPerDelta < 0 ? -1.0f : 1.0f);
    }
    return mAmountPerDelta;
}

// Stores the factor without applying it; SetUpFactor also samples.
void AntiTweener::SetTweenFactor(float f) { mFactor = Clamp01(f); }

// With ignoreTimeScale the tween keeps moving while the game's time scale is 0.
float AntiTweener::TimeStep() const {
    if (useFixedTime)
        return ignoreTimeScale ? eng::Time::fixedDeltaTime : eng::Time::fixedDeltaTime * eng::Time::timeScale;
    return ignoreTimeScale ? eng::Time::unscaledDeltaTime : eng::Time::deltaTime;
}

// The method `linear` means "use animationCurve", so the curve has no effect under any other
// method. The input is clamped but the result is not: back and elastic easings can leave 0..1.
float AntiTweener::Ease(float f) const {
    f = Clamp01(f);
    if (easeMethod != AntiEaseMethod::linear) {
        if (auto fn = AntiTweenMath::GetEasingFunction(easeMethod)) return fn(0, 1, f);
        return f;
    }
    return animationCurve.keys.empty() ? f : animationCurve.Evaluate(f);
}

void AntiTweener::Sample(float factor, bool isFinished) { OnUpdate(Ease(factor), isFinished); }

void AntiTweener::UpdateTweener() {
    // Recorded before the early returns, so a paused or delayed step still counts as this frame's
    // update for OnEnableHandle's routine.
    lastUpdateFrame_ = eng::Time::frameCount;
    float step = TimeStep();
    if (!mStarted) {
        // The first step adds no time, so with no delay and a non-zero duration the starting value
        // is shown for one update before anything moves.
        step = 0;
        mStarted = true;
        mTime = 0;
        mStartTime = delay;
    }
    if (mPause) return;
    mTime += step;
    if (mTime < mStartTime) return;

    float perSecond = amountPerDelta();
    mFactor += duration == 0 ? 1.0f : step * perSecond;

    switch (style) {
        case Style::Once:
            // The test is strict: a factor landing exactly on 1 is sampled as unfinished and the
            // next step ends the tween. Zero duration ends on the first step past the delay.
            if (duration == 0 || mFactor > 1 || mFactor < 0) {
                mFactor = Clamp01(mFactor);
                Sample(mFactor, true);
                // Disabled before the event, so a listener that plays the tween again is not
                // switched off afterwards.
                SetEnabled(false);
                finishEvent.Invoke();
                // A listener may already have destroyed this component, hence the check.
                if (mAutoKill && !destroyed()) {
                    OnBeKilledHandle();
                    eng::Destroy(this);
                }
                return;
            }
            break;
        case Style::Loop:
            // Keeps the excess, so timing does not drift: 1.25 becomes 0.25.
            if (mFactor > 1) mFactor -= std::floor(mFactor);
            break;
        case Style::PingPong:
            if (mFactor > 1) {
                // Reflects the excess and reverses: 1.25 becomes 0.75 moving down, and below,
                // -0.25 becomes 0.25 moving up.
                mFactor = 1 - (mFactor - std::floor(mFactor));
                mAmountPerDelta = -mAmountPerDelta;
            } else if (mFactor < 0) {
                mFactor = -mFactor;
                mFactor -= std::floor(mFactor);
                mAmountPerDelta = -mAmountPerDelta;
            }
            break;
    }
    Sample(mFactor, false);
}

// Predicts the eased value of the next step without moving the factor or flipping the direction.
// It repeats the style rules of UpdateTweener, so a change to one must be made in both.
float AntiTweener::GetNextFactor() const {
    float step = mStarted ? TimeStep() : 0;
    if (mPause || mTime + step < mStartTime) return Ease(mFactor);
    float f = mFactor + (duration == 0 ? 1.0f : step * amountPerDelta());
    switch (style) {
        case Style::Once: f = Clamp01(f); break;
        case Style::Loop:
            if (f > 1) f -= std::floor(f);
            break;
        case Style::PingPong:
            if (f > 1) f = 1 - (f - std::floor(f));
            else if (f < 0) f = -f - std::floor(-f);
            break;
    }
    return Ease(f);
}

void AntiTweener::OnStart() { UpdateTweener(); }

void AntiTweener::OnEnableHandle() {
    // A tweener switched back on after it started runs one step at the end
    // of this frame, unless its Update already did.
    if (!isStarted || !gameObject()->activeInHierarchy()) return;
    eng::Handle<AntiTweener> self(this);
    // Switching off and on within a frame must leave one waiting routine, not several.
    eng::Routines::Stop(pendingUpdate_);
    // The handle is passed as a parameter because a coroutine keeps its parameters but not the
    // temporary lambda's captures. It is tested after the wait, since the component may be gone or
    // disabled by then.
    pendingUpdate_ = StartRoutine([](eng::Handle<AntiTweener> me) -> eng::Routine {
        co_await eng::WaitForEndOfFrame{};
        if (me && me->isActiveAndEnabled() && me->lastUpdateFrame_ != eng::Time::frameCount) me->UpdateTweener();
    }(self));
}

void AntiTweener::OnDisableHandle() {
    // The delay runs again after re-enabling, but mFactor is kept, so the tween resumes where it
    // stopped.
    mStarted = false;
    eng::Routines::Stop(pendingUpdate_);
    pendingUpdate_ = {};
}

void AntiTweener::OnDestroyHandle() { finishEvent.RemoveAllListeners(); }

void AntiTweener::Internal_Play(bool forward, bool resetToBeginning) {
    float a = std::fabs(amountPerDelta());
    // Set before the reset, because ResetToBeginning reads the direction to pick the starting end.
    mAmountPerDelta = forward ? a : -a;
    SetEnabled(true);
    if (resetToBeginning) ResetToBeginning();
    UpdateTweener();
}

void AntiTweener::Stop(bool resetToBegining) {
    if (resetToBegining) ResetToBeginning();
    Stop();
}

// The beginning depends on direction: factor 0 forwards, 1 backwards. The value is applied at
// once, even on a disabled component.
void AntiTweener::ResetToBeginning() {
    mStarted = false;
    mFactor = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(mFactor, false);
}

// Runs the subclass hook before destruction and does not invoke finishEvent.
void AntiTweener::Kill() {
    OnBeKilledHandle();
    eng::Destroy(this);
}

// Unlike ResetToBeginning, this ignores direction and leaves mStarted alone. An active tween is
// not sampled here; its next step applies the factor.
void AntiTweener::SetupToBeginning() {
    mFactor = 0;
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetupToEnd() {
    mFactor = 1;
    if (!isActiveAndEnabled()) Sample(mFactor, false);
}

void AntiTweener::SetUpFactor(float factor) {
    mFactor = Clamp01(factor);
    Sample(mFactor, false);
}

void AntiTweener::TogglePlay() {
    if (enabled()) SetEnabled(false);
    else Play();
}

void AntiTweener::Toggle() {
    float a = std::fabs(amountPerDelta());
    // Any factor above 0 goes backwards, so toggling at 0.4 heads for 0 whichever way it was
    // moving; only at 0 does it go forwards.
    mAmountPerDelta = mFactor > 0 ? -a : a;
    SetEnabled(true);
}

void AntiTweener::Reset() {
    // A running tween keeps its ends.
    if (mStarted) return;
    SetStartToCurrentValue();
    SetEndToCurrentValue();
}

// Returns the settings to a plain forward, one-shot tween on unscaled time and drops listeners.
// duration is left as it was. The subclass hook runs last, after the shared fields are set.
void AntiTweener::ResetValue() {
    mStarted = false;
    mFactor = 0;
    mAmountPerDelta = std::fabs(amountPerDelta());
    style = Style::Once;
    animationCurve = AnimationCurve::Straight();
    easeMethod = AntiEaseMethod::linear;
    mAutoKill = false;
    mPause = false;
    ignoreTimeScale = true;
    useFixedTime = false;
    delay = 0;
    mTime = 0;
    eng::Routines::Stop(pendingUpdate_);
    pendingUpdate_ = {};
    finishEvent.RemoveAllListeners();
    OnResetHandle();
}

// ---- alpha

void AntiTweenAlpha::Cache() {
    // The lookup happens once, even if it finds nothing, so components added later go unnoticed. A
    // canvas group takes precedence over an image, and an image over a sprite renderer.
    if (mCached) return;
    mCached = true;
    mCanvasGroup = GetComponent<eng::CanvasGroup>();
    mImage = GetComponent<eng::UiImage>();
    if (!mImage) mSr = GetComponent<eng::SpriteRenderer>();
}

float AntiTweenAlpha::value() {
    Cache();
    if (mCanvasGroup) return mCanvasGroup->alpha;
    if (mImage) return mImage->color->a;
    if (mSr) return mSr->color->a;
    // With no target the alpha reads as 1, and SetValue does nothing.
    return 1;
}

void AntiTweenAlpha::SetValue(float alpha) {
    Cache();
    if (mCanvasGroup) mCanvasGroup->alpha = alpha;
    else if (mImage) mImage->color.Set(&eng::Color::a, alpha);
    else if (mSr) mSr->color.Set(&eng::Color::a, alpha);
}

// The clamp stops an overshooting easing from taking alpha past its ends.
void AntiTweenAlpha::OnUpdate(float factor, bool) { SetValue(from + Clamp01(factor) * (to - from)); }

AntiTweenAlpha* AntiTweenAlpha::Begin(eng::GameObject* go, float duration, float alpha) {
    auto* tw = AntiTweener::Begin<AntiTweenAlpha>(go, duration);
    if (!tw) return nullptr;
    // Starting from the current alpha avoids a jump when the tween begins.
    tw->from = tw->value();
    tw->to = alpha;
    // No time to animate: the end value is applied now and the tween is switched off, without
    // invoking finishEvent here.
    if (duration <= 0) {
        tw->Sample(1, true);
        tw->SetEnabled(false);
    }
    return tw;
}

// ---- position

eng::Vec3 AntiTweenPosition::value() {
    if (!mTrans) mTrans = &transform();
    // On a RectTransform the local form is the anchored position, which has two components;
    // SetValue likewise drops z there.
    if (auto* rt = GetComponent<eng::RectTransform>())
        return worldSpace ? rt->position() : eng::Vec3(rt->anchoredPosition);
    return worldSpace ? mTrans->position() : mTrans->localPosition();
}

void AntiTweenPosition::SetValue(eng::Vec3 p) {
    if (!mTrans) mTrans = &transform();
    if (auto* rt = GetComponent<eng::RectTransform>()) {
        if (worldSpace) rt->SetPosition(p);
        else rt->anchoredPosition = p.xy();
        return;
    }
    if (worldSpace) mTrans->SetPosition(p);
    else mTrans->SetLocalPosition(p);
}

// Not clamped, so an overshoot is visible: from 0 to 100 a factor of 1.1 gives 110.
void AntiTweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1 - factor) + to * factor); }

AntiTweenPosition* AntiTweenPosition::Begin(eng::GameObject* go, float duration, eng::Vec3 pos, bool worldSpace) {
    auto* tw = AntiTweener::Begin<AntiTweenPosition>(go, duration);
    if (!tw) return nullptr;
    // Must come before value(), which reads the position in the space this flag selects.
    tw->worldSpace = worldSpace;
    tw->from = tw->value();
    tw->to = pos;
    if (duration <= 0) {
        tw->Sample(1, true);
        tw->SetEnabled(false);
    }
    return tw;
}
