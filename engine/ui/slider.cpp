/*
 * Holds a value within its limits and shows it by moving the anchors of the fill and handle.
 * Pointer presses, drags and key steps end in Set, which cleans the value, places the visuals and
 * then notifies listeners if the value changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

namespace eng {

ENG_COMPONENT(Slider)

float Slider::normalizedValue() const {
    return maxValue > minValue ? (value_ - minValue) / (maxValue - minValue) : 0.0f;
}

void Slider::Set(float v, bool notify) {
    // NaN would pass through the clamp unchanged.
    if (std::isnan(v)) v = minValue;
    // Ordered here because std::clamp needs low before high, and the limits may be authored
    // reversed.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    bool changed = v != value_;
    value_ = v;
    Place();
    if (changed && notify) onValueChanged.Invoke(value_, *this, "onValueChanged", warned_);
}

void Slider::Place() {
    float t = normalizedValue();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2{0, 0};
        fill->anchorMax = Vec2{t, 1};
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2{t, handle->anchorMin->y};
        handle->anchorMax = Vec2{t, handle->anchorMax->y};
    }
}

void Slider::SetFromPointer(Vec2 screen) {
    if (!IsInteractable()) return;
    Rect r = ui::ScreenRectOf(gameObject());
    if (r.width <= 0) return;
    float t = std::clamp((screen.x - r.x) / r.width, 0.0f, 1.0f);
    // A press 50 pixels into a 200 pixel element gives t = 0.25, which is 15 for limits 10 to 30.
    SetValue(minValue + t * (maxValue - minValue));
}

void Slider::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

bool Slider::OnMove(Vec2 dir) {
    if (dir.x == 0 || std::abs(dir.y) > std::abs(dir.x)) return false;
    if (IsInteractable()) SetValue(value_ + (dir.x > 0 ? step : -step));
    // Used even when locked, so the selection does not jump away.
    return true;
}

}  // namespace eng
