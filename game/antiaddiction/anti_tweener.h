/*
 * Begin finds or creates the tweener component on an object, resets it and enables it, and the
 * caller then chains the setters and adds finish listeners. While it is enabled, Update hands each
 * step to UpdateTweener, and a subclass turns the resulting factor into a visible change in
 * OnUpdate. The subclasses below keep a `from` and a `to` value and can load either one from the
 * object's current state. Direction is not stored on its own: it is the sign of amountPerDelta().
 * Pausing and stopping are separate, since one sets a flag and the other disables the component.
 */
#pragma once
// The module's tween engine: a tweener drives a factor from 0 to 1 over
// `duration` seconds (once, looping or ping-ponging, after `delay`, on
// scaled, unscaled or fixed time), eases it, and hands it to a subclass
// that applies it (alpha fades, position glides).
#include <string>

#include "engine/objects/field_io.h"
#include "engine/objects/game_object.h"
#include "engine/platform/log.h"
#include "game/antiaddiction/anti_base_object.h"
#include "game/antiaddiction/anti_tween_math.h"

class AntiTweener : public AntiBaseObject {
public:
    enum class Style { Once, Loop, PingPong };

    AntiEaseMethod easeMethod = AntiEaseMethod::linear;
    Style style = Style::Once;
    AnimationCurve animationCurve = AnimationCurve::Straight();
    bool ignoreTimeScale = true;
    bool useFixedTime = false;
    float delay = 0;
    float duration = 1;
    int tweenGroup = 0;  // non-zero groups are left alone by Begin
    eng::EventList finishEvent;

    // Run state.
    bool mStarted = false;
    // Run state is kept apart from the settings above and is left out of Describe, so none of it
    // is offered to the builder as a field.
    float mStartTime = 0;
    float mDuration = 0;
    float mAmountPerDelta = 1000;
    float mFactor = 0;
    bool mAutoKill = false;
    bool mPause = false;
    float mTime = 0;
    bool isSequenced = false;
    bool isRecycleAble = true;

    // A tweener of type T on `go` (the first of group 0, else a new one),
    // reset, given the duration and enabled.
    template <class T> static T* Begin(eng::GameObject* go, float duration);

    // Adds a listener and keeps those already there; call RemoveAllOnFinished first to replace
    // them. It returns void, so it has to come last in a chain of setters.
    void SetOnFinished(std::function<void()> action) { finishEvent.AddListener(std::move(action)); }
    void RemoveAllOnFinished() { finishEvent.RemoveAllListeners(); }

    // The setters return the base type, so a chain that starts from a subclass loses that type
    // after its first call. Set subclass members such as `worldSpace` through the original
    // pointer.
    AntiTweener* SetAutoKill(bool on) {
        mAutoKill = on;
        return this;
    }
    AntiTweener* SetEasyType(AntiEaseMethod m) {
        easeMethod = m;
        return this;
    }
    AntiTweener* SetDelay(float d) {
        delay = d;
        return this;
    }
    AntiTweener* SetLoopType(Style s) {
        style = s;
        return this;
    }
    AntiTweener* SetRecycleAble(bool on) {
        isRecycleAble = on;
        return this;
    }

    void Play(bool forward) { Internal_Play(forward, false); }
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Without an argument the current direction is kept. The Play family passes false for
    // Internal_Play's resetToBeginning, the Replay family passes true.
    void Play() { Play(IsForward()); }
    void Replay() { Replay(IsForward()); }
    void Replay(bool forward) { Internal_Play(forward, true); }
    void Stop() { SetEnabled(false); }
    void Stop(bool resetToBegining);
    void ResetToBeginning();
    void Active() { SetEnabled(true); }
    void Kill();
    void SetupToBeginning();
    void SetupToEnd();
    void SetUpFactor(float factor);
    // Only the flag changes: the component stays enabled, and IsPlaying() turns false because it
    // needs both an enabled component and a clear flag. Stop() leaves the flag as it is.
    void Pause() { mPause = true; }
    void UnPause() { mPause = false; }
    void TogglePause() { mPause = !mPause; }
    void TogglePlay();
    void Toggle();
    void Sample(float factor, bool isFinished);
    float GetNextFactor() const;
    void Reset();

    float tweenFactor() const { return mFactor; }
    void SetTweenFactor(float f);
    // Zero counts as forward, so the result is 1 or -1 and never 0.
    int direction() const { return amountPerDelta() < 0 ? -1 : 1; }
    bool IsForward() const { return direction() > 0; }
    bool IsPause() const { return mPause; }
    bool IsPlaying() const { return isActiveAndEnabled() && !mPause; }
    bool IsRecycleable() const { return !isSequenced && isRecycleAble; }
    float amountPerDelta() const;

    // Back to the state Begin starts from.
    void ResetValue();

    template <class B> static void Describe(B& b) {
        // `animationCurve` is a public setting but is not listed here, so it has to be set from
        // code.
        b.field("easeMethod", &AntiTweener::easeMethod)
            .field("style", &AntiTweener::style)
            .field("ignoreTimeScale", &AntiTweener::ignoreTimeScale)
            .field("useFixedTime", &AntiTweener::useFixedTime)
            .field("delay", &AntiTweener::delay)
            .field("duration", &AntiTweener::duration)
            .field("tweenGroup", &AntiTweener::tweenGroup)
            .field("finishEvent", &AntiTweener::finishEvent);
        // These names are not overloaded, so their addresses are unambiguous; Play and Replay
        // would need a cast to pick one overload.
        b.method("PlayForward", &AntiTweener::PlayForward)
            .method("PlayReverse", &AntiTweener::PlayReverse)
            .method("Toggle", &AntiTweener::Toggle);
    }

protected:
    // OnUpdate is the one hook a subclass must supply. The others do nothing by default, so a
    // subclass without a start or end value can ignore them.
    virtual void OnResetHandle() {}
    virtual void OnUpdate(float factor, bool isFinished) = 0;
    virtual void OnBeKilledHandle() {}
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    void OnStart() override;
    void OnEnableHandle() override;
    void OnDisableHandle() override;
    void OnDestroyHandle() override;
    void Update() override { UpdateTweener(); }

private:
    void UpdateTweener();
    float TimeStep() const;
    void Internal_Play(bool forward, bool resetToBeginning);
    float Ease(float factor) const;

    eng::RoutineHandle pendingUpdate_;
    // Starts at the largest uint64_t and not at 0, which could be a real frame number.
    uint64_t lastUpdateFrame_ = ~0ull;
};

// Tweeners are matched by T, so an alpha and a position tweener can run on one object side by
// side. A second Begin of the same T takes over the group 0 tweener already there, even in
// mid-run. The result is null when the object is missing or destroyed, or when the component
// cannot be added.
template <class T> T* AntiTweener::Begin(eng::GameObject* go, float duration) {
    if (!go || go->destroyed()) {
        eng::Log::Error(std::string("Unable to add ") + typeid(T).name());
        return nullptr;
    }
    T* tw = nullptr;
    for (T* c : go->GetComponents<T>())
        if (c->tweenGroup == 0) {
            tw = c;
            break;
        }
    if (!tw) tw = go->AddComponent<T>();
    if (!tw) {
        eng::Log::Error(std::string("Unable to add ") + typeid(T).name());
        return nullptr;
    }
    // The reset comes first so that the duration written next stands, and enabling comes last so
    // that the enable hook already sees the new duration.
    tw->ResetValue();
    tw->duration = duration;
    tw->SetEnabled(true);
    return tw;
}

namespace eng {
// Declarations are enough for the Handle members below; code that uses one of these objects must
// include its full definition.
class CanvasGroup;
class UiImage;
class SpriteRenderer;
}  // namespace eng

class AntiTweenAlpha : public AntiTweener {
public:
    float from = 1, to = 1;
    bool mCached = false;
    eng::Handle<eng::SpriteRenderer> mSr;
    eng::Handle<eng::CanvasGroup> mCanvasGroup;
    eng::Handle<eng::UiImage> mImage;

    // Fades `go` from its current alpha to `alpha`; a duration <= 0 sets it at once.
    static AntiTweenAlpha* Begin(eng::GameObject* go, float duration, float alpha);

    float value();
    void SetValue(float alpha);

    template <class B> static void Describe(B& b) {
        // The base fields are described first; without this call `duration`, `style` and the rest
        // would be missing for this type.
        AntiTweener::Describe(b);
        b.field("from", &AntiTweenAlpha::from).field("to", &AntiTweenAlpha::to);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    // Reads what is on the object now, so a fade can start from a half-finished one without a
    // jump.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

private:
    void Cache();
};

class AntiTweenPosition : public AntiTweener {
public:
    eng::Vec3 from, to;
    bool worldSpace = false;
    eng::Transform* mTrans = nullptr;  // its own object's: lives as long as the tweener

    static AntiTweenPosition* Begin(eng::GameObject* go, float duration, eng::Vec3 pos, bool worldSpace);
    // Leaves `worldSpace` false, so `pos` is taken as a local position.
    static AntiTweenPosition* Begin(eng::GameObject* go, float duration, eng::Vec3 pos) {
        return Begin(go, duration, pos, false);
    }

    // The position in this tweener's space: world (screen pixels for an
    // overlay element) or local (an element's anchored position).
    eng::Vec3 value();
    void SetValue(eng::Vec3 p);

    template <class B> static void Describe(B& b) {
        AntiTweener::Describe(b);
        b.field("from", &AntiTweenPosition::from)
            .field("to", &AntiTweenPosition::to)
            .field("worldSpace", &AntiTweenPosition::worldSpace);
    }

protected:
    void OnUpdate(float factor, bool isFinished) override;
    // value() depends on `worldSpace`, so that flag must be set before either end is loaded, or
    // `from` and `to` would be in different spaces.
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
};
