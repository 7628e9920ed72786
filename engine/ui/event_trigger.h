#pragma once
// Authored calls per pointer event, for elements that need no script of
// their own (the texts of a pop-up telling it which one is hovered). A call
// without an argument of its own gets the element the event is about: the
// one now under the pointer for enter and exit (none when it left the
// interface), the one the press began on for down, up and click. Like any
// handler it takes these events from the elements below it that have none.
#include <string>
#include <unordered_set>

#include "engine/objects/registry.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/ui_call.h"

namespace eng {

class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    ValueEvent<Handle<GameObject>> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick;

    void OnPointerEnter(PointerEventData& e) override { Fire(pointerEnter, e.hoverObject, "pointerEnter"); }
    void OnPointerExit(PointerEventData& e) override { Fire(pointerExit, e.hoverObject, "pointerExit"); }
    void OnPointerDown(PointerEventData& e) override { Fire(pointerDown, e.pressObject, "pointerDown"); }
    void OnPointerUp(PointerEventData& e) override { Fire(pointerUp, e.pressObject, "pointerUp"); }
    void OnPointerClick(PointerEventData& e) override { Fire(pointerClick, e.pressObject, "pointerClick"); }

    template <class B> static void Describe(B& b) {
        b.field("pointerEnter", &EventTrigger::pointerEnter)
            .field("pointerExit", &EventTrigger::pointerExit)
            .field("pointerDown", &EventTrigger::pointerDown)
            .field("pointerUp", &EventTrigger::pointerUp)
            .field("pointerClick", &EventTrigger::pointerClick);
    }

private:
    void Fire(const ValueEvent<Handle<GameObject>>& ev, GameObject* about, const char* name) {
        ev.Invoke(Handle<GameObject>(about), *this, name, warned_);
    }
    std::unordered_set<std::string> warned_;  // authored calls already reported
};

}  // namespace eng
