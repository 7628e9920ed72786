#pragma once
// Pointer events for interface elements. A component takes an event by
// deriving from its handler interface. The topmost raycast target under the
// pointer receives it, or failing that its nearest ancestor with a handler
// for that event; release, click and drag go to the element the press
// began on. Events come from the primary pointer (engine/input/pointer.h),
// read once per frame at the start of the frame, after the input pump.
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {

class GameObject;

struct PointerEventData {
    Vec2 position;       // screen pixels, origin bottom left
    Vec2 delta;          // since the previous frame
    Vec2 pressPosition;  // where the press began
    Vec2 scrollDelta;    // wheel steps, for scroll events
    bool dragging = false;
    // The raycast target hit at the press, and the one under the pointer now.
    GameObject* pressObject = nullptr;
    GameObject* hoverObject = nullptr;
};

struct IPointerDownHandler {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
struct IPointerUpHandler {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press and a release on the same element, with no drag between.
struct IPointerClickHandler {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
// Enter and leave reach every object from the hovered element up to the canvas.
struct IPointerEnterHandler {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& e) = 0;
};
struct IPointerExitHandler {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& e) = 0;
};
// A drag begins once the held pointer has moved dragThreshold pixels.
struct IBeginDragHandler {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) = 0;
};
struct IDragHandler {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& e) = 0;
};
struct IEndDragHandler {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& e) = 0;
};
// The mouse wheel over an element.
struct IScrollHandler {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& e) = 0;
};

}  // namespace eng
