#pragma once
// A horizontal slider: a value between minValue and maxValue that the
// pointer sets by pressing or dragging along the element, and keys or a
// pad change by `step` with left and right (up and down still move the
// selection). fillRect stretches from the left edge to the value and
// handleRect sits at it.
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace eng {

class Slider : public Selectable, public IDragHandler {
public:
    float minValue = 0, maxValue = 1;
    float step = 0.1f;
    bool wholeNumbers = false;
    Handle<RectTransform> fillRect, handleRect;
    ValueEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    // The value as a fraction from min to max.
    float normalizedValue() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    bool OnMove(Vec2 dir) override;

    template <class B> static void Describe(B& b) {
        Selectable::Describe(b);
        b.field("minValue", &Slider::minValue)
            .field("maxValue", &Slider::maxValue)
            .field("step", &Slider::step)
            .field("wholeNumbers", &Slider::wholeNumbers)
            .field("value", &Slider::value_)
            .field("fillRect", &Slider::fillRect)
            .field("handleRect", &Slider::handleRect)
            .field("onValueChanged", &Slider::onValueChanged);
    }

protected:
    void Start() override { Set(value_, false); }

private:
    void Set(float v, bool notify);
    void SetFromPointer(Vec2 screen);
    void Place();
    float value_ = 0;
};

}  // namespace eng
