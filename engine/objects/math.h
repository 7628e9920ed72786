/*
 * Supplies vector arithmetic done component by component, and rotations that are built from
 * degrees, combined by multiplication and applied with Rotate. Euler calls AxisAngle once per
 * axis, then multiplies and renormalises the results. No state is shared, and default values are
 * usable as they stand: zero vectors, opaque white, no rotation.
 */
#pragma once
// Small value types: vectors, colours, quaternions. Plain data, no magic.
#include <cmath>

namespace eng {

constexpr float kDeg2Rad = 0.017453292519943295f;
constexpr float kRad2Deg = 57.29577951308232f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Implicit, so a Vec2 can go where a Vec3 is expected; z becomes 0, and a trip through xy()
    // and back loses depth.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
};

// Rotation as a unit quaternion. Euler angles are in degrees and applied
// about z, then x, then y, the order 2D scene authors expect (z first).
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
    constexpr bool operator==(const Quat&) const = default;

    static Quat Identity() { return {}; }
    // The axis may have any length, as it is scaled to 1; a zero axis gives the identity.
    static Quat AxisAngle(Vec3 axis, float degrees);
    static Quat Euler(float ex, float ey, float ez);
    static Quat Euler(Vec3 e) { return Euler(e.x, e.y, e.z); }
    // Angles normalised to 0..360.
    Vec3 EulerAngles() const;

    // The right operand turns first: for unit a and b, (a * b).Rotate(v) matches
    // a.Rotate(b.Rotate(v)).
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    // Holds only at unit length: with w = 2 and the rest 0, multiplying by this gives w = 4, not
    // 1.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;
};

}  // namespace eng
