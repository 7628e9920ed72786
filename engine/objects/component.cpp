/*
 * Guards and forwards what a component asks for: being switched on or off, running routines and
 * calling methods by name. The component's flags and its owner's activity decide whether a request
 * goes on to World or Routines, which get this pointer as the key. Names are looked up through
 * type_, so without type info none is found.
 */
#include "engine/objects/component.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"

namespace eng {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enableHooked_ && !destroyed_; }

void Component::SetEnabled(bool on) {
    if (enabled_ == on || destroyed_) return;
    enabled_ = on;
    // On an inactive object only the switch is recorded; neither Activate nor Disable is called.
    if (!owner_ || !owner_->activeInHierarchy()) return;
    // Switching one component off leaves its routines running.
    if (on) World::Get().Activate(this);
    else World::Get().Disable(this);
}

const std::string& Component::TypeName() const {
    static const std::string none;
    return type_ ? type_->name : none;
}

static std::string Where(const Component* c) {
    return c->TypeName() + " on '" + (c->gameObject() ? c->gameObject()->Path() : std::string("?")) + "'";
}
// Installs Where during static initialisation; the bool exists only to give that code an
// initialiser to run in.
static const bool kRoutineOwnersNamed = [] {
    Routines::describeOwner = Where;
    return true;
}();

RoutineHandle Component::StartRoutine(Routine routine) { return StartRoutine(std::string(), std::move(routine)); }

RoutineHandle Component::StartRoutine(std::string name, Routine routine) {
    if (destroyed_ || !owner_ || !owner_->activeInHierarchy()) {
        Log::Error("Routine '" + name + "' couldn't be started because the object of " + Where(this) + " is inactive");
        return {};
    }
    hadRoutines_ = true;
    return Routines::Start(std::move(routine), this, std::move(name));
}

RoutineHandle Component::StartRoutine(const std::string& name) {
    const RoutineInfo* r = type_ ? type_->FindRoutine(name) : nullptr;
    if (!r) {
        Log::Error("StartRoutine: " + Where(this) + " has no routine '" + name + "'");
        return {};
    }
    // make builds the routine before any activity check; the overload called here may still refuse
    // it.
    return StartRoutine(name, r->make(*this));
}

void Component::StopRoutine(std::string_view name) { Routines::StopByName(this, name); }

void Component::StopRoutine(const RoutineHandle& handle) {
    auto s = handle.state();
    // An empty handle, or one whose routine belongs to another component, is ignored.
    if (s && s->owner == this) Routines::Stop(handle);
}

void Component::StopAllRoutines() { Routines::StopAllOf(this); }

void Component::Invoke(const std::string& method, float delay) { World::Get().QueueInvoke(this, method, delay); }

void Component::CancelInvoke(const std::string& method) { World::Get().CancelInvoke(this, method); }

bool Component::CallMethod(std::string_view method, const MethodArg& arg) {
    const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
    if (!m) return false;
    try {
        m->call(*this, arg);
    } catch (const std::exception& e) {
        // A method that threw still counts as found: the result stays true, and EventList::Invoke
        // tries no further component.
        Log::Exception(std::string(method) + " of " + Where(this) + " threw: " + e.what());
    }
    return true;
}

}  // namespace eng
