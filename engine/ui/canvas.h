#pragma once
// Interface canvases: screen-space overlays drawn after the world, in
// ascending sortingOrder (equal orders in the order they were enabled). A canvas fills the
// screen; a CanvasScaler on it sets how many pixels one canvas unit covers.
#include <functional>
#include <vector>

#include "engine/objects/registry.h"
#include "engine/render/camera.h"
#include "engine/render/rect.h"

namespace eng {

// Where a canvas's elements are in the world. On an overlay the world of
// the interface is the screen itself, in pixels. A camera canvas stands
// planeDistance in front of a camera, so its elements have world positions
// in that camera's units (an item bar whose icons line up with the scene);
// it is still drawn over the world, like an overlay.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

class Canvas : public Component {
public:
    Visible<int> sortingOrder = 0;
    Visible<RenderMode> renderMode = RenderMode::ScreenSpaceOverlay;
    Handle<Camera> worldCamera;  // empty: the main camera
    Visible<float> planeDistance = 100.0f;

    // A screen point (pixels) in this canvas's world, and back. A camera
    // canvas without any camera works like an overlay.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Pixels per canvas unit (from the scaler; 1 without one).
    float scaleFactor() const;
    Rect pixelRect() const;
    // Size in canvas units.
    Vec2 size() const;
    // Whether this canvas sits under no other canvas.
    bool isRootCanvas() const;

    // Enabled root canvases, back to front.
    static std::vector<Canvas*> RootCanvases();

    // The screen size in pixels the interface lays out for. Set by the
    // drawing module; tests set their own. Empty: 1280 x 720.
    static std::function<Vec2()> screenSizeSource;
    static Vec2 screenSize();

    template <class B> static void Describe(B& b) {
        b.field("sortingOrder", &Canvas::sortingOrder)
            .field("renderMode", &Canvas::renderMode)
            .field("worldCamera", &Canvas::worldCamera)
            .field("planeDistance", &Canvas::planeDistance);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Camera* ViewCamera() const;  // nullptr on an overlay
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public Component {
public:
    Visible<ScaleMode> uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Visible<float> scaleFactor = 1.0f;  // ConstantPixelSize
    Visible<Vec2> referenceResolution = Vec2{800, 600};
    // 0 fits the width to the reference, 1 the height; in between blends
    // the two on a log scale, so 0.5 treats growing and shrinking alike.
    Visible<float> matchWidthOrHeight = 0.0f;

    float ScaleFor(Vec2 screen) const;

    template <class B> static void Describe(B& b) {
        b.field("uiScaleMode", &CanvasScaler::uiScaleMode)
            .field("scaleFactor", &CanvasScaler::scaleFactor)
            .field("referenceResolution", &CanvasScaler::referenceResolution)
            .field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
    }
};

// Fades and locks a subtree: alpha multiplies down through nested groups;
// a non-interactable group disables the buttons and fields under it; with
// blocksRaycasts off, the pointer passes through its elements.
class CanvasGroup : public Component {
public:
    Visible<float> alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;

    template <class B> static void Describe(B& b) {
        b.field("alpha", &CanvasGroup::alpha)
            .field("interactable", &CanvasGroup::interactable)
            .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    }
};

// Clips drawing and pointer hits of its descendants to its rectangle
// (scroll views put one on their viewport).
class RectMask2D : public Component {};

namespace ui {
// The product of the enabled canvas groups' alphas from the object up.
float GroupAlpha(const GameObject* go);
// False when an enabled canvas group above (or on) the object is not interactable.
bool GroupsInteractable(const GameObject* go);
// The root canvas above (or on) an object.
Canvas* CanvasOf(const GameObject* go);
}  // namespace ui

}  // namespace eng
