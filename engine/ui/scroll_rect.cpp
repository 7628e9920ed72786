/*
 * Keeps the content's top between level with the viewport's top and as far above it as the content
 * is taller. Drags and wheel steps are turned into a pixel offset, and both go through SetOffset,
 * which clamps it and moves the content's anchored position. Nothing but the drag start is stored:
 * the offset is measured anew from the two screen rectangles each time.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace eng {

ENG_COMPONENT(ScrollRect)

void ScrollRect::Awake() {
    // The viewport clips what scrolls out of it.
    GameObject* view = viewport ? viewport->gameObject() : gameObject();
    if (!view->GetComponent<RectMask2D>()) view->AddComponent<RectMask2D>();
}

Rect ScrollRect::ViewRect() const { return viewport ? viewport->screenRect() : ui::ScreenRectOf(gameObject()); }

float ScrollRect::Offset() const {
    if (!content) return 0;
    return content->screenRect().yMax() - ViewRect().yMax();
}

float ScrollRect::Range() const {
    if (!content) return 0;
    return std::max(0.0f, content->screenRect().height - ViewRect().height);
}

void ScrollRect::SetOffset(float pixels) {
    if (!content) return;
    float target = std::clamp(pixels, 0.0f, Range());
    float scale = ui::ScaleOf(gameObject());
    // Moves by the difference, converted from pixels to canvas units. At scale 2, going from
    // offset 10 to 50 adds 20 to y.
    content->anchoredPosition.Set(&Vec2::y, content->anchoredPosition->y + (target - Offset()) / scale);
}

float ScrollRect::verticalNormalizedPosition() const {
    float range = Range();
    // With range 200 and offset 50 this gives 0.75.
    return range > 0 ? std::clamp(1 - Offset() / range, 0.0f, 1.0f) : 1.0f;
}

void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetOffset((1 - std::clamp(value, 0.0f, 1.0f)) * Range());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    dragging_ = true;
    dragStartOffset_ = Offset();
    // From the press, so the threshold's movement is not lost.
    dragStartPointer_ = e.pressPosition;
}

// Measured from the drag's start, not summed per event, so a pointer pulled beyond an end must
// come back before the content moves again.
void ScrollRect::OnDrag(PointerEventData& e) {
    if (!dragging_ || !isActiveAndEnabled()) return;
    // Dragging up pulls the content up: further down the list.
    SetOffset(dragStartOffset_ + (e.position.y - dragStartPointer_.y));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
    if (!isActiveAndEnabled()) return;
    // Wheel up shows what is above.
    SetOffset(Offset() - e.scrollDelta.y * scrollSensitivity * ui::ScaleOf(gameObject()));
}

}  // namespace eng
