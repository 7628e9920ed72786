#pragma once
// Position, rotation and scale of one scene object, local to its parent.
// World values are derived on demand through the parents. Setting a new
// value marks a redraw (engine/objects/redraw.h).
#include "engine/objects/math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p) {
        if (p == localPos_) return;
        localPos_ = p;
        Moved();
    }
    Quat localRotation() const { return localRot_; }
    void SetLocalRotation(Quat q) { SetRotationExactly(q.Normalized()); }
    Vec3 localEulerAngles() const { return localRot_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { SetRotationExactly(Quat::Euler(e)); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        if (s == localScale_) return;
        localScale_ = s;
        Moved();
    }

    Vec3 position() const;
    void SetPosition(Vec3 p);
    Quat rotation() const;
    void SetRotation(Quat q);
    Vec3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
    // Product of the scales up the tree; ignores rotation, hence "lossy".
    Vec3 lossyScale() const;

    void Translate(Vec3 d) { SetPosition(position() + d); }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    const Transform* ParentTransform() const;
    void SetRotationExactly(Quat q) {
        if (q == localRot_) return;
        localRot_ = q;
        Moved();
    }
    // A visible change when the object is drawn at all (an inactive one
    // shows nothing; activating it is a change of its own). Children move
    // with their parent, so world-space changes are marked here too.
    void Moved() const;

    GameObject* owner_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
