// Pointer events on scene objects: the collider under the primary pointer
// nearest the camera gets enter, exit and press; the object a press began
// on gets the drags and the release, wherever the pointer then is.
#include "engine/input/pointer.h"
#include "engine/physics/sim.h"

namespace eng {

namespace {

struct PointerState {
    Handle<GameObject> hovered, pressed;
    bool interfaceHeld = false;  // the held press began on the interface
};
PointerState& P() {
    static PointerState p;
    return p;
}

void Send(GameObject* go, PhysicsEvents::PointerKind what) {
    static const char* const kNames[] = {"OnMouseDown", "OnMouseUp", "OnMouseEnter", "OnMouseExit", "OnMouseDrag"};
    PhysicsEvents::ForEachReceiver(go, kNames[static_cast<int>(what)],
                                   [what](Component* c) { PhysicsEvents::Mouse(c, what); });
}

// Smallest world z first; at the same depth the higher sort key (the
// renderer's layer and order) wins, then the collider switched on first.
GameObject* Pick(Vec2 world) {
    auto hits = PhysicsSim::Get().OverlapPointAll(world, Physics2D::kAllLayers, true);
    if (hits.empty()) return nullptr;
    float z = hits.front()->transform().position().z;
    GameObject* best = nullptr;
    int bestKey = 0;
    for (Collider2D* c : hits) {
        if (c->transform().position().z != z) break;
        int key = Pointer::sortKey ? Pointer::sortKey(c->gameObject()) : 0;
        if (!best || key > bestKey) {
            best = c->gameObject();
            bestKey = key;
        }
    }
    return best;
}

}  // namespace

void PointerEvents::Frame() {
    const PointerFrame& f = Pointer::Current();
    PointerState& s = P();
    GameObject* hit = nullptr;
    // The interface gets first pick; over it the world sees no pointer, nor
    // while a press that began on it is held (a drag out of a panel).
    bool overInterface = f.present && Pointer::OverInterface(f.position);
    if (f.pressed) s.interfaceHeld = overInterface;
    if (f.present && Pointer::screenToWorld && !overInterface && !s.interfaceHeld)
        hit = Pick(Pointer::screenToWorld(f.position).xy());
    if (f.released || !f.held) s.interfaceHeld = false;

    GameObject* was = s.hovered.get();
    if (was != hit) {
        s.hovered = hit;
        if (was) Send(was, PhysicsEvents::PointerKind::Exit);
        if (hit) Send(hit, PhysicsEvents::PointerKind::Enter);
    }
    if (f.pressed) {
        s.pressed = hit;
        if (hit) Send(hit, PhysicsEvents::PointerKind::Down);
    } else if (f.held) {
        if (GameObject* p = s.pressed.get()) Send(p, PhysicsEvents::PointerKind::Drag);
    }
    // A tap may go down and up within one frame.
    if (s.pressed && (f.released || !f.held)) {
        GameObject* p = s.pressed.get();
        s.pressed.reset();
        Send(p, PhysicsEvents::PointerKind::Up);
    }
}

void PointerEvents::Reset() { P() = PointerState{}; }

}  // namespace eng
