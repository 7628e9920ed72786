#pragma once
// Position, rotation and scale of one scene object, local to its parent.
// World values are derived on demand through the parents. Setting a new
// value marks a redraw (engine/objects/redraw.h).
#include "engine/objects/math.h"
#include "engine/objects/step_motion.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    ~Transform() {
        if (motionSlot_ >= 0) StepMotion::Forget(*this);
    }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p) {
        if (p == localPos_) return;
        Moving();
        localPos_ = p;
        Moved(StepMotion::Part::Position);
    }
    Quat localRotation() const { return localRot_; }
    void SetLocalRotation(Quat q) { SetRotationExactly(q.Normalized()); }
    Vec3 localEulerAngles() const { return localRot_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetRotationExactly(Quat::Euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (s == localScale_) return;
        Moving();
        localScale_ = s;
        Moved(StepMotion::Part::Scale);
    }

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    // Product of the scales up the tree; ignores rotation, hence "lossy".
    Vec3 lossyScale() const;

    // Drawn where it stands from now on, not between two steps (a new
    // parent makes the pose before the step meaningless).
    void DrawAsIs() {
        if (motionSlot_ >= 0) StepMotion::Forget(*this);
    }

    void Translate(Vec3 d) { SetPosition(position() + d); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class StepMotion;
    const Transform* ParentTransform() const;
    // A physics step remembers the pose it started from, to draw between.
    void Moving() {
        if (StepMotion::inStep()) StepMotion::BeforeStepMove(*this);
    }
    void SetRotationExactly(Quat q) {
        if (q == localRot_) return;
        Moving();
        localRot_ = q;
        Moved(StepMotion::Part::Rotation);
    }
    // A visible change when the object is drawn at all (an inactive one
    // shows nothing; activating it is a change of its own). Children move
    // with their parent, so world-space changes are marked here too.
    void Moved(StepMotion::Part part) {
        if (motionSlot_ >= 0 && !StepMotion::inStep()) StepMotion::AfterOutsideMove(*this, part);
        MarkRedraw();
    }
    void MarkRedraw() const;

    GameObject* owner_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
    int motionSlot_ = -1;  // in StepMotion while a step moved it
};

}  // namespace eng
