#pragma once
// The placement of an interface element inside its parent's rectangle.
// Anchors are fractions of the parent rectangle; the pivot is the point of
// the element's own rectangle that sits at the anchored position. Sizes and
// positions are in canvas units (reference pixels), scaled by the canvas.
// Siblings draw in order, children after their parent.
#include "engine/objects/registry.h"
#include "engine/render/rect.h"

namespace eng {

class Canvas;

class RectTransform : public Component {
public:
    Visible<Vec2> anchorMin = Vec2{0.5f, 0.5f};
    Visible<Vec2> anchorMax = Vec2{0.5f, 0.5f};
    Visible<Vec2> pivot = Vec2{0.5f, 0.5f};
    Visible<Vec2> anchoredPosition;
    Visible<Vec2> sizeDelta = Vec2{100, 100};  // size minus the anchor box's size

    // Corners relative to the anchor box (lower left, upper right).
    Vec2 offsetMin() const;
    Vec2 offsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);
    // Stretches over the whole parent with no margin.
    void Stretch();

    // The element's rectangle in screen pixels (origin bottom left).
    Rect screenRect() const;
    // Its size in canvas units.
    Vec2 size() const;

    // The pivot in its canvas's world (Canvas::renderMode): screen pixels
    // on an overlay, world units on a camera canvas. Setting it moves
    // anchoredPosition, whatever the anchors; z is the canvas's own.
    Vec3 position() const;
    void SetPosition(Vec3 world);
    // The pivot relative to the parent's pivot, in the parent's units
    // (canvas units, divided by the parents' scales).
    Vec2 localPosition() const;
    void SetLocalPosition(Vec2 local);

    template <class B> static void Describe(B& b) {
        b.field("anchorMin", &RectTransform::anchorMin)
            .field("anchorMax", &RectTransform::anchorMax)
            .field("pivot", &RectTransform::pivot)
            .field("anchoredPosition", &RectTransform::anchoredPosition)
            .field("sizeDelta", &RectTransform::sizeDelta);
    }
};

namespace ui {
// The screen rectangle of any object on a canvas: its RectTransform's, else
// its parent's (an element without one fills its parent), the canvas's at
// the root.
Rect ScreenRectOf(const GameObject* go);
// The same given its parent's screen rectangle, for walks down the tree
// that already know it.
Rect ScreenRectIn(const GameObject* go, const Rect& parent);
// Pixels per canvas unit for the object's canvas (1 without one).
float ScaleOf(const GameObject* go);
// Screen pixels per unit of the object's own placement: the canvas's scale
// times the local scales of its parents below the canvas.
Vec2 PlacementScaleOf(const GameObject* go);
// A screen point relative to the element's pivot, in its own units (a
// pointer position turned into a place inside the rectangle).
Vec2 ScreenPointToLocalPoint(const RectTransform& rt, Vec2 screen);
}  // namespace ui

}  // namespace eng
