#include "engine/input/pointer.h"

#include "engine/objects/redraw.h"

namespace eng {

namespace {
PointerFrame gFrame;
}

std::function<bool(Vec2)> Pointer::interfaceHit;
std::function<Vec3(Vec2)> Pointer::screenToWorld;
std::function<Vec2(Vec3)> Pointer::worldToScreen;
std::function<int(const GameObject*)> Pointer::sortKey;

const PointerFrame& Pointer::Current() { return gFrame; }
void Pointer::Set(const PointerFrame& frame) {
    // A game may draw its own cursor where the pointer is.
    if (!(frame.position == gFrame.position) || frame.present != gFrame.present) Redraw::Mark();
    gFrame = frame;
}

void Pointer::Reset() { gFrame = PointerFrame{}; }

}  // namespace eng
