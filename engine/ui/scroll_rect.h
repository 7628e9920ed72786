#pragma once
// A vertical scroll view: `content` moves inside `viewport` (clipped to
// it) when dragged or scrolled with the wheel, and stays within its ends.
// Put the content's anchors and pivot at the top so it grows downward.
#include "engine/objects/registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace eng {

class ScrollRect : public Component,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport;  // empty: this object's rectangle
    float scrollSensitivity = 30;    // canvas units per wheel step

    // 1 shows the top of the content, 0 its bottom (1 when it all fits).
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;

    template <class B> static void Describe(B& b) {
        b.field("content", &ScrollRect::content)
            .field("viewport", &ScrollRect::viewport)
            .field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    }

protected:
    void Awake() override;

private:
    Rect ViewRect() const;
    // How far the content's top sits above the viewport's top, in pixels,
    // and the most it may.
    float Offset() const;
    float Range() const;
    void SetOffset(float pixels);

    bool dragging_ = false;
    float dragStartOffset_ = 0;
    Vec2 dragStartPointer_;
};

}  // namespace eng
