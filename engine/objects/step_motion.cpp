/*
 * Lends transforms an in-between pose for drawing and takes it back afterwards. Changes within a
 * step record where each transform started, Place writes the blends, and Restore must follow
 * before logic or the next step reads the transforms. Entries lie densely in one vector, each
 * transform holding its index.
 */
#include "engine/objects/step_motion.h"

#include <algorithm>

#include "engine/objects/transform.h"
#include "engine/routines/time.h"

namespace eng {

namespace {
Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

// The shorter way between two turns, normalised: steps are small, so a
// straight blend is as good as an arc.
Quat Blend(Quat a, Quat b, float t) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same turn, and a negative dot means the long way round. With b = -a, an
    // unflipped blend at 0.5 would be all zero, which cannot be normalised.
    if (dot < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return q.Normalized();
}
}  // namespace

// At 0.005 s past the latest step, with steps of 0.02 s, this is 0.25; without a step length it is
// 1, the step's own pose.
float StepMotion::alpha() {
    if (Time::fixedDeltaTime <= 0) return 1;
    return static_cast<float>(std::clamp((Time::time - Time::fixedTime) / Time::fixedDeltaTime, 0.0, 1.0));
}

void StepMotion::BeforeStepMove(Transform& t) {
    if (t.motionSlot_ < 0) {
        t.motionSlot_ = static_cast<int>(entries_.size());
        entries_.push_back(Entry{&t, {}, 0, {}, false, 0, -1});
    }
    Entry& e = entries_[static_cast<size_t>(t.motionSlot_)];
    // Only the first change may record the pose; a later one would store it half moved.
    if (e.step == Time::fixedStepCount) return;  // already moved in this step
    e.before = {t.localPos_, t.localRot_, t.localScale_};
    e.step = Time::fixedStepCount;
}

void StepMotion::AfterOutsideMove(Transform& t, Part part) {
    // Start and end become equal for that part, so any alpha yields the new value.
    Entry& e = entries_[static_cast<size_t>(t.motionSlot_)];
    switch (part) {
        case Part::Position: e.before.position = t.localPos_; break;
        case Part::Rotation: e.before.rotation = t.localRot_; break;
        case Part::Scale: e.before.scale = t.localScale_; break;
    }
}

void StepMotion::Forget(Transform& t) { Remove(static_cast<size_t>(t.motionSlot_)); }

void StepMotion::Remove(size_t index) {
    entries_[index].transform->motionSlot_ = -1;
    if (index + 1 != entries_.size()) {
        entries_[index] = entries_.back();
        entries_[index].transform->motionSlot_ = static_cast<int>(index);
    }
    entries_.pop_back();
}

void StepMotion::Place() {
    const float a = alpha();
    for (size_t i = 0; i < entries_.size();) {
        Entry& e = entries_[i];
        if (e.step != Time::fixedStepCount) {
            // Still since the step before: drawn where it stands, and no
            // longer followed.
            Remove(i);
            // Remove has put the last entry into slot i, so i must not advance.
            continue;
        }
        Transform& t = *e.transform;
        e.held = {t.localPos_, t.localRot_, t.localScale_};
        t.localPos_ = Lerp(e.before.position, e.held.position, a);
        t.localRot_ =
            e.before.rotation == e.held.rotation ? e.held.rotation : Blend(e.before.rotation, e.held.rotation, a);
        t.localScale_ = Lerp(e.before.scale, e.held.scale, a);
        e.placed = true;
        e.drawnStep = e.step;
        e.drawnAlpha = a;
        ++i;
    }
}

void StepMotion::Restore() {
    for (Entry& e : entries_) {
        // The held pose is valid only while placed is set; a second Restore changes nothing.
        if (!e.placed) continue;
        e.placed = false;
        Transform& t = *e.transform;
        t.localPos_ = e.held.position;
        t.localRot_ = e.held.rotation;
        t.localScale_ = e.held.scale;
    }
}

bool StepMotion::Pending() {
    const float a = alpha();
    for (const Entry& e : entries_) {
        // One the latest step left alone is drawn once more, at its pose.
        if (e.step != Time::fixedStepCount) return true;
        // Once alpha is clamped at 1, further frames match the drawn one until the next step.
        if (e.drawnStep != e.step || e.drawnAlpha != a) return true;
    }
    return false;
}

}  // namespace eng
