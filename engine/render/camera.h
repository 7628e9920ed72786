#pragma once
// The orthographic camera. It looks down +z from its transform's position;
// `orthographicSize` is half the view height in world units, the width
// follows the screen's shape. Screen points are in pixels, origin bottom
// left, y up; their z is the distance in front of the camera.
#include "engine/objects/registry.h"
#include "engine/render/rect.h"

namespace eng {

class Camera : public Component {
public:
    Visible<float> orthographicSize = 5.0f;
    Visible<Color> backgroundColor = Color{0.19f, 0.30f, 0.47f, 1};

    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // The same for an explicit screen size (tests, off-screen targets).
    Vec3 WorldToScreenPoint(Vec3 world, int screenWidth, int screenHeight) const;
    Vec3 ScreenToWorldPoint(Vec3 screen, int screenWidth, int screenHeight) const;

    // The world rectangle in view.
    Rect ViewRect() const;
    Rect ViewRect(int screenWidth, int screenHeight) const;

    // The camera on the active object tagged "MainCamera", else on the
    // object named "Main Camera", else the first enabled camera; nullptr
    // when there is none.
    static Camera* main();

    template <class B> static void Describe(B& b) {
        b.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
    }
};

}  // namespace eng
