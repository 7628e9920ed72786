// The world itself: the one instance, the guarded hook call, messages to
// every component, and clearing everything.
#include "engine/objects/world.h"

#include <exception>

#include "engine/platform/log.h"
#include "engine/platform/main_thread.h"
#include "engine/routines/routine.h"

namespace eng {

void SafeCall(Component* c, const char* hook, void (*fn)(Component*)) {
    try {
        fn(c);
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of " + c->TypeName() + " on '" +
                       (c->gameObject() ? c->gameObject()->Path() : std::string("?")) + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of " + c->TypeName() + " threw an unknown exception");
    }
}

World& World::Get() {
    static World w;
    return w;
}

World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

void World::Clear() {
    UnloadAll(true);
    scenes_.clear();
    active_ = nullptr;
    Touch();
    pendingStarts_.clear();
    timers_.clear();
    requests_.clear();
    Routines::StopAll();
    MainThread::Clear();
    RunHooks(FramePhase::Cleared);
}

// Tells every enabled component, in tree order; a throw is logged and the
// rest still hear it.
template <class F> void World::Broadcast(const char* hook, F&& call) {
    Snapshot();
    for (Component* c : snapshot_) {
        if (c->destroyed_) continue;
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(hook) + " threw: " + e.what());
        }
    }
}

void World::SendApplicationPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace eng
