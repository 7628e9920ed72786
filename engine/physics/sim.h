#pragma once
// The Box2D side of the physics module. Private to engine/physics's .cpp
// files: nothing outside the module sees Box2D.
#include <box2d/box2d.h>

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "engine/platform/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"

namespace eng {

// A transform's world pose as last read or written: position, rotation and
// its z angle (radians).
struct Pose {
    Vec2 pos;
    Quat rot;
    float angle = 0;
    // Where a body would be: position and z angle (a tilt out of the plane
    // does not move it).
    bool SameSpot(const Pose& o) const { return pos == o.pos && angle == o.angle; }
};

struct BodyState {
    Rigidbody2D* rb = nullptr;
    b2Body* body = nullptr;
    bool listed = false;
    // The transform's pose as last read or written, to tell game-code moves
    // (teleports) from our own write-back.
    Pose placed;
    // Settings as applied to the body.
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1, mass = 1, linearDrag = 0, angularDrag = 0;
    bool freezeRotation = false;
    bool massDirty = true;
    // Kept while no body exists.
    Vec2 velocity;
    float angularVelocity = 0;
};

struct ShapeState {
    Collider2D* col = nullptr;
    uint64_t id = 0;
    bool listed = false;
    uint64_t order = 0;  // when switched on, for stable query order
    BodyState* attached = nullptr;
    b2Body* ownBody = nullptr;  // static colliders get a body of their own
    Pose placed;
    std::vector<b2Fixture*> fixtures;
    int layer = 0;
    // What the fixtures were built from; a difference rebuilds them.
    bool built = false;
    b2Body* keyBody = nullptr;
    Vec2 relPos, scale, offset, size;
    float relAngle = 0, radius = 0;
    std::vector<Vec2> points;
    bool trigger = false;
};

// Calls the physics and pointer hooks of components (a friend of Component).
class PhysicsEvents {
public:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };
    static void Contact(Component* c, Kind kind, Collider2D& other, Collision2D& collision);
    enum class PointerKind { Down, Up, Enter, Exit, Drag };
    static void Mouse(Component* c, PointerKind what);
    // Every enabled component of an active object, robust to handlers that
    // change the object; an exception is logged and the rest still run.
    template <class F> static void ForEachReceiver(GameObject* go, const char* what, F&& call);
};

class PhysicsSim {
public:
    static PhysicsSim& Get();

    void AddBody(Rigidbody2D* rb);
    void RemoveBody(Rigidbody2D* rb);
    void AddCollider(Collider2D* c);
    void RemoveCollider(Collider2D* c);

    // Brings the Box2D world in line with the scene (bodies, teleports,
    // fixtures, layers). Cheap when nothing changed; queries call it too.
    void Sync();
    void Step(float dt);
    // Drops the world and every contact (after World::Clear, at close).
    void Reset();

    b2World& world();
    static BodyState& State(Rigidbody2D& rb);
    static ShapeState* State(const Collider2D& c) { return c.state_.get(); }
    static Collider2D* ColliderOf(const b2Fixture* f);

    // Settings (read from the settings file on first use)
    void EnsureSettings() {
        if (!settingsLoaded_) LoadSettings();
    }
    Vec2 gravity();
    // Both setters read the settings first, so a later first read cannot
    // undo them, and apply to the world at once.
    void SetGravity(Vec2 g);
    void SetIgnore(int a, int b, bool ignore);
    // Raw: the contact filter asks this per pair (call EnsureSettings first).
    bool Ignores(int a, int b) const { return (ignore_[a & 31] >> (b & 31)) & 1u; }
    void ReloadSettings();

    std::vector<Collider2D*> OverlapPointAll(Vec2 p, int layerMask, bool includeTriggers);
    RaycastHit2D Raycast(Vec2 origin, Vec2 dir, float distance, int layerMask, bool includeTriggers);

private:
    PhysicsSim() = default;
    void EnsureWorld();
    void LoadSettings();
    void SyncBody(BodyState& bs);
    void SyncShape(ShapeState& ss);
    void Rebuild(ShapeState& ss, b2Body* target);
    void DestroyFixtures(ShapeState& ss);
    // Wakes the bodies lying under a shape just made, so that their contacts
    // with it begin (a resting body's contacts are not updated).
    void WakeUnder(b2Fixture* fixture);
    void ApplyMass(BodyState& bs);
    void WriteBack();
    void CollectContacts();
    void RefilterAll();

    struct Pair {
        uint64_t a = 0, b = 0;
        bool trigger = false;
        Handle<Collider2D> ca, cb;
        auto Key() const { return std::tuple(a, b, trigger); }
    };
    struct Event {
        PhysicsEvents::Kind kind;
        Handle<Collider2D> self, other;
        Handle<GameObject> selfBodyObject;  // the body's object when not the collider's
        Handle<Rigidbody2D> otherBody;
        Vec2 point, normal, relativeVelocity;
        int contactCount = 0;
    };
    void Queue(PhysicsEvents::Kind kind, Collider2D* self, Collider2D* other, const b2Contact* contact, bool selfIsA);
    // Every contact event goes to both sides, `a` first.
    void QueueBoth(PhysicsEvents::Kind kind, Collider2D* a, Collider2D* b, const b2Contact* contact) {
        Queue(kind, a, b, contact, true);
        Queue(kind, b, a, contact, false);
    }
    void Drain();
    void Deliver(const Event& e);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactFilter> filter_;
    std::vector<BodyState*> bodies_;
    std::vector<ShapeState*> shapes_;
    std::unordered_map<const GameObject*, BodyState*> byObject_;
    uint64_t topology_ = 0;
    uint64_t nextId_ = 1, nextOrder_ = 1;
    std::vector<Pair> touching_;  // sorted by Key()
    std::vector<Event> queue_;
    bool draining_ = false;
    bool settingsLoaded_ = false;
    Vec2 gravity_{0, -9.81f};
    uint32_t ignore_[32] = {};
};

template <class F> void PhysicsEvents::ForEachReceiver(GameObject* go, const char* what, F&& call) {
    if (!go || go->destroyed() || !go->activeInHierarchy()) return;
    // Index loop: a handler may add components; stop when one deactivates
    // the object.
    for (size_t i = 0; i < go->components().size() && go->activeInHierarchy(); ++i) {
        Component* c = go->components()[i].get();
        if (!c->isActiveAndEnabled()) continue;
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(what) + " of " + c->TypeName() + " on '" + go->Path() + "' threw: " + e.what());
        } catch (...) {
            Log::Exception(std::string(what) + " of " + c->TypeName() + " on '" + go->Path() + "' threw");
        }
    }
}

}  // namespace eng

namespace eng {

// Pointer events on scene objects, once per frame before Update.
struct PointerEvents {
    static void Frame();
    static void Reset();
};

}  // namespace eng
