// One frame: starts, physics steps, updates, routines, drawing, destroys
// and loads, in that order.
#include <algorithm>

#include "engine/objects/step_motion.h"
#include "engine/objects/world.h"
#include "engine/platform/main_thread.h"
#include "engine/routines/routine.h"
#include "engine/routines/time.h"

namespace eng {

// Advances the game clocks, then passes each hook over a flat list of enabled components on active
// objects, parents ahead of their children. The list is rebuilt only when version_ has changed.
// Every pass needs DrainStarts, Snapshot and dispatch in that order, since a Start can change the
// tree and dispatch skips what has not started.
void World::Snapshot() {
    if (snapshotVersion_ == version_) return;
    snapshotVersion_ = version_;
    snapshot_.clear();
    auto visit = [this](auto&& self, GameObject* go) -> void {
        if (!go->activeInHierarchy_) return;
        for (auto& c : go->components_)
            if (c->enableHooked_) snapshot_.push_back(c.get());
        for (auto& ch : go->children_) self(self, ch.get());
    };
    ForEachRoot([&](GameObject* r) { visit(visit, r); });
}

#define ENG_DISPATCH(HOOK)                                                \
    for (size_t i = 0; i < snapshot_.size(); ++i) {                       \
        Component* c = snapshot_[i];                                      \
        if (c->destroyed_ || !c->enableHooked_ || !c->started_) continue; \
        SafeCall(c, #HOOK, [](Component* x) { x->HOOK(); });              \
    }

void World::Frame(float dt) {
    dt = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    inFrame_ = true;
    // snapshot_ holds raw pointers, so a component destroyed mid-pass must keep its memory while
    // its flags can still be read.
    holdFrees_ = true;

    RunHooks(FramePhase::BeginFrame);
    MainThread::RunPosted();  // work other threads handed over, before anything starts
    DrainStarts();

    // Physics steps catch up with game time, a bounded number per frame.
    int steps = 0;
    // With both clocks at 0 and a step of 0.02, a time of 0.05 runs two steps and leaves 0.01 for
    // later frames. The 1e-9 absorbs rounding when a step lands exactly on the current time.
    while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9) {
        if (steps == Time::maxFixedStepsPerFrame) {
            Time::fixedTime = Time::time;  // drop the backlog
            break;
        }
        ++steps;
        Time::fixedTime += Time::fixedDeltaTime;
        ++Time::fixedStepCount;
        Time::inFixedStep = true;
        StepMotion::SetInStep(true);
        DrainStarts();
        Snapshot();
        ENG_DISPATCH(FixedUpdate)
        RunHooks(FramePhase::PhysicsStep);
        Routines::ResumeFixedStep();
        RunHooks(FramePhase::AfterPhysics);
        StepMotion::SetInStep(false);
        Time::inFixedStep = false;
    }

    DrainStarts();
    RunHooks(FramePhase::BeforeUpdate);
    DrainStarts();
    Snapshot();
    ENG_DISPATCH(Update)
    Routines::ResumeFrame();
    ProcessTimers();
    // What Update, routines or timers enabled gets its Start here, in time for this frame's
    // LateUpdate.
    DrainStarts();
    Snapshot();
    ENG_DISPATCH(LateUpdate)
    RunHooks(FramePhase::Render);
    Routines::ResumeEndOfFrame();
    RunHooks(FramePhase::EndFrame);
    holdFrees_ = false;  // no dispatch list is walked from here on
    ProcessDestroys();
    ProcessLoads();
    // Cleared only after the loads, because RequestLoad counts a request made outside a frame as
    // the next frame's.
    inFrame_ = false;
    FreeBuried();
}

}  // namespace eng
