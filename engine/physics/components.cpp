// The physics components' own calls; the simulation lives in sim.cpp.
#include "engine/objects/registry.h"
#include "engine/physics/sim.h"

namespace eng {

namespace {
// The constant exists so that the registration runs during static initialisation. It ties each
// text name to its enum value.
const bool kBodyTypeNames = RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                                           {"Kinematic", RigidbodyType2D::Kinematic},
                                                           {"Static", RigidbodyType2D::Static}});
}

// ---- Rigidbody2D ------------------------------------------------------

Rigidbody2D::Rigidbody2D() : state_(std::make_unique<BodyState>()) {}

// A body destroyed while still listed must leave the simulation here, since PhysicsSim keeps plain
// pointers to its BodyState.
Rigidbody2D::~Rigidbody2D() {
    if (state_->listed) PhysicsSim::Get().RemoveBody(this);
}

void Rigidbody2D::OnEnable() { PhysicsSim::Get().AddBody(this); }
void Rigidbody2D::OnDisable() { PhysicsSim::Get().RemoveBody(this); }

// The Box2D body holds the current velocity while it exists. Before the first Sync and while the
// component is off there is no body, so the stored value answers.
Vec2 Rigidbody2D::velocity() const {
    if (!state_->body) return state_->velocity;
    b2Vec2 v = state_->body->GetLinearVelocity();
    return {v.x, v.y};
}

// The stored copy is written in every case, because SyncBody starts a newly made body with it. A
// static body does not move, so it is passed over.
void Rigidbody2D::SetVelocity(Vec2 v) {
    state_->velocity = v;
    if (state_->body && state_->body->GetType() != b2_staticBody) state_->body->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
    return (state_->body ? state_->body->GetAngularVelocity() : state_->angularVelocity) * kRad2Deg;
}

// Callers use degrees while Box2D and BodyState use radians: 180 degrees per second is stored as
// about 3.14159.
void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    state_->angularVelocity = degreesPerSecond * kDeg2Rad;
    if (state_->body && state_->body->GetType() != b2_staticBody)
        state_->body->SetAngularVelocity(state_->angularVelocity);
}

// With no body the force is dropped, not kept for later. The true argument wakes a sleeping body,
// which would otherwise ignore the force.
void Rigidbody2D::AddForce(Vec2 force) {
    if (state_->body) state_->body->ApplyForceToCenter({force.x, force.y}, true);
}

// ---- colliders --------------------------------------------------------

Collider2D::Collider2D(Kind kind) : kind_(kind) {}

// AddCollider creates state_ the first time, so a collider that was never switched on has none.
Collider2D::~Collider2D() {
    if (state_ && state_->listed) PhysicsSim::Get().RemoveCollider(this);
}

void Collider2D::OnEnable() { PhysicsSim::Get().AddCollider(this); }
void Collider2D::OnDisable() { PhysicsSim::Get().RemoveCollider(this); }

// Answers from the attachment the last Sync found; nullptr for a collider standing on a static
// body of its own.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    return state_ && state_->attached ? state_->attached->rb : nullptr;
}

bool Collider2D::OverlapPoint(Vec2 point) const {
    if (!state_ || !state_->listed) return false;
    // Transforms may have moved since the last step, so the fixtures are brought up to date before
    // they are tested. Edge fixtures have no inside and never contain a point.
    PhysicsSim::Get().Sync();
    for (b2Fixture* f : state_->fixtures)
        if (f->TestPoint({point.x, point.y})) return true;
    return false;
}

ENG_COMPONENT(Rigidbody2D)
ENG_COMPONENT(BoxCollider2D)
ENG_COMPONENT(CircleCollider2D)
ENG_COMPONENT(EdgeCollider2D)
ENG_COMPONENT(PolygonCollider2D)

// ---- Physics2D --------------------------------------------------------

Vec2 Physics2D::gravity() { return PhysicsSim::Get().gravity(); }
void Physics2D::SetGravity(Vec2 g) { PhysicsSim::Get().SetGravity(g); }

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsSim::Get().SetIgnore(a, b, ignore); }

bool Physics2D::GetIgnoreLayerCollision(int a, int b) {
    // The settings must be loaded before the layer matrix is read, or pairs from the file would be
    // missed.
    PhysicsSim::Get().EnsureSettings();
    return PhysicsSim::Get().Ignores(a, b);
}

void Physics2D::ReloadSettings() { PhysicsSim::Get().ReloadSettings(); }

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 point, int layerMask, bool includeTriggers) {
    return PhysicsSim::Get().OverlapPointAll(point, layerMask, includeTriggers);
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, int layerMask, bool includeTriggers) {
    auto all = OverlapPointAll(point, layerMask, includeTriggers);
    // The list is sorted nearest first, so its front is the one wanted.
    return all.empty() ? nullptr : all.front();
}

RaycastHit2D Physics2D::Raycast(Vec2 origin, Vec2 direction, float distance, int layerMask, bool includeTriggers) {
    return PhysicsSim::Get().Raycast(origin, direction, distance, layerMask, includeTriggers);
}

}  // namespace eng
