#pragma once
// Position, rotation and scale of one scene object, local to its parent.
// World values are derived on demand through the parents.
#include "engine/objects/math.h"

namespace eng {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }

    Vec3 localPosition() const { return localPos_; }
    void SetLocalPosition(Vec3 p) { localPos_ = p; }
    Quat localRotation() const { return localRot_; }
    void SetLocalRotation(Quat q) { localRot_ = q.Normalized(); }
    Vec3 localEulerAngles() const { return localRot_.EulerAngles(); }
    void SetLocalEulerAngles(Vec3 e) { localRot_ = Quat::Euler(e); }
    Vec3 localScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) { localScale_ = s; }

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

    GameObject* owner_;
    Vec3 localPos_{};
    Quat localRot_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace eng
