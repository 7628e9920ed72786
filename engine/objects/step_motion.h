#pragma once
// What the physics step moves is drawn between its last two steps. Steps
// come every 0.02 s and frames at the display's rate, so drawing the step's
// own poses would show the walk in jerks (and, on change only, leave one
// frame in six without a present). Every object whose transform changes
// during a step is remembered with its pose before that step; while a frame
// is drawn, it stands at the pose between that one and the step's,
// `alpha()` of the way (the game time since the latest step, in steps).
// Logic, saves and state hashes only ever see the step's poses: the drawn
// ones are put back when drawing ends.
//
// A change outside the steps (a teleport, a turn, a scale set from a frame
// update) is drawn at once: that part of the pose is not interpolated.
#include <cstdint>
#include <vector>

#include "engine/objects/math.h"

namespace eng {

class Transform;

class StepMotion {
public:
    enum class Part { Position, Rotation, Scale };

    // The world sets this around each physics step.
    static void SetInStep(bool inStep) { inStep_ = inStep; }
    static bool inStep() { return inStep_; }

    // Drawing: Place stands every object moved by the latest step at its
    // drawn pose, Restore puts the step's poses back.
    static void Place();
    static void Restore();
    // Whether a frame drawn now would show something moved by the steps
    // elsewhere than the last drawn frame did.
    static bool Pending();
    // How far between the last two steps a frame drawn now stands (0..1).
    static float alpha();
    // Objects remembered (tests).
    static size_t count() { return entries_.size(); }

private:
    friend class Transform;
    // Called by Transform before (in a step) and after (outside one) a
    // part of its local pose changes.
    static void BeforeStepMove(Transform& t);
    static void AfterOutsideMove(Transform& t, Part part);
    static void Forget(Transform& t);

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    struct Entry {
        Transform* transform;  // forgets itself when it goes
        Pose before;           // at the start of the step that moved it
        uint64_t step = 0;     // that step's number
        Pose held;             // the step's pose while a drawn one stands in
        bool placed = false;
        uint64_t drawnStep = 0;
        float drawnAlpha = -1;
    };
    static void Remove(size_t index);

    static inline bool inStep_ = false;
    static inline std::vector<Entry> entries_;
};

}  // namespace eng
