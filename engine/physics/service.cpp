// Opens the physics world with the application: the simulation steps in the
// physics-step phase and pointer events run before each frame's Update.
#include <vector>

#include "engine/app/app.h"
#include "engine/objects/world.h"
#include "engine/physics/sim.h"
#include "engine/routines/time.h"

namespace eng {

namespace {

std::vector<int>& Hooks() {
    static std::vector<int> ids;
    return ids;
}

void Open(bool) {
    World& w = World::Get();
    Hooks() = {
        w.AddHook(FramePhase::PhysicsStep, [] { PhysicsSim::Get().Step(Time::fixedDeltaTime); }),
        w.AddHook(FramePhase::BeforeUpdate, [] { PointerEvents::Frame(); }),
        // Between tests the next world starts empty and re-reads its settings.
        w.AddHook(FramePhase::Cleared,
                  [] {
                      PhysicsSim::Get().Reset();
                      PointerEvents::Reset();
                  }),
    };
}

void Close() {
    for (int id : Hooks()) World::Get().RemoveHook(id);
    Hooks().clear();
    PhysicsSim::Get().Reset();
    PointerEvents::Reset();
}

}  // namespace

ENG_SERVICE({"physics", 40, Open, Close});

}  // namespace eng
