#pragma once
// Animator: plays the states of an animation controller on its object.
// It advances in LateUpdate, after every Update and the frame's routines,
// by scaled game time times `speed`; a disabled animator or an inactive
// object stands still. Names it does not know are ignored with a warning
// (once per name), so scene content with a missing state does not break.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/anim/anim_controller.h"
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {

class Animator : public Component {
public:
    std::shared_ptr<AnimController> controller;  // empty or bad: inert
    float speed = 1;

    // Switches to the state at once. Playing the state already playing
    // keeps it going, so code may call this every frame; pass a
    // normalised time (0: the start) to restart or jump within it.
    void Play(const std::string& state);
    void Play(const std::string& state, float normalizedTime);
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    bool GetBool(const std::string& name);
    int GetInteger(const std::string& name);
    float GetFloat(const std::string& name);

    bool HasState(std::string_view name);
    // "" while inert.
    const std::string& currentState();
    bool IsInState(std::string_view name) { return currentState() == name; }
    // 0 at the start of the state, 1 at the end of one pass; keeps growing
    // (loops counted in the whole part).
    float normalizedTime();
    float stateTime() const { return time_; }

    // Steps by `dt` game seconds; LateUpdate calls it with deltaTime * speed.
    void Advance(float dt);

    template <class B> static void Describe(B& b) {
        b.field("controller", &Animator::controller).field("speed", &Animator::speed);
        b.method("Play", static_cast<void (Animator::*)(const std::string&)>(&Animator::Play));
        b.method("SetTrigger", &Animator::SetTrigger);
        b.method("ResetTrigger", &Animator::ResetTrigger);
    }

protected:
    void LateUpdate() override;

private:
    bool Bind();                                // (re)starts on the current controller; false when inert
    int StateToPlay(const std::string& state);  // -1 (warned once) when unknown or inert
    void Enter(int state);
    void Step(float dt);
    void FireEvents(const AnimState& s, float lo, float hi, uint64_t generation);
    void ApplyPose(const AnimState& s, float t);
    bool TryTransitions(const AnimState& s, float before);
    bool Holds(const AnimTransition& t, bool ended) const;
    float* Param(const std::string& name, const char* action);
    void WarnOnce(const std::string& key, const std::string& text);

    const AnimController* bound_ = nullptr;
    int state_ = -1;
    float time_ = 0;
    bool entered_ = false;  // the next step samples from the start, events at 0 included
    int frame_ = -1;
    uint64_t generation_ = 0;  // bumps on every state entry, so events can tell
    std::vector<float> params_;
    std::vector<Handle<GameObject>> targets_;  // per track of the current state
    std::unordered_set<std::string> warned_;
};

}  // namespace eng
