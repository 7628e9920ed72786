#pragma once
// 2D colliders. A collider on an object with a Rigidbody2D, or below one,
// moves with that body; a collider with no body above it is static. The
// outline follows the object's (lossy) scale. Authored fields:
//
//   - BoxCollider2D: { size: [18, 5], offset: [0, 1], isTrigger: true }
//   - CircleCollider2D: { radius: 0.5 }
//   - EdgeCollider2D: { points: [[-1, 0], [1, 0]] }
//   - PolygonCollider2D: { points: [[0, 0], [2, 0], [1, 1]] }
//
// Changing offset, size, radius, points, isTrigger, the object's layer or
// switching the collider on takes effect at the next physics step (or
// query). A degenerate outline (an empty box, a radius of zero, an edge of
// fewer than two points, a polygon without area) logs an error naming the
// object and leaves the collider inert.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/math.h"

namespace eng {

class Rigidbody2D;
struct ShapeState;

class Collider2D : public Component {
public:
    ~Collider2D() override;

    Vec2 offset;
    bool isTrigger = false;

    // The body it moves with (nullptr: static), as of the last step.
    Rigidbody2D* attachedRigidbody() const;
    // Whether a world point lies inside (false while inert or off).
    bool OverlapPoint(Vec2 point) const;

    enum class Kind { Box, Circle, Edge, Polygon };
    Kind kind() const { return kind_; }

protected:
    explicit Collider2D(Kind kind);
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSim;
    Kind kind_;
    std::unique_ptr<ShapeState> state_;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() : Collider2D(Kind::Box) {}
    Vec2 size{1, 1};
    template <class B> static void Describe(B& b) {
        b.field("size", &BoxCollider2D::size)
            .field("offset", &Collider2D::offset)
            .field("isTrigger", &Collider2D::isTrigger);
    }
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() : Collider2D(Kind::Circle) {}
    float radius = 0.5f;
    template <class B> static void Describe(B& b) {
        b.field("radius", &CircleCollider2D::radius)
            .field("offset", &Collider2D::offset)
            .field("isTrigger", &Collider2D::isTrigger);
    }
};

// An open line of segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
public:
    EdgeCollider2D() : Collider2D(Kind::Edge) {}
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};
    template <class B> static void Describe(B& b) {
        b.field("points", &EdgeCollider2D::points)
            .field("offset", &Collider2D::offset)
            .field("isTrigger", &Collider2D::isTrigger);
    }
};

// A closed outline of any shape and size (convex or not, any number of
// points); it is cut into convex pieces for the simulation.
class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() : Collider2D(Kind::Polygon) {}
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    template <class B> static void Describe(B& b) {
        b.field("points", &PolygonCollider2D::points)
            .field("offset", &Collider2D::offset)
            .field("isTrigger", &Collider2D::isTrigger);
    }
};

// What a solid contact event tells each side. Valid during the call only.
struct Collision2D {
    Collider2D* collider = nullptr;       // the other collider
    Collider2D* otherCollider = nullptr;  // the receiver's own collider
    GameObject* gameObject = nullptr;     // the other collider's object
    Rigidbody2D* rigidbody = nullptr;     // the other's body; nullptr when static
    Vec2 point;                           // a contact point (world)
    Vec2 normal;                          // from the other collider toward ours
    Vec2 relativeVelocity;                // the other's velocity minus ours
    int contactCount = 0;                 // 0 on exit
};

}  // namespace eng
