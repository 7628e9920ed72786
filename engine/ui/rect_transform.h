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
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};  // size minus the anchor box's size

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

    template <class B>
    static void Describe(B& b) {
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
// Pixels per canvas unit for the object's canvas (1 without one).
float ScaleOf(const GameObject* go);
// The overlap of two rectangles (zero size when apart).
Rect Overlap(const Rect& a, const Rect& b);
}  // namespace ui

}  // namespace eng
