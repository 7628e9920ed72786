/*
 * Turns the frame's pointer state into interface events. At the start of a frame, Process finds
 * the topmost element under the pointer, updates hover, sends any gathered scroll, and then
 * handles press, drag and release in that order. One shared state remembers what was pressed and
 * which objects handle the rest of the gesture, so a release reaches the element that took the
 * press wherever the pointer ends up. Objects are kept as handles and looked up again at each
 * send, because a handler may destroy them.
 */
#include "engine/ui/ui_events.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/objects/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {

struct State {
    bool held = false;
    bool dragging = false;
    Vec2 pressPosition;
    Handle<GameObject> press;                    // the raycast target hit
    Handle<GameObject> down, up, click, drag;    // their handlers
    std::vector<Handle<GameObject>> hoverChain;  // hovered element up to its root
    Vec2 scroll;
    bool installed = false;
};

State& S() {
    static State s;
    return s;
}

template <class I> bool Handles(GameObject* go) {
    for (auto& c : go->components())
        if (!c->destroyed() && c->isActiveAndEnabled() && dynamic_cast<I*>(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with a handler of this kind
// (none for no object).
template <class I> GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->parent())
        if (Handles<I>(go)) return go;
    return nullptr;
}

// Reaches each enabled component of the object that implements the interface, not just the first.
// Ancestors are not tried here; callers pick the object with FindHandler.
template <class I, class F> void Send(GameObject* go, F&& call) {
    if (!go) return;
    // By index: a handler may add components or destroy its object.
    for (size_t i = 0; i < go->components().size() && !go->destroyed(); ++i) {
        Component* c = go->components()[i].get();
        if (c->destroyed() || !c->isActiveAndEnabled()) continue;
        if (auto* h = dynamic_cast<I*>(c)) call(*h);
    }
}

bool RaycastTarget(const GameObject* go) {
    for (auto* g : go->GetComponents<Graphic>())
        if (g->raycastTarget && g->isActiveAndEnabled()) return true;
    return false;
}

// Searches in the reverse of drawing order: the last child first and the object itself after its
// children, so what is drawn on top is hit first. A point outside the clip rules out the whole
// subtree, but without a mask a child reaching beyond its parent's rectangle can still be hit.
GameObject* HitTree(GameObject* go, Vec2 p, const Rect& parentRect, std::optional<Rect> clip) {
    if (!go->activeInHierarchy()) return nullptr;
    // Shuts out the children too, so the pointer reaches whatever lies behind the group.
    if (auto* g = go->GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return nullptr;
    Rect r = ui::ScreenRectIn(go, parentRect);
    if (auto* m = go->GetComponent<RectMask2D>(); m && m->enabled()) clip = clip ? Rect::Intersect(*clip, r) : r;
    if (clip && !clip->Contains(p)) return nullptr;
    const auto& kids = go->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (GameObject* hit = HitTree(it->get(), p, r, clip)) return hit;
    return RaycastTarget(go) && r.Contains(p) ? go : nullptr;
}

PointerEventData EventFor(const PointerFrame& pf, GameObject* hover) {
    PointerEventData e;
    e.position = pf.position;
    e.delta = pf.delta;
    e.pressPosition = S().pressPosition;
    e.dragging = S().dragging;
    e.pressObject = S().press.get();
    e.hoverObject = hover;
    return e;
}

// Enter and leave for every object whose place in the hovered chain changed.
void UpdateHover(GameObject* hit, PointerEventData& e) {
    std::vector<Handle<GameObject>> chain;
    for (GameObject* go = hit; go; go = go->parent()) chain.emplace_back(go);
    auto contains = [](const std::vector<Handle<GameObject>>& list, GameObject* go) {
        return std::any_of(list.begin(), list.end(), [go](const Handle<GameObject>& h) { return h.get() == go; });
    };
    auto old = std::move(S().hoverChain);
    // Stored before anything is sent, so a handler that asks for hovered() gets the new element.
    S().hoverChain = chain;
    // Leaves go from the innermost object outward, enters from the root inward. Moving from button
    // A to button B in the same panel sends A an exit and B an enter; the panel stays in both
    // chains and hears nothing.
    for (auto& h : old)
        if (GameObject* go = h.get(); go && !contains(chain, go))
            Send<IPointerExitHandler>(go, [&](auto& x) { x.OnPointerExit(e); });
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (GameObject* go = it->get(); go && !contains(old, go))
            Send<IPointerEnterHandler>(go, [&](auto& x) { x.OnPointerEnter(e); });
}

}  // namespace

GameObject* UiEvents::Raycast(Vec2 screen) {
    auto canvases = Canvas::RootCanvases();
    // Backwards, since the canvas drawn last lies on top.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject* root = (*it)->gameObject();
        if (GameObject* hit = HitTree(root, screen, (*it)->pixelRect(), std::nullopt)) return hit;
    }
    return nullptr;
}

// Steps add up until the next Process sends them as one event.
void UiEvents::AddScroll(Vec2 steps) { S().scroll = S().scroll + steps; }

GameObject* UiEvents::pressed() { return S().press.get(); }

GameObject* UiEvents::hovered() { return S().hoverChain.empty() ? nullptr : S().hoverChain.front().get(); }

void UiEvents::Process() {
    State& s = S();
    const PointerFrame& pf = Pointer::Current();
    // With no pointer present there is no hit, so everything hovered gets its exit.
    GameObject* hit = pf.present ? Raycast(pf.position) : nullptr;
    PointerEventData e = EventFor(pf, hit);
    UpdateHover(hit, e);

    if (s.scroll.x != 0 || s.scroll.y != 0) {
        e.scrollDelta = s.scroll;
        // Cleared before sending, so steps added by a handler wait for the next frame instead of
        // being lost.
        s.scroll = {};
        Send<IScrollHandler>(FindHandler<IScrollHandler>(hit), [&](auto& x) { x.OnScroll(e); });
        e.scrollDelta = {};
    }

    if (pf.pressed) {
        s.held = true;
        s.dragging = false;
        s.pressPosition = pf.position;
        s.press = hit;
        // Each kind of handler is looked up separately and may be a different object: pressing a
        // button inside a scroll view gives the button the down, up and click, and the scroll view
        // the drag.
        s.down = FindHandler<IPointerDownHandler>(hit);
        s.up = FindHandler<IPointerUpHandler>(hit);
        s.click = FindHandler<IPointerClickHandler>(hit);
        s.drag = FindHandler<IDragHandler>(hit);
        if (!s.drag) s.drag = FindHandler<IBeginDragHandler>(hit);
        // The earlier event still carries the previous press position, press object and drag flag.
        e = EventFor(pf, hit);
        Send<IPointerDownHandler>(s.down.get(), [&](auto& x) { x.OnPointerDown(e); });
    }

    // The release frame counts too, so a quick flick that crosses the threshold just as it ends is
    // still a drag and not a click.
    if (s.held && (pf.held || pf.released)) {
        if (!s.dragging && s.drag && (pf.position - s.pressPosition).Length() >= dragThreshold) {
            // The event is a copy of the state, so both need the flag.
            s.dragging = e.dragging = true;
            Send<IBeginDragHandler>(s.drag.get(), [&](auto& x) { x.OnBeginDrag(e); });
            // Dragging a scroll view is no click on the button inside it.
            if (s.click.get() != s.drag.get()) s.click = nullptr;
        }
        if (s.dragging && (pf.delta.x != 0 || pf.delta.y != 0))
            Send<IDragHandler>(s.drag.get(), [&](auto& x) { x.OnDrag(e); });
    }

    if (pf.released && s.held) {
        Send<IPointerUpHandler>(s.up.get(), [&](auto& x) { x.OnPointerUp(e); });
        if (s.dragging) Send<IEndDragHandler>(s.drag.get(), [&](auto& x) { x.OnEndDrag(e); });
        GameObject* click = s.click.get();
        // Compares handlers, not the raw hit: pressing a button's label and releasing on its
        // background still clicks, while releasing outside the button does not.
        if (click && FindHandler<IPointerClickHandler>(hit) == click)
            Send<IPointerClickHandler>(click, [&](auto& x) { x.OnPointerClick(e); });
        s.held = s.dragging = false;
        s.down = s.up = s.click = s.drag = nullptr;
    }
}

void UiEvents::Install() {
    if (!S().installed) {
        S().installed = true;
        // Added once, however often Install runs. Scroll is fed in before Process so the wheel
        // acts in the same frame.
        World::Get().AddHook(FramePhase::BeginFrame, [] {
            AddScroll(Input::mouseScrollDelta());
            Process();
        });
    }
    Pointer::interfaceHit = [](Vec2 screen) { return Raycast(screen) != nullptr; };
}

// Forgets hover and any gesture without sending exit or release events. The installed flag is
// carried over, or the next Install would add a second hook and process each frame twice.
void UiEvents::Reset() {
    bool installed = S().installed;
    S() = State{};
    S().installed = installed;
}

}  // namespace eng
