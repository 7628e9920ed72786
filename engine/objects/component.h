#pragma once
// Components: behaviour attached to a scene object, called by the engine at
// fixed moments of its life. The order, for each object in tree order and
// each of its components in declaration order:
//
//   Awake      once, when the object is first active in the hierarchy
//              (an object that starts inactive wakes when first activated)
//   OnEnable   right after Awake, and each time it becomes active/enabled
//   Start      once, before its first FixedUpdate or Update
//   FixedUpdate  every physics step (0.02 s of game time)
//   Update     every frame, then routines resume
//   LateUpdate every frame, after all Updates
//   OnDisable  when the object is deactivated or the component switched off
//   OnDestroy  when destroyed (only if it had woken), at the end of the frame
//
// 2D physics, right after each physics step (after the FixedUpdates, before
// the routines waiting for that step), to both objects of a contact (the
// collider's object, and its body's object when that is another one):
//   OnTriggerEnter2D / OnTriggerStay2D / OnTriggerExit2D   a trigger collider
//              began, went on or stopped touching the other collider
//   OnCollisionEnter2D / OnCollisionStay2D / OnCollisionExit2D   the same for
//              two solid colliders
// Disabling a collider, or deactivating or destroying its object, ends its
// contacts at once with the exit calls.
//
// Pointer events on an object's colliders (trigger colliders included), once
// per frame after the physics steps and before Update, for the collider
// under the primary pointer nearest the camera (none over the interface):
//   OnMouseEnter / OnMouseExit   the pointer moved onto or off the object
//   OnMouseDown  the pointer went down over it
//   OnMouseDrag  each later frame while that press is held
//   OnMouseUp    that press ended, wherever the pointer then is
//
// Only enabled components of active objects receive physics and pointer
// events.
//
// Deactivating an object stops all routines of its components; switching
// one component off only calls OnDisable and leaves its routines running.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/objects/handle.h"
#include "engine/objects/object_memory.h"
#include "engine/routines/routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
struct TypeInfo;
struct MethodArg;

class Component {
public:
    Component() = default;
    virtual ~Component();
    ENG_OBJECT_MEMORY
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject* gameObject() const { return owner_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool destroyed() const { return destroyed_; }
    // Registered type name ("" for unregistered code-only types).
    const std::string& TypeName() const;
    const TypeInfo* type() const { return type_; }

    template <class T> T* GetComponent() const;

    // Routines stop when the object is deactivated or destroyed. Starting one
    // on an inactive object logs an error and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::string name, Routine routine);
    // Starts a routine method registered under this name.
    RoutineHandle StartRoutine(const std::string& name);
    void StopRoutine(std::string_view name);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls a registered method after `delay` game seconds; survives
    // deactivation, ends with the component.
    void Invoke(const std::string& method, float delay);
    void CancelInvoke(const std::string& method);
    // Calls a registered method now; false when this type has none of that name.
    bool CallMethod(std::string_view method, const MethodArg& arg);

    const LifeToken& Life() const { return life_; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter2D(Collider2D& other) {}
    virtual void OnTriggerStay2D(Collider2D& other) {}
    virtual void OnTriggerExit2D(Collider2D& other) {}
    virtual void OnCollisionEnter2D(Collision2D& collision) {}
    virtual void OnCollisionStay2D(Collision2D& collision) {}
    virtual void OnCollisionExit2D(Collision2D& collision) {}
    virtual void OnMouseDown() {}
    virtual void OnMouseUp() {}
    virtual void OnMouseEnter() {}
    virtual void OnMouseExit() {}
    virtual void OnMouseDrag() {}

private:
    friend class GameObject;
    friend class World;
    friend class PhysicsEvents;  // delivers the physics and pointer events
    friend class ObjectBuilder;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableHooked_ = false;  // OnEnable called, OnDisable not yet
    bool startQueued_ = false;
    bool destroyed_ = false;
    bool destroyQueued_ = false;
    bool retiring_ = false;     // its destroy hook has been called
    bool hadRoutines_ = false;  // started one once: only then is there any to stop
    LifeToken life_ = std::allocate_shared<char>(ObjectAllocator<char>{}, 0);
};

// Type info of a registered component type (nullptr when unregistered).
const TypeInfo* TypeOfIndex(std::type_index t);
template <class T> const TypeInfo* TypeOf() { return TypeOfIndex(typeid(T)); }

}  // namespace eng
