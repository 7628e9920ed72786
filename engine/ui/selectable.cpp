/*
 * Turns pointer and submit events into a tint, a button press or a toggle change. Selectable keeps
 * the pressed and hovered flags and derives the target graphic's tint from them, again on each
 * update. A click and a submit share one path in both Button and Toggle. Toggles register with
 * their group while enabled; turning one on makes the group force the others off, and those report
 * their change through their own events.
 */
#include "engine/ui/selectable.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace eng {

ENG_COMPONENT(Button)
ENG_COMPONENT(Toggle)
ENG_COMPONENT(ToggleGroup)

namespace {
const bool kEnums = RegisterEnum<SelectionTransition>(
    {{"None", SelectionTransition::None}, {"ColorTint", SelectionTransition::ColorTint}});
}  // namespace

// ---- Selectable ---------------------------------------------------------

bool Selectable::IsInteractable() const { return interactable && ui::GroupsInteractable(gameObject()); }

Graphic* Selectable::Target() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::RefreshTint() {
    Graphic* g = Target();
    if (!g) return;
    if (transition == SelectionTransition::None) {
        g->stateTint = Color{};
        return;
    }
    // The first match wins: a locked element looks disabled even while pressed, and a press hides
    // the hover colour.
    g->stateTint = !IsInteractable() ? disabledColor
                   : pressed_        ? pressedColor
                   : hovered_        ? highlightedColor
                                     : normalColor;
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on a locked element is not remembered, so unlocking it under a held pointer does not
    // show it pressed.
    pressed_ = IsInteractable();
    RefreshTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pressed_ = false;
    RefreshTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    hovered_ = true;
    RefreshTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    hovered_ = false;
    RefreshTint();
}

// Events are sent to enabled components only, so the exit or release that would clear these flags
// may never arrive.
void Selectable::OnDisable() {
    pressed_ = hovered_ = false;
    RefreshTint();
}

// ---- Button -------------------------------------------------------------

void Button::Press() {
    if (!IsInteractable()) return;
    ui::CallAuthored(onClick.calls, nullptr, *this, "onClick", warned_);
    onClick.InvokeListeners();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

// ---- Toggle -------------------------------------------------------------

void Toggle::Start() { Set(isOn, false); }

// Joining with isOn set switches the others off, so among several that start on, the last enabled
// stays on.
void Toggle::OnEnable() { SetGroup(group.get()); }

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (registered_) registered_->Unregister(this);
    // Only the registration is dropped; `group` stays, so OnEnable can join again.
    registered_ = nullptr;
}

void Toggle::Update() {
    Selectable::Update();
    // Repeated on each update so that a direct write to isOn also reaches the check mark.
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (registered_) registered_->Unregister(this);
    group = g;
    registered_ = g;
    if (g) {
        g->Register(this);
        if (isOn) g->TurnedOn(this);
    }
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
    // The last toggle on in a group without switch-off stays on.
    if (!on && isOn && registered_ && !registered_->allowSwitchOff && isActiveAndEnabled()) {
        bool others = false;
        for (Toggle* t : registered_->toggles()) others |= t != this && t->isOn;
        if (!others) return;
    }
    bool changed = isOn != on;
    isOn = on;
    // Runs after isOn is set and before this toggle's own event: listeners hear the others go off
    // first, then this one go on. The others notify even when this change is a silent one.
    if (on && registered_) registered_->TurnedOn(this);
    if (Graphic* g = graphic.get()) g->SetEnabled(isOn);
    if (changed && notify) onValueChanged.Invoke(isOn, *this, "onValueChanged", warned_);
}

void Toggle::ForceOff() {
    if (!isOn) return;
    isOn = false;
    if (Graphic* g = graphic.get()) g->SetEnabled(false);
    onValueChanged.Invoke(false, *this, "onValueChanged", warned_);
}

void Toggle::OnPointerClick(PointerEventData&) { OnSubmit(); }

void Toggle::OnSubmit() {
    if (IsInteractable()) SetIsOn(!isOn);
}

// ---- ToggleGroup --------------------------------------------------------

void ToggleGroup::Register(Toggle* t) {
    Unregister(t);  // never listed twice
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle* t) {
    // Also sweeps out handles whose toggle is gone.
    std::erase_if(toggles_, [t](const Handle<Toggle>& h) { return !h || h.get() == t; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
    std::vector<Toggle*> out;
    for (auto& h : toggles_)
        if (Toggle* t = h.get()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    auto all = toggles();
    return std::any_of(all.begin(), all.end(), [](Toggle* t) { return t->isOn; });
}

void ToggleGroup::TurnedOn(Toggle* on) {
    for (Toggle* t : toggles())
        if (t != on) t->ForceOff();
}

// Goes through ForceOff, so it empties the group even when allowSwitchOff is false.
void ToggleGroup::SetAllTogglesOff() {
    for (Toggle* t : toggles()) t->ForceOff();
}

}  // namespace eng
