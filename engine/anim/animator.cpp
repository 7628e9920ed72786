/*
 * Plays a controller's states on the component's object, advancing one clock per state. Each
 * advance binds to the current controller if it changed, steps the clock, writes the pose, fires
 * the events the step passed over, and then tests transitions, which may enter another state and
 * pose it in the same frame. Public calls bind first too, so they work before the first frame and
 * after a controller swap. Parameters are kept as floats whatever their declared type. A
 * generation counter, raised on each state entry, lets event firing notice that a handler has
 * changed the state.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <limits>

#include "engine/anim/anim_bindings.h"
#include "engine/objects/registry.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

ENG_COMPONENT(Animator)

namespace {
// More transitions than this in one frame means a cycle of instant states.
constexpr int kMaxTransitionsPerFrame = 8;
}  // namespace

// Compares raw pointers, so the usual call costs one test. A different controller resets the
// parameters to their initial values and starts in state 0; a missing or empty one leaves state_
// at -1, which makes later calls return false as well.
bool Animator::Bind() {
    if (bound_ == controller.get()) return state_ >= 0;
    bound_ = controller.get();
    state_ = -1;
    params_.clear();
    targets_.clear();
    if (!bound_ || bound_->states.empty()) return false;
    for (auto& p : bound_->parameters) params_.push_back(p.initial);
    Enter(0);
    return true;
}

// Also serves to restart the current state. Clearing frame_ forces the sprite to be set again even
// if the new state begins at the same frame index.
void Animator::Enter(int state) {
    state_ = state;
    time_ = 0;
    entered_ = true;
    frame_ = -1;
    ++generation_;
    targets_.clear();
    GameObject* self = gameObject();
    for (auto& track : bound_->states[state].tracks) {
        GameObject* go = track.path.empty() ? self : self->FindChild(track.path);
        if (!go) WarnOnce("path:" + track.path, "has no child '" + track.path + "' to animate");
        // A missing child still gets an entry, because targets_ is indexed in step with the
        // state's tracks. Paths are looked up only here, so a child added later is not animated
        // until the next entry.
        targets_.emplace_back(go);
    }
}

int Animator::StateToPlay(const std::string& state) {
    if (!Bind()) return -1;
    int i = bound_->FindState(state);
    if (i < 0) WarnOnce("state:" + state, "has no state '" + state + "'");
    return i;
}

void Animator::Play(const std::string& state) {
    int i = StateToPlay(state);
    if (i >= 0 && i != state_) Enter(i);
}

void Animator::Play(const std::string& state, float normalizedTime) {
    int i = StateToPlay(state);
    if (i < 0) return;
    Enter(i);
    // Must follow Enter, which zeroes the time. A normalizedTime of 0.5 in a 2 second state starts
    // it at 1 second.
    time_ = std::max(0.0f, normalizedTime) * bound_->states[i].length;
}

float* Animator::Param(const std::string& name, const char* action) {
    if (!Bind()) return nullptr;
    int i = bound_->FindParam(name);
    if (i < 0) {
        WarnOnce("param:" + name, std::string("cannot ") + action + " '" + name + "': no such parameter");
        return nullptr;
    }
    // Points into params_, which a rebind refills, so use it at once and do not store it.
    return &params_[i];
}

void Animator::SetTrigger(const std::string& name) {
    if (float* p = Param(name, "set trigger")) *p = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* p = Param(name, "reset trigger")) *p = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (float* p = Param(name, "set bool")) *p = value ? 1.0f : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (float* p = Param(name, "set integer")) *p = static_cast<float>(value);
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* p = Param(name, "set float")) *p = value;
}
bool Animator::GetBool(const std::string& name) {
    float* p = Param(name, "read bool");
    return p && *p != 0;
}
int Animator::GetInteger(const std::string& name) {
    float* p = Param(name, "read integer");
    return p ? static_cast<int>(std::lround(*p)) : 0;
}
float Animator::GetFloat(const std::string& name) {
    float* p = Param(name, "read float");
    return p ? *p : 0.0f;
}

bool Animator::HasState(std::string_view name) { return Bind() && bound_->FindState(name) >= 0; }

const std::string& Animator::currentState() {
    static const std::string kNone;
    return Bind() ? bound_->states[state_].name : kNone;
}

float Animator::normalizedTime() {
    if (!Bind()) return 0;
    float len = bound_->states[state_].length;
    // Time is not wrapped for loops: 3.75 seconds into a 1.5 second clip gives 2.5. A pose without
    // duration counts as finished.
    return len > 0 ? time_ / len : 1.0f;
}

void Animator::LateUpdate() { Advance(Time::deltaTime * speed); }

void Animator::Advance(float dt) {
    if (!Bind()) return;
    // A negative dt, from a negative speed for instance, holds the clip still instead of playing
    // it backwards.
    Step(std::max(0.0f, dt));
    for (int n = 0; n < kMaxTransitionsPerFrame && state_ >= 0; ++n) {
        const AnimState& s = bound_->states[state_];
        if (!TryTransitions(s, time_ - std::max(0.0f, dt))) break;
        Step(0);  // the new state shows its first pose this frame
        // The entered state has used no time yet, so the next round must not subtract this frame's
        // step when working out the time before it.
        dt = 0;
    }
}

void Animator::Step(float dt) {
    const AnimState& s = bound_->states[state_];
    float lo = entered_ ? -std::numeric_limits<float>::infinity() : time_;
    entered_ = false;
    time_ += dt;
    uint64_t generation = generation_;
    // Only the time given to the pose is wrapped or clamped; time_ itself keeps growing, which
    // event ranges and end detection rely on.
    ApplyPose(s, s.loop && s.length > 0 ? std::fmod(time_, s.length) : std::min(time_, s.length));
    FireEvents(s, lo, time_, generation);
}

void Animator::FireEvents(const AnimState& s, float lo, float hi, uint64_t generation) {
    auto fire = [&](const AnimEvent& e) {
        GameObject* go = gameObject();
        bool any = false;
        // Goes by index and rereads the size each time, since a handler may change the component
        // list and invalidate iterators.
        for (size_t i = 0; i < go->components().size(); ++i) {
            Component* c = go->components()[i].get();
            if (!c->destroyed()) any |= c->CallMethod(e.method, e.arg);
        }
        if (!any) {
            Log::Error("Animator on '" + go->Path() + "': animation event '" + e.method + "' in state '" + s.name +
                       "' has no component method of that name");
        }
        // A handler may have switched state or destroyed the object.
        return generation == generation_ && !go->destroyed();
    };
    // From the start (events at 0 included) on entry, else after lo.
    const bool fromStart = lo == -std::numeric_limits<float>::infinity();
    const float a = fromStart ? 0.0f : lo;
    // Open at the low end and closed at the high end, so an event exactly on the border of two
    // steps fires once. In a looping 1.5 second clip, a step from 1.4 to 2.1 fires an event at 0.5
    // in pass 1, as 1.5 + 0.5 = 2.0.
    auto inRange = [&](float at) { return (fromStart ? at >= a : at > a) && at <= hi; };
    if (!s.loop || s.length <= 0) {
        for (auto& e : s.events)
            if (inRange(e.time) && !fire(e)) return;
        return;
    }
    // Looping: each pass of the clip between a and hi.
    for (long pass = static_cast<long>(std::floor(a / s.length)); pass * s.length <= hi; ++pass)
        for (auto& e : s.events)
            if (inRange(pass * s.length + e.time) && !fire(e)) return;
}

void Animator::ApplyPose(const AnimState& s, float t) {
    GameObject* self = gameObject();
    if (!s.frames.empty()) {
        int count = static_cast<int>(s.frames.size());
        // The small addition keeps rounding from showing the previous frame: at 8 fps, a time just
        // under 0.25 may give 1.99999, which should count as frame 2.
        int f = static_cast<int>(std::floor(t * s.fps + 1e-4f));
        f = s.loop ? f % count : std::min(f, count - 1);
        // The sprite is written only when the index changes, not at every step.
        if (f != frame_) {
            frame_ = f;
            if (!AnimBindings::SetSprite(*self, s.frames[f])) WarnOnce("sprite", "has no renderer to show its frames");
        }
    }
    float v[4];
    for (size_t i = 0; i < s.tracks.size() && i < targets_.size(); ++i) {
        GameObject* go = targets_[i].get();
        if (!go) continue;
        const AnimTrack& track = s.tracks[i];
        track.Sample(t, v);
        Transform& tr = go->transform();
        switch (track.property) {
            case AnimProperty::Position:
                // Two numbers leave the depth (z) as it was.
                tr.SetLocalPosition({v[0], v[1], track.arity == 2 ? tr.localPosition().z : v[2]});
                break;
            case AnimProperty::Scale: tr.SetLocalScale({v[0], v[1], v[2]}); break;
            case AnimProperty::Rotation: tr.SetLocalEulerAngles({v[0], v[1], v[2]}); break;
            case AnimProperty::Color:
                if (!AnimBindings::SetColor(*go, {v[0], v[1], v[2], v[3]}))
                    WarnOnce("color:" + track.path, "has nothing to colour at '" + track.path + "'");
                break;
            case AnimProperty::Alpha: {
                Color c;
                if (AnimBindings::GetColor(*go, c)) {
                    c.a = v[0];
                    AnimBindings::SetColor(*go, c);
                } else {
                    WarnOnce("color:" + track.path, "has nothing to colour at '" + track.path + "'");
                }
                break;
            }
            case AnimProperty::Active:
                // Active keys are numbers, with 0.5 and above meaning on; SetActive is called only
                // for a real change.
                if (go->activeSelf() != (v[0] >= 0.5f)) go->SetActive(v[0] >= 0.5f);
                break;
        }
    }
}

// All conditions must hold, so an empty list passes at once unless atEnd is set. Nothing is
// consumed here, so a failed test leaves triggers set for later.
bool Animator::Holds(const AnimTransition& t, bool ended) const {
    if (t.atEnd && !ended) return false;
    for (auto& c : t.when) {
        float p = params_[c.param];
        bool ok = false;
        switch (c.op) {
            case AnimCompare::Trigger:
            case AnimCompare::IsTrue: ok = p != 0; break;
            case AnimCompare::IsFalse: ok = p == 0; break;
            case AnimCompare::Equals: ok = p == c.value; break;
            case AnimCompare::NotEqual: ok = p != c.value; break;
            case AnimCompare::Greater: ok = p > c.value; break;
            case AnimCompare::Less: ok = p < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions(const AnimState& s, float before) {
    // A clip ends once (held afterwards) when it does not loop, and at
    // every pass when it does.
    bool ended = s.loop && s.length > 0 ? std::floor(time_ / s.length) > std::floor(std::max(0.0f, before) / s.length)
                                        : time_ >= s.length;
    // Clears only the triggers this transition names; others stay set until a transition uses them
    // or ResetTrigger is called.
    auto take = [&](const AnimTransition& t) {
        for (auto& c : t.when)
            if (c.op == AnimCompare::Trigger) params_[c.param] = 0;  // consumed
        Enter(t.to);
    };
    // List order is priority. The current state is skipped, or a condition that stays true would
    // restart it over and over; a state's own transitions may lead back to itself.
    for (auto& t : bound_->anyState)
        if (t.to != state_ && Holds(t, ended)) return take(t), true;
    for (auto& t : s.transitions)
        if (Holds(t, ended)) return take(t), true;
    return false;
}

void Animator::WarnOnce(const std::string& key, const std::string& text) {
    // The keys outlive state and controller changes, so a repeated problem is logged once per
    // animator.
    if (!warned_.insert(key).second) return;
    Log::Warning("Animator on '" + gameObject()->Path() + "' " + text);
}

}  // namespace eng
