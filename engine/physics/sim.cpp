/*
 * Keeps a Box2D world in step with the scene's bodies and colliders, and turns its contacts into
 * events. Components register here; Sync then copies transforms and authored fields into Box2D,
 * building fixtures only where something they depend on has changed. Step runs Sync, the solver,
 * WriteBack to the transforms and CollectContacts, which compares the touching pairs with those of
 * the step before and queues enter, stay and exit events for Drain. Queries call Sync too, so they
 * see changes made since the last step. Fixtures and bodies point back at ShapeState and
 * BodyState, so these must outlive them.
 */
#include "engine/physics/sim.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/objects/field_io.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene_file.h"
#include "engine/objects/world.h"
#include "engine/physics/shapes.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

b2Vec2 B(Vec2 v) { return {v.x, v.y}; }
Vec2 V(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        default: return b2_dynamicBody;
    }
}

// The rotation about z in radians, from -pi to pi. A quarter turn has w and z near 0.7071, which
// gives atan2(1, 0), or pi/2.
float ZAngle(Quat q) { return std::atan2(2 * (q.w * q.z + q.x * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)); }

// The pose of a transform; the angle is reused from `known` while the
// rotation is the one it came from.
Pose ReadPose(const Transform& t, const Pose& known) {
    Vec3 p = t.position();
    Quat rot = t.rotation();
    return {{p.x, p.y}, rot, rot == known.rot ? known.angle : ZAngle(rot)};
}

// Counter-clockwise, angle in radians: (1, 0) turned by pi/2 becomes (0, 1).
Vec2 Rotate(Vec2 v, float angle) {
    float c = std::cos(angle), s = std::sin(angle);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Game code and our own write-back round through the transform tree, so
// relative placements are compared with a little slack: a rebuild on every
// step would throw away the solver's warm start.
bool Near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) <= 1e-5f && std::fabs(a.y - b.y) <= 1e-5f; }

// Reads back the pointer that Rebuild stored in the fixture. The const_cast is there because
// Box2D's GetUserData is not const.
ShapeState* SS(const b2Fixture* f) {
    return reinterpret_cast<ShapeState*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Compares with the values Rebuild last used. The casts hold because each subclass passes its own
// kind to the base constructor. Equality is exact, as authored values do not drift the way
// transforms do.
bool SameOutline(const Collider2D& c, const ShapeState& ss) {
    switch (c.kind()) {
        case Collider2D::Kind::Box: return static_cast<const BoxCollider2D&>(c).size == ss.size;
        case Collider2D::Kind::Circle: return static_cast<const CircleCollider2D&>(c).radius == ss.radius;
        case Collider2D::Kind::Edge: return static_cast<const EdgeCollider2D&>(c).points == ss.points;
        case Collider2D::Kind::Polygon: return static_cast<const PolygonCollider2D&>(c).points == ss.points;
    }
    return false;
}

// The mask becomes unsigned before the shift, so -1 has all 32 bits set and lets every layer
// through. Layer 3 passes a mask of 8.
bool LayerInMask(int layer, int mask) { return (static_cast<uint32_t>(mask) >> (layer & 31)) & 1u; }

// Box2D asks this before it lets two fixtures touch. It reads the layer cached in ShapeState, not
// the object's current one, so a layer change counts only after SyncShape has copied it and called
// Refilter.
class LayerFilter : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        ShapeState *sa = SS(a), *sb = SS(b);
        return sa && sb && !PhysicsSim::Get().Ignores(sa->layer, sb->layer);
    }
};

// Points nearer than Box2D's own length tolerance are merged, so that no edge is too short for the
// solver.
constexpr float kWeld = b2_linearSlop;

std::string Fmt(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

}  // namespace

PhysicsSim& PhysicsSim::Get() {
    static PhysicsSim sim;
    return sim;
}

b2World& PhysicsSim::world() {
    EnsureWorld();
    return *world_;
}

BodyState& PhysicsSim::State(Rigidbody2D& rb) { return *rb.state_; }

Collider2D* PhysicsSim::ColliderOf(const b2Fixture* f) {
    ShapeState* ss = f ? SS(f) : nullptr;
    return ss ? ss->col : nullptr;
}

void PhysicsSim::EnsureWorld() {
    // Does nothing once a world exists, so callers may repeat it freely. Settings are needed first
    // because the world is created with gravity_.
    if (world_) return;
    EnsureSettings();
    world_ = std::make_unique<b2World>(B(gravity_));
    // The world holds only a raw pointer to the filter, so the filter must live longer than the
    // world. Reset leaves it in place for the next one.
    if (!filter_) filter_ = std::make_unique<LayerFilter>();
    world_->SetContactFilter(filter_.get());
}

// ---- settings ---------------------------------------------------------

void PhysicsSim::LoadSettings() {
    // Raised before anything can fail, so it stands even when the file is missing or bad. Reset
    // lowers it again.
    settingsLoaded_ = true;
    // Starting from the defaults means that a reload also discards what SetGravity and SetIgnore
    // changed at run time.
    gravity_ = {0, -9.81f};
    std::memset(ignore_, 0, sizeof ignore_);
    std::string path = Resources::FullPath("settings/physics.yaml");
    if (!Files::Exists(path)) return;
    auto layerOf = [](const Yaml& n) {
        // Names are tried before numbers, so a layer whose name happens to be a number is found by
        // its name.
        int layer = n.IsScalar() ? LayerFromName(n.Scalar()) : -1;
        if (layer < 0) {
            try {
                layer = detail::ReadInt(n);
            } catch (const std::exception&) {
                throw std::runtime_error("line " + std::to_string(n.line()) + ": unknown layer '" + n.Scalar() + "'");
            }
        }
        // The result is used both as an array index and as a shift count, and either would be
        // undefined outside this range.
        if (layer < 0 || layer > 31)
            throw std::runtime_error("line " + std::to_string(n.line()) + ": a layer must be 0 to 31");
        return layer;
    };
    // All or nothing: a bad file leaves the defaults.
    Vec2 gravity = gravity_;
    uint32_t ignore[32] = {};
    try {
        Yaml doc = Yaml::ParseFile(path);
        for (auto entry : doc) {
            const std::string& key = entry.first.Scalar();
            Yaml v = entry.second;
            std::string at = "line " + std::to_string(v.line()) + ": ";
            if (key == "gravity") {
                if (!v.IsSequence() || v.size() != 2) throw std::runtime_error(at + "gravity must be [x, y]");
                gravity = {detail::ReadFloat(v[0]), detail::ReadFloat(v[1])};
            } else if (key == "ignoreLayerCollisions") {
                // A key with nothing after it is null and counts as an empty list.
                if (!v.IsSequence() && !v.IsNull()) throw std::runtime_error(at + "expected a list of layer pairs");
                for (Yaml pair : v) {
                    if (!pair.IsSequence() || pair.size() != 2)
                        throw std::runtime_error("line " + std::to_string(pair.line()) +
                                                 ": expected a pair [layerA, layerB]");
                    int a = layerOf(pair[0]), b = layerOf(pair[1]);
                    // The table is kept symmetric, so a lookup may name the layers in either
                    // order. The pair [2, 5] sets bit 5 in row 2 and bit 2 in row 5; a pair of
                    // equal layers makes that layer ignore itself.
                    ignore[a] |= 1u << b;
                    ignore[b] |= 1u << a;
                }
            } else {
                throw std::runtime_error(at + "unknown setting '" + key + "'");
            }
        }
        gravity_ = gravity;
        std::memcpy(ignore_, ignore, sizeof ignore_);
    } catch (const std::exception& e) {
        Log::Error("physics settings " + path + " could not be read: " + e.what());
    }
}

void PhysicsSim::ReloadSettings() {
    LoadSettings();
    if (world_) world_->SetGravity(B(gravity_));
    RefilterAll();
}

Vec2 PhysicsSim::gravity() {
    EnsureSettings();
    return gravity_;
}

void PhysicsSim::SetGravity(Vec2 g) {
    EnsureSettings();
    gravity_ = g;
    if (world_) world_->SetGravity(B(g));
}

void PhysicsSim::SetIgnore(int a, int b, bool ignore) {
    EnsureSettings();
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    // `ab` is the bit for b in row a, and `ba` the bit for a in row b. Both rows must change
    // together to keep the table symmetric.
    uint32_t ab = 1u << b, ba = 1u << a;
    ignore_[a] = ignore ? ignore_[a] | ab : ignore_[a] & ~ab;
    ignore_[b] = ignore ? ignore_[b] | ba : ignore_[b] & ~ba;
    RefilterAll();
}

void PhysicsSim::RefilterAll() {
    // Refilter makes Box2D put existing contacts to the filter again and look for new pairs at its
    // next step. Pairs that stop touching through this get their exit events from CollectContacts
    // after that step.
    for (ShapeState* ss : shapes_)
        for (b2Fixture* f : ss->fixtures) f->Refilter();
}

// ---- registration -----------------------------------------------------

void PhysicsSim::AddBody(Rigidbody2D* rb) {
    BodyState& bs = *rb->state_;
    if (bs.listed) return;
    bs.rb = rb;
    bs.listed = true;
    bodies_.push_back(&bs);
    // The first body registered on an object keeps the entry. A second one on the same object
    // still gets a Box2D body, but no collider attaches to it while the first is listed.
    byObject_.try_emplace(rb->gameObject(), &bs);
    // Zero marks the links from colliders to bodies as stale, so that Sync looks them up again.
    topology_ = 0;
}

void PhysicsSim::RemoveBody(Rigidbody2D* rb) {
    BodyState& bs = *rb->state_;
    if (!bs.listed) return;
    bs.listed = false;
    // The Box2D body is about to go, so its motion is saved here. SyncBody hands it to the new
    // body if the component is switched on again.
    if (bs.body) {
        bs.velocity = V(bs.body->GetLinearVelocity());
        bs.angularVelocity = bs.body->GetAngularVelocity();
    }
    // Its colliders become static, or join a body further up, at the next sync.
    for (ShapeState* ss : shapes_)
        if (ss->attached == &bs) {
            DestroyFixtures(*ss);
            ss->attached = nullptr;
            ss->built = false;
        }
    if (bs.body && world_) world_->DestroyBody(bs.body);
    bs.body = nullptr;
    std::erase(bodies_, &bs);
    auto it = byObject_.find(rb->gameObject());
    if (it != byObject_.end() && it->second == &bs) {
        byObject_.erase(it);
        // Hands the object over to another body still listed on it. emplace does not overwrite, so
        // the one registered earliest wins.
        for (BodyState* other : bodies_)
            if (other->rb->gameObject() == rb->gameObject()) byObject_.emplace(rb->gameObject(), other);
    }
    topology_ = 0;
}

void PhysicsSim::AddCollider(Collider2D* c) {
    if (!c->state_) c->state_ = std::make_unique<ShapeState>();
    ShapeState& ss = *c->state_;
    if (ss.listed) return;
    ss.col = c;
    // The id is given once and survives switching off and on, while the order is renewed each
    // time, which puts a collider switched on again behind the others in query results.
    if (!ss.id) ss.id = nextId_++;
    ss.order = nextOrder_++;
    ss.listed = true;
    ss.built = false;
    shapes_.push_back(&ss);
    topology_ = 0;
}

void PhysicsSim::RemoveCollider(Collider2D* c) {
    ShapeState* ss = c->state_.get();
    if (!ss || !ss->listed) return;
    // Its contacts end now, with exit events to both sides (queued while
    // it still knows its body, delivered once it has left the world).
    std::vector<Pair> ended;
    // The predicate also copies each pair it removes, so the events can be queued after touching_
    // is already clean.
    std::erase_if(touching_, [&](const Pair& p) {
        if (p.a != ss->id && p.b != ss->id) return false;
        ended.push_back(p);
        return true;
    });
    for (const Pair& p : ended) {
        auto kind = p.trigger ? PhysicsEvents::Kind::TriggerExit : PhysicsEvents::Kind::CollisionExit;
        QueueBoth(kind, p.ca.get(), p.cb.get(), nullptr);
    }
    ss->listed = false;
    DestroyFixtures(*ss);
    if (ss->ownBody && world_) world_->DestroyBody(ss->ownBody);
    ss->ownBody = nullptr;
    ss->attached = nullptr;
    ss->built = false;
    // An ordered erase keeps the simulation's order independent of the
    // order things were removed in.
    std::erase(shapes_, ss);
    topology_ = 0;
    // Comes last because handlers run in here and may switch other colliders on or off. By now
    // this one has left all the lists. When a drain is already running, the call returns at once
    // and the outer one delivers the events.
    Drain();
}

// ---- sync -------------------------------------------------------------

void PhysicsSim::Sync() {
    EnsureWorld();
    // The order of the passes matters: shapes are placed relative to their body's pose, so bodies
    // go first, then the links, then the shapes. Mass comes last because fixture changes disturb
    // it, and one pass then covers any number of changes to a body.
    for (BodyState* bs : bodies_) SyncBody(*bs);
    uint64_t version = World::Get().version();
    if (topology_ != version) {
        topology_ = version;
        for (ShapeState* ss : shapes_) {
            ss->attached = nullptr;
            // The search starts at the collider's own object and climbs, so the nearest body wins.
            // With bodies on both parent and grandparent, the collider moves with the parent. If
            // none is found, attached stays null and the collider is static.
            for (const GameObject* o = ss->col->gameObject(); o; o = o->parent()) {
                auto it = byObject_.find(o);
                if (it != byObject_.end()) {
                    ss->attached = it->second;
                    break;
                }
            }
        }
    }
    for (ShapeState* ss : shapes_) SyncShape(*ss);
    for (BodyState* bs : bodies_)
        if (bs->massDirty) ApplyMass(*bs);
}

void PhysicsSim::SyncBody(BodyState& bs) {
    Rigidbody2D& rb = *bs.rb;
    Pose now = ReadPose(rb.transform(), bs.placed);
    // First sync since the component was switched on. The body is created from the current fields,
    // which are also cached in `bs` so that later syncs call Box2D only for what has changed.
    if (!bs.body) {
        b2BodyDef d;
        d.type = ToB2(rb.bodyType);
        d.position = B(now.pos);
        d.angle = now.angle;
        d.linearVelocity = B(bs.velocity);
        d.angularVelocity = bs.angularVelocity;
        d.gravityScale = rb.gravityScale;
        d.fixedRotation = rb.freezeRotation;
        d.linearDamping = rb.linearDrag;
        d.angularDamping = rb.angularDrag;
        // Marks the body as belonging to a Rigidbody2D. The static bodies made in SyncShape leave
        // this at zero, which is how fixture code knows there is no mass to update.
        d.userData.pointer = reinterpret_cast<uintptr_t>(&bs);
        bs.body = world_->CreateBody(&d);
        bs.type = rb.bodyType;
        bs.gravityScale = rb.gravityScale;
        bs.freezeRotation = rb.freezeRotation;
        bs.linearDrag = rb.linearDrag;
        bs.angularDrag = rb.angularDrag;
        bs.mass = rb.mass;
        bs.placed = now;
        bs.massDirty = true;
        return;
    }
    b2Body* b = bs.body;
    if (bs.type != rb.bodyType) {
        bs.type = rb.bodyType;
        b->SetType(ToB2(bs.type));
        // A sleeping body is not simulated and would not show the change until something touched
        // it.
        b->SetAwake(true);
        bs.massDirty = true;
    }
    if (bs.gravityScale != rb.gravityScale) {
        bs.gravityScale = rb.gravityScale;
        b->SetGravityScale(bs.gravityScale);
        b->SetAwake(true);
    }
    if (bs.freezeRotation != rb.freezeRotation) {
        bs.freezeRotation = rb.freezeRotation;
        b->SetFixedRotation(bs.freezeRotation);
        // SetFixedRotation makes Box2D work out the mass from density again, so the authored mass
        // has to be put back.
        bs.massDirty = true;
    }
    if (bs.linearDrag != rb.linearDrag) b->SetLinearDamping(bs.linearDrag = rb.linearDrag);
    if (bs.angularDrag != rb.angularDrag) b->SetAngularDamping(bs.angularDrag = rb.angularDrag);
    if (bs.mass != rb.mass) {
        bs.mass = rb.mass;
        bs.massDirty = true;
    }
    // Moved by game code since we last looked: teleport.
    if (!now.SameSpot(bs.placed)) {
        b->SetTransform(B(now.pos), now.angle);
        b->SetAwake(true);
        bs.placed = now;
    }
}

void PhysicsSim::SyncShape(ShapeState& ss) {
    Collider2D& c = *ss.col;
    GameObject* go = c.gameObject();
    Transform& t = go->transform();
    BodyState* att = ss.attached;
    b2Body* target = nullptr;
    Vec2 relPos;
    float relAngle = 0;
    if (att && att->body) {
        // The collider was static and now has a body above it, so its private static body is no
        // longer needed.
        if (ss.ownBody) {
            DestroyFixtures(ss);
            world_->DestroyBody(ss.ownBody);
            ss.ownBody = nullptr;
            ss.built = false;
        }
        target = att->body;
        // On the body's own object the relative pose stays zero and needs no calculation.
        if (att->rb->gameObject() != go) {
            Vec3 p3 = t.position();
            Vec2 p{p3.x, p3.y};
            float a = ZAngle(t.rotation());
            // Brings the world offset into the body's frame. For a body at (2, 0) turned by 90
            // degrees and a collider at (2, 1), the offset (0, 1) turns back by 90 degrees and
            // becomes (1, 0).
            relPos = Rotate(p - att->placed.pos, -att->placed.angle);
            relAngle = a - att->placed.angle;
        }
    } else {
        Pose now = ReadPose(t, ss.placed);
        if (!ss.ownBody) {
            b2BodyDef d;
            d.type = b2_staticBody;
            d.position = B(now.pos);
            d.angle = now.angle;
            ss.ownBody = world_->CreateBody(&d);
            ss.placed = now;
            ss.built = false;
        } else if (!now.SameSpot(ss.placed)) {
            // Moving a static collider only shifts its body. The fixtures are local to that body
            // and stay as they are.
            ss.ownBody->SetTransform(B(now.pos), now.angle);
            ss.placed = now;
        }
        target = ss.ownBody;
    }
    Vec3 s3 = t.lossyScale();
    Vec2 scale{s3.x, s3.y};
    // All that shapes the fixtures is compared here, and any difference rebuilds them. `built` is
    // cleared whenever the body under a collider is destroyed, so a new body at the same address
    // is not taken for the old one.
    bool same = ss.built && ss.keyBody == target && Near(relPos, ss.relPos) &&
                std::fabs(relAngle - ss.relAngle) <= 1e-5f && Near(scale, ss.scale) && c.offset == ss.offset &&
                c.isTrigger == ss.trigger && SameOutline(c, ss);
    if (!same) {
        ss.relPos = relPos;
        ss.relAngle = relAngle;
        ss.scale = scale;
        Rebuild(ss, target);
        return;
    }
    if (go->layer != ss.layer) {
        // The layer does not affect the geometry, so the fixtures stay. It must be stored before
        // Refilter, because LayerFilter reads it from here.
        ss.layer = go->layer;
        for (b2Fixture* f : ss.fixtures) f->Refilter();
    }
}

void PhysicsSim::DestroyFixtures(ShapeState& ss) {
    for (b2Fixture* f : ss.fixtures) {
        b2Body* b = f->GetBody();
        // Box2D works out the body's mass again when a fixture goes, which loses the authored mass
        // until ApplyMass runs.
        if (auto* owner = reinterpret_cast<BodyState*>(b->GetUserData().pointer)) owner->massDirty = true;
        b->DestroyFixture(f);
    }
    ss.fixtures.clear();
}

// Box2D does not update contacts between sleeping and static bodies, so a fixture added beneath or
// beside a sleeping body would go unnoticed. This wakes each body whose bounding box overlaps the
// new fixture's, which may include some that do not touch it.
void PhysicsSim::WakeUnder(b2Fixture* fixture) {
    if (!fixture || !world_) return;
    if (fixture->GetBody()->GetType() != b2_staticBody) fixture->GetBody()->SetAwake(true);
    struct Waker : b2QueryCallback {
        b2Body* self;
        bool ReportFixture(b2Fixture* f) override {
            b2Body* b = f->GetBody();
            if (b != self && b->GetType() != b2_staticBody && !b->IsAwake()) b->SetAwake(true);
            return true;
        }
    } waker;
    waker.self = fixture->GetBody();
    for (int32 i = 0; i < fixture->GetShape()->GetChildCount(); ++i) world_->QueryAABB(&waker, fixture->GetAABB(i));
}

void PhysicsSim::Rebuild(ShapeState& ss, b2Body* target) {
    DestroyFixtures(ss);
    Collider2D& c = *ss.col;
    // Set before the outline is checked, so that a bad one logs its error once and is not tried
    // again until something changes.
    ss.built = true;
    ss.keyBody = target;
    ss.offset = c.offset;
    ss.trigger = c.isTrigger;
    ss.layer = c.gameObject()->layer;
    // Authored outline point -> body-local point.
    auto place = [&ss](Vec2 p) {
        // Offset and point are scaled together and then rotated. A box of size (18, 5) with offset
        // (0, 1) at scale (2, 2) has its upper right corner at (9, 3.5) before scaling and (18, 7)
        // after.
        Vec2 s{(ss.offset.x + p.x) * ss.scale.x, (ss.offset.y + p.y) * ss.scale.y};
        return ss.relPos + Rotate(s, ss.relAngle);
    };
    auto placeAll = [&place](const std::vector<Vec2>& pts) {
        std::vector<Vec2> out;
        out.reserve(pts.size());
        for (Vec2 p : pts) out.push_back(place(p));
        return out;
    };
    auto inert = [&c](const std::string& why) {
        Log::Error(c.TypeName() + " on '" + c.gameObject()->Path() + "': " + why + "; the collider stays inert");
    };
    b2FixtureDef fd;
    // The density decides only how mass is spread over the shapes; ApplyMass scales the total to
    // the authored value.
    fd.density = 1;
    fd.friction = 0.4f;
    fd.isSensor = c.isTrigger;
    fd.userData.pointer = reinterpret_cast<uintptr_t>(&ss);
    auto add = [&](const b2Shape& shape) {
        // The shape may be a local variable of the caller, since CreateFixture makes its own copy.
        fd.shape = &shape;
        ss.fixtures.push_back(target->CreateFixture(&fd));
        WakeUnder(ss.fixtures.back());
    };
    auto addPolygon = [&](const std::vector<Vec2>& outline) {
        // Outlines arrive already placed and scaled. A negative scale on one axis mirrors them,
        // and ConvexPieces turns the winding back. A sound outline that has been scaled down very
        // far may yield no piece at all, and then the collider has no fixtures and no error is
        // logged.
        for (auto& piece : shapes::ConvexPieces(outline, b2_maxPolygonVertices, kWeld)) {
            if (shapes::TwiceArea(piece) < 2e-6f) continue;  // a sliver the solver cannot hold
            b2Vec2 v[b2_maxPolygonVertices];
            for (size_t i = 0; i < piece.size(); ++i) v[i] = B(piece[i]);
            b2PolygonShape shape;
            shape.Set(v, static_cast<int32>(piece.size()));
            add(shape);
        }
    };
    // An object scaled to nothing is inert without complaint (hidden by a
    // zero scale); only a bad authored outline is an error.
    bool flat = ss.scale.x == 0 || ss.scale.y == 0;
    switch (c.kind()) {
        case Collider2D::Kind::Box: {
            Vec2 size = static_cast<BoxCollider2D&>(c).size;
            ss.size = size;
            // Written as a negation so that NaN is refused as well.
            if (!(size.x > 0 && size.y > 0)) {
                inert("the size must be positive, got (" + Fmt(size.x) + ", " + Fmt(size.y) + ")");
                break;
            }
            if (flat) break;
            float hx = size.x / 2, hy = size.y / 2;
            addPolygon({place({-hx, -hy}), place({hx, -hy}), place({hx, hy}), place({-hx, hy})});
            break;
        }
        case Collider2D::Kind::Circle: {
            float r = static_cast<CircleCollider2D&>(c).radius;
            ss.radius = r;
            if (!(r > 0)) {
                inert("the radius must be positive, got " + Fmt(r));
                break;
            }
            // A Box2D circle has a single radius, so the larger scale is used: radius 0.5 at scale
            // (2, -3) becomes 1.5. The circle therefore disappears only when both scales are zero,
            // which is why `flat` is not used here.
            float k = std::max(std::fabs(ss.scale.x), std::fabs(ss.scale.y));
            if (k == 0) break;
            b2CircleShape shape;
            shape.m_p = B(place({0, 0}));
            shape.m_radius = r * k;
            add(shape);
            break;
        }
        case Collider2D::Kind::Edge: {
            const auto& pts = static_cast<EdgeCollider2D&>(c).points;
            ss.points = pts;
            // The authored points are checked without scale, so a small scale is not reported as a
            // bad outline. The placed points are welded again below, because scaling can bring
            // them too close together.
            if (shapes::Weld(pts, kWeld, false).size() < 2) {
                inert("an edge needs at least two distinct points, got " + std::to_string(pts.size()));
                break;
            }
            if (flat) break;
            std::vector<Vec2> placed = shapes::Weld(placeAll(pts), kWeld, false);
            // n points make n - 1 segments, and a single remaining point makes none.
            for (size_t i = 0; i + 1 < placed.size(); ++i) {
                b2EdgeShape shape;
                shape.SetTwoSided(B(placed[i]), B(placed[i + 1]));
                add(shape);
            }
            break;
        }
        case Collider2D::Kind::Polygon: {
            const auto& pts = static_cast<PolygonCollider2D&>(c).points;
            ss.points = pts;
            if (shapes::ConvexPieces(pts, b2_maxPolygonVertices, kWeld).empty()) {
                inert("a polygon needs at least three points not all on one line, got " + std::to_string(pts.size()) +
                      " points");
                break;
            }
            if (flat) break;
            addPolygon(placeAll(pts));
            break;
        }
    }
    // Also needed when no fixture was added, since the body may just have lost its last one.
    if (auto* owner = reinterpret_cast<BodyState*>(target->GetUserData().pointer)) owner->massDirty = true;
}

void PhysicsSim::ApplyMass(BodyState& bs) {
    bs.massDirty = false;
    b2Body* b = bs.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    // Box2D derives mass from density; scale it to the authored mass.
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // A dynamic body needs a positive mass, so zero or less becomes a very small one.
    float m = bs.mass > 0 ? bs.mass : 1e-4f;
    // Inertia grows in proportion to mass: a derived mass of 4 with inertia 8 and an authored mass
    // of 1 gives inertia 2. The centre of mass is left as the shapes put it. The test avoids
    // dividing by zero.
    if (md.mass > 0) md.I *= m / md.mass;
    md.mass = m;
    b->SetMassData(&md);
}

// ---- step -------------------------------------------------------------

void PhysicsSim::Step(float dt) {
    if (bodies_.empty() && shapes_.empty() && touching_.empty()) return;
    Sync();
    // Eight velocity and three position iterations: more would make stacks and joints stiffer but
    // cost more time. WriteBack comes before the contacts, so that event handlers find the
    // transforms where the solver left them.
    world_->Step(dt, 8, 3);
    WriteBack();
    CollectContacts();
}

void PhysicsSim::WriteBack() {
    for (BodyState* bs : bodies_) {
        b2Body* b = bs->body;
        // Static and sleeping bodies have not been moved by the solver, so their transforms are
        // left alone.
        if (!b || b->GetType() == b2_staticBody || !b->IsAwake()) continue;
        Vec2 p = V(b->GetPosition());
        float a = b->GetAngle();
        if (p == bs->placed.pos && a == bs->placed.angle) continue;
        Transform& t = bs->rb->transform();
        // The solver knows nothing of depth, so z is kept from the transform, as are the x and y
        // rotation below.
        t.SetPosition({p.x, p.y, t.position().z});
        if (!bs->freezeRotation && a != bs->placed.angle) {
            Vec3 e = t.eulerAngles();
            t.SetRotation(Quat::Euler(e.x, e.y, a * kRad2Deg));
        }
        // The pose is read back instead of stored as written, because the way through the parents'
        // transforms rounds it. SyncBody would take that difference for a move by game code and
        // teleport the body at each step.
        Vec3 now = t.position();
        Quat rot = t.rotation();
        bs->placed = {{now.x, now.y}, rot, ZAngle(rot)};
    }
}

namespace {

// One touching pair as found in this step, with raw pointers that are used only until the events
// are queued. What must last until the next step goes into Pair, which holds handles instead.
struct Touch {
    uint64_t a, b;
    bool trigger;
    ShapeState *sa, *sb;
    const b2Contact* contact;  // nullptr for pairs found by our own overlap test
    auto Key() const { return std::tuple(a, b, trigger); }
};

void AddTouch(std::vector<Touch>& out, ShapeState* sa, ShapeState* sb, const b2Contact* contact) {
    bool trigger = sa->trigger || sb->trigger;
    // The lower id goes first, so a pair has the same key whichever collider was found first.
    // Without that, the comparison with the previous step would see an exit and an enter where
    // nothing changed.
    if (sa->id < sb->id) out.push_back({sa->id, sb->id, trigger, sa, sb, contact});
    else out.push_back({sb->id, sa->id, trigger, sb, sa, contact});
}

// Box2D makes no contacts between bodies that are not dynamic, but a
// kinematic body (a walker moved by code) should still set off trigger
// zones, and a kinematic trigger should notice static colliders.
class KinematicTriggerQuery : public b2QueryCallback {
public:
    KinematicTriggerQuery(std::vector<Touch>& out, b2Fixture* f, int32 child) : out_(out), f_(f), child_(child) {}
    bool ReportFixture(b2Fixture* g) override {
        b2Body *fb = f_->GetBody(), *gb = g->GetBody();
        // A dynamic partner is skipped because Box2D makes that contact itself and it is already
        // in the list.
        if (gb == fb || gb->GetType() == b2_dynamicBody) return true;
        if (!f_->IsSensor() && !g->IsSensor()) return true;
        ShapeState *sa = SS(f_), *sb = SS(g);
        // A plain area query does not go through the contact filter, so ignored layers have to be
        // checked here.
        if (!sa || !sb || PhysicsSim::Get().Ignores(sa->layer, sb->layer)) return true;
        // The query compares only bounding boxes; this tests the real shapes. One overlapping part
        // is enough for the pair.
        for (int32 j = 0; j < g->GetShape()->GetChildCount(); ++j)
            if (b2TestOverlap(f_->GetShape(), child_, g->GetShape(), j, fb->GetTransform(), gb->GetTransform())) {
                AddTouch(out_, sa, sb, nullptr);
                break;
            }
        return true;
    }

private:
    std::vector<Touch>& out_;
    b2Fixture* f_;
    int32 child_;
};

}  // namespace

void PhysicsSim::CollectContacts() {
    std::vector<Touch> now;
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        // Box2D keeps a contact as soon as the bounding boxes overlap, so those whose shapes do
        // not meet are passed over.
        if (!c->IsTouching()) continue;
        ShapeState *sa = SS(c->GetFixtureA()), *sb = SS(c->GetFixtureB());
        if (sa && sb && sa != sb) AddTouch(now, sa, sb, c);
    }
    for (BodyState* bs : bodies_) {
        if (!bs->body || bs->body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* f = bs->body->GetFixtureList(); f; f = f->GetNext())
            for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                KinematicTriggerQuery q(now, f, i);
                world_->QueryAABB(&q, f->GetAABB(i));
            }
    }
    // Sorting by id makes the order of events independent of Box2D's list order. It also brings
    // duplicates together: a polygon of several pieces, or two kinematic bodies that each found
    // the other, still count as one touch.
    std::stable_sort(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.Key() < y.Key(); });
    now.erase(std::unique(now.begin(), now.end(), [](const Touch& x, const Touch& y) { return x.Key() == y.Key(); }),
              now.end());

    using K = PhysicsEvents::Kind;
    std::vector<Pair> next;
    next.reserve(now.size());
    size_t i = 0, j = 0;
    // Walks two sorted lists side by side. If (1,2) and (1,4) touched before and (1,2) and (1,3)
    // touch now, the events are stay for (1,2), enter for (1,3) and exit for (1,4). The trigger
    // flag is part of the key, so a collider that becomes a trigger while touching gets an exit of
    // one kind and an enter of the other.
    while (i < now.size() || j < touching_.size()) {
        bool takeNew = j == touching_.size() || (i < now.size() && now[i].Key() < touching_[j].Key());
        bool takeOld = i == now.size() || (j < touching_.size() && touching_[j].Key() < now[i].Key());
        if (takeNew) {
            const Touch& t = now[i++];
            next.push_back({t.a, t.b, t.trigger, t.sa->col, t.sb->col});
            QueueBoth(t.trigger ? K::TriggerEnter : K::CollisionEnter, t.sa->col, t.sb->col, t.contact);
        } else if (takeOld) {
            const Pair& p = touching_[j++];
            QueueBoth(p.trigger ? K::TriggerExit : K::CollisionExit, p.ca.get(), p.cb.get(), nullptr);
        } else {
            const Touch& t = now[i++];
            next.push_back(touching_[j++]);
            QueueBoth(t.trigger ? K::TriggerStay : K::CollisionStay, t.sa->col, t.sb->col, t.contact);
        }
    }
    // Must be in place before Drain, because a handler may switch a collider off, and
    // RemoveCollider then edits this list.
    touching_ = std::move(next);
    Drain();
}

// ---- events -----------------------------------------------------------

void PhysicsSim::Queue(PhysicsEvents::Kind kind, Collider2D* self, Collider2D* other, const b2Contact* contact,
                       bool selfIsA) {
    if (!self || !other) return;
    // All that the event needs is copied now, since the contact may be gone by the time it is
    // delivered.
    Event e{kind, self, other, {}, {}, {}, {}, {}, 0};
    ShapeState* own = self->state_.get();
    // Set only when the body sits on a different object; otherwise that object would receive the
    // event twice.
    if (own && own->attached && own->attached->rb->gameObject() != self->gameObject())
        e.selfBodyObject = own->attached->rb->gameObject();
    ShapeState* theirs = other->state_.get();
    if (theirs && theirs->attached) e.otherBody = theirs->attached->rb;
    if (contact && !self->isTrigger && !other->isTrigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        e.contactCount = contact->GetManifold()->pointCount;
        e.point = V(wm.points[0]);
        // Box2D's normal points from A to B; ours from the other toward us.
        e.normal = selfIsA ? V(-wm.normal) : V(wm.normal);
        auto vel = [](ShapeState* s) {
            // A collider without a body is static and counts as having zero velocity.
            return s && s->attached && s->attached->body ? V(s->attached->body->GetLinearVelocity()) : Vec2{};
        };
        e.relativeVelocity = vel(theirs) - vel(own);
    }
    queue_.push_back(std::move(e));
}

void PhysicsSim::Drain() {
    if (draining_) return;  // the outer drain delivers what handlers queue
    draining_ = true;
    // Goes by index and reads the size again on each pass, because a handler may add events and
    // make the vector move its storage.
    for (size_t i = 0; i < queue_.size(); ++i) {
        Event e = queue_[i];  // handlers may queue more
        Deliver(e);
    }
    queue_.clear();
    draining_ = false;
}

void PhysicsSim::Deliver(const Event& e) {
    // The handles are looked up at delivery, so an event is dropped if an earlier handler has
    // destroyed either collider.
    Collider2D* self = e.self.get();
    Collider2D* other = e.other.get();
    if (!self || !other) return;
    // Indexed by the event kind, so the names must stay in the order of that enum.
    static const char* const kNames[] = {"OnTriggerEnter2D",   "OnTriggerStay2D",   "OnTriggerExit2D",
                                         "OnCollisionEnter2D", "OnCollisionStay2D", "OnCollisionExit2D"};
    auto send = [&](GameObject* go) {
        PhysicsEvents::ForEachReceiver(go, kNames[static_cast<int>(e.kind)], [&](Component* c) {
            Collision2D col{other,   self,     other->gameObject(), e.otherBody.get(),
                            e.point, e.normal, e.relativeVelocity,  e.contactCount};
            PhysicsEvents::Contact(c, e.kind, *other, col);
        });
    };
    send(self->gameObject());
    // The body's object is looked up only after the collider's own object has been told, as that
    // handler may have destroyed it.
    if (GameObject* bodyObject = e.selfBodyObject.get()) send(bodyObject);
}

void PhysicsEvents::Contact(Component* c, Kind kind, Collider2D& other, Collision2D& collision) {
    switch (kind) {
        case Kind::TriggerEnter: c->OnTriggerEnter2D(other); break;
        case Kind::TriggerStay: c->OnTriggerStay2D(other); break;
        case Kind::TriggerExit: c->OnTriggerExit2D(other); break;
        case Kind::CollisionEnter: c->OnCollisionEnter2D(collision); break;
        case Kind::CollisionStay: c->OnCollisionStay2D(collision); break;
        case Kind::CollisionExit: c->OnCollisionExit2D(collision); break;
    }
}

void PhysicsEvents::Mouse(Component* c, PointerKind what) {
    switch (what) {
        case PointerKind::Down: c->OnMouseDown(); break;
        case PointerKind::Up: c->OnMouseUp(); break;
        case PointerKind::Enter: c->OnMouseEnter(); break;
        case PointerKind::Exit: c->OnMouseExit(); break;
        case PointerKind::Drag: c->OnMouseDrag(); break;
    }
}

// ---- queries ----------------------------------------------------------

std::vector<Collider2D*> PhysicsSim::OverlapPointAll(Vec2 p, int layerMask, bool includeTriggers) {
    if (shapes_.empty()) return {};
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 point;
        std::vector<ShapeState*> hits;
        bool ReportFixture(b2Fixture* f) override {
            // The exact test. An edge has no inside, so edge colliders are never found here.
            if (f->TestPoint(point)) hits.push_back(SS(f));
            return true;
        }
    } q;
    q.point = B(p);
    b2AABB box;
    // The small box only gives the query an area to search; TestPoint decides.
    box.lowerBound = q.point - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = q.point + b2Vec2(1e-4f, 1e-4f);
    world_->QueryAABB(&q, box);
    std::erase_if(q.hits, [&](ShapeState* ss) {
        return !ss || !LayerInMask(ss->layer, layerMask) || (!includeTriggers && ss->trigger);
    });
    // A polygon made of several pieces can be hit more than once at a shared border. Sorting by
    // address brings the repeats together, and the order it leaves does not matter because the
    // hits are sorted again below.
    std::sort(q.hits.begin(), q.hits.end());
    q.hits.erase(std::unique(q.hits.begin(), q.hits.end()), q.hits.end());
    struct Hit {
        float z;
        uint64_t order;
        Collider2D* c;
    };
    std::vector<Hit> hits;
    hits.reserve(q.hits.size());
    for (ShapeState* ss : q.hits) hits.push_back({ss->col->transform().position().z, ss->order, ss->col});
    // A collider at z -1 comes before one at z 0, even if it was switched on later. Order numbers
    // are not shared, so there are no ties and the result is repeatable.
    std::sort(hits.begin(), hits.end(),
              [](const Hit& a, const Hit& b) { return a.z != b.z ? a.z < b.z : a.order < b.order; });
    std::vector<Collider2D*> out;
    out.reserve(hits.size());
    for (auto& h : hits) out.push_back(h.c);
    return out;
}

RaycastHit2D PhysicsSim::Raycast(Vec2 origin, Vec2 dir, float distance, int layerMask, bool includeTriggers) {
    float len = dir.Length();
    // The negated tests also turn away NaN, and a direction of zero length would divide by zero
    // below.
    if (shapes_.empty() || !(len > 0) || !(distance > 0)) return {};
    Sync();
    // Far enough for any scene, and finite for Box2D.
    float reach = std::min(distance, 1e5f);
    Vec2 unit = dir * (1 / len);
    struct Ray : b2RayCastCallback {
        int mask;
        bool triggers;
        // Fractions along the ray end at 1, so the first accepted hit always beats this.
        float best = 2;
        RaycastHit2D hit;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
            ShapeState* ss = SS(f);
            if (!ss || !LayerInMask(ss->layer, mask) || (!triggers && ss->trigger)) return -1;  // look through it
            if (fraction < best) {
                best = fraction;
                hit.collider = ss->col;
                hit.point = V(point);
                hit.normal = V(normal);
            }
            // Cuts the ray off at this hit, so that Box2D skips whatever lies beyond. Fixtures are
            // reported in no particular order, so a nearer one may still follow.
            return fraction;
        }
    } ray;
    ray.mask = layerMask;
    ray.triggers = includeTriggers;
    world_->RayCast(&ray, B(origin), B(origin + unit * reach));
    // The fraction is relative to the shortened ray: 0.25 of a reach of 10 is a distance of 2.5.
    if (ray.hit.collider) ray.hit.distance = ray.best * reach;
    return ray.hit;
}

void PhysicsSim::Reset() {
    for (BodyState* bs : bodies_) {
        // Destroying the world frees all its bodies and fixtures at once, so the pointers are only
        // forgotten here, not destroyed one by one. Clearing `listed` turns a later removal of the
        // same component into a no-op and lets it register again.
        bs->body = nullptr;
        bs->listed = false;
    }
    for (ShapeState* ss : shapes_) {
        ss->fixtures.clear();
        ss->ownBody = nullptr;
        ss->attached = nullptr;
        ss->built = false;
        ss->listed = false;
    }
    bodies_.clear();
    shapes_.clear();
    byObject_.clear();
    touching_.clear();
    // Emptying the queue also ends a drain in progress, since its loop reads the size again on
    // each pass.
    queue_.clear();
    world_.reset();
    settingsLoaded_ = false;
    topology_ = 0;
}

}  // namespace eng
