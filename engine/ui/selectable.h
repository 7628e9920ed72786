#pragma once
// Buttons and toggles: elements the pointer presses, with a colour tint on
// their target graphic for hover, press and the disabled look.
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/objects/registry.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_call.h"

namespace eng {

enum class SelectionTransition { None, ColorTint };

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    bool interactable = true;
    // Keys and pads may choose it (a backdrop that closes its window on a
    // tap beside the panel should not be).
    bool navigable = true;
    SelectionTransition transition = SelectionTransition::ColorTint;
    Handle<Graphic> targetGraphic;  // empty: the graphic on this object
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Its own flag, and no canvas group above locks it.
    bool IsInteractable() const;
    bool isHovered() const { return hovered_; }
    // Chosen and confirmed by key or pad: what a click would do.
    virtual void OnSubmit() {}
    // A key or pad direction while selected: true when the element used it
    // (a slider changes its value) instead of moving the selection on.
    virtual bool OnMove(Vec2 /*dir*/) { return false; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    template <class B> static void Describe(B& b) {
        b.field("interactable", &Selectable::interactable)
            .field("navigable", &Selectable::navigable)
            .field("transition", &Selectable::transition)
            .field("targetGraphic", &Selectable::targetGraphic)
            .field("normalColor", &Selectable::normalColor)
            .field("highlightedColor", &Selectable::highlightedColor)
            .field("pressedColor", &Selectable::pressedColor)
            .field("disabledColor", &Selectable::disabledColor);
    }

protected:
    void Update() override { RefreshTint(); }
    void OnDisable() override;
    void RefreshTint();
    Graphic* Target() const;

    std::unordered_set<std::string> warned_;  // authored calls already reported

private:
    bool pressed_ = false;
    bool hovered_ = false;
};

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    // What a click does: the authored calls, then the code listeners.
    void Press();
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override { Press(); }

    template <class B> static void Describe(B& b) {
        Selectable::Describe(b);
        b.field("onClick", &Button::onClick);
        b.method("Press", &Button::Press);
    }
};

class Toggle;

// At most one toggle of a group is on; with allowSwitchOff, none may be.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> toggles() const;
    void SetAllTogglesOff();

    template <class B> static void Describe(B& b) { b.field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

private:
    friend class Toggle;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    void TurnedOn(Toggle* t);  // switches the others off
    std::vector<Handle<Toggle>> toggles_;
};

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = false;
    Handle<Graphic> graphic;  // the check mark, shown while on
    Handle<ToggleGroup> group;
    ValueEvent<bool> onValueChanged;

    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    void SetGroup(ToggleGroup* g);
    void OnPointerClick(PointerEventData& e) override;
    void OnSubmit() override;

    template <class B> static void Describe(B& b) {
        Selectable::Describe(b);
        b.field("isOn", &Toggle::isOn)
            .field("graphic", &Toggle::graphic)
            .field("group", &Toggle::group)
            .field("onValueChanged", &Toggle::onValueChanged);
        b.method("SetIsOn", &Toggle::SetIsOn);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ForceOff();  // by the group: its rule must not refuse it
    ToggleGroup* registered_ = nullptr;
};

}  // namespace eng
