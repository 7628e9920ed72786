#pragma once
// A 2D rigid body: the object it sits on, and the colliders on that object
// and below it, move as one body in the physics world.
//
//   - Rigidbody2D: { bodyType: Kinematic }
//   - Rigidbody2D: { gravityScale: -0.2, freezeRotation: true }
//
// The transform and the body agree: a transform moved by game code
// teleports the body before the next step, and after each step the body
// writes its position (and z rotation, unless frozen) back.
#include <memory>

#include "engine/objects/component.h"
#include "engine/objects/math.h"

namespace eng {

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

struct BodyState;

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Authored; changes take effect at the next physics step.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool freezeRotation = false;
    float linearDrag = 0;
    float angularDrag = 0.05f;

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool on) { bodyType = on ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic; }

    // World units per second; kept while the component is off.
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // A force in newtons through the centre of mass, for the next step.
    void AddForce(Vec2 force);

    template <class B> static void Describe(B& b) {
        b.field("bodyType", &Rigidbody2D::bodyType)
            .field("gravityScale", &Rigidbody2D::gravityScale)
            .field("mass", &Rigidbody2D::mass)
            .field("freezeRotation", &Rigidbody2D::freezeRotation)
            .field("linearDrag", &Rigidbody2D::linearDrag)
            .field("angularDrag", &Rigidbody2D::angularDrag);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSim;
    std::unique_ptr<BodyState> state_;
};

}  // namespace eng
