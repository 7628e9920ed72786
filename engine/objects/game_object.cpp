/*
 * Maintains the object tree with its transforms and active state, and searches it by name, path or
 * tag. World-space values are worked out on demand by recursing through the parents, and the
 * setters convert back to local values. Activity is cached in activeInHierarchy_ and derived from
 * the parent's cached flag, so changes must run from parent to child. World does the linking,
 * detaching and activating, while the code here decides when.
 */
#include "engine/objects/game_object.h"

#include <algorithm>

#include "engine/objects/redraw.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"

namespace eng {

// ---- Transform --------------------------------------------------------

const Transform* Transform::ParentTransform() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::position() const {
    const Transform* p = ParentTransform();
    return p ? p->TransformPoint(localPos_) : localPos_;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* p = ParentTransform();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

Quat Transform::rotation() const {
    const Transform* p = ParentTransform();
    return p ? p->rotation() * localRot_ : localRot_;
}

void Transform::SetRotation(Quat q) {
    const Transform* p = ParentTransform();
    // Undoes the parent's rotation, since rotation() will put it back in front: parent * (inverse
    // parent * q) is q.
    SetRotationExactly((p ? p->rotation().Inverse() * q : q).Normalized());
}

void Transform::MarkRedraw() const {
    if (owner_ && owner_->activeInHierarchy()) Redraw::Mark();
}

Vec3 Transform::lossyScale() const {
    const Transform* p = ParentTransform();
    // Multiplied axis by axis down the chain, without regard to rotations in between.
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    // Scale, then rotate, then move. With position x 10, scale 2 and no rotation, local x 3 gives
    // 10 + 6 = 16.
    return position() + rotation().Rotate(Vec3::Scale(lossyScale(), local));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 d = rotation().Inverse().Rotate(world - position());
    Vec3 s = lossyScale();
    // Undoes TransformPoint in reverse order. An axis scaled to 0 can't be undone, so it gives 0
    // instead of dividing by zero.
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(d.x, s.x), div(d.y, s.y), div(d.z, s.z)};
}

// ---- GameObject -------------------------------------------------------

GameObject::GameObject(std::string n) : name(std::move(n)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    return World::Get().Attach(std::make_unique<GameObject>(std::move(name)), parent);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active || destroyed_) return;
    activeSelf_ = active;
    RefreshActive();
}

bool GameObject::ShouldBeActive() const {
    // A root has no parent to ask, so it counts as active only when it belongs to a scene.
    return activeSelf_ && !destroyed_ && !tearingDown_ && (parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr);
}

void GameObject::RefreshActive() {
    bool should = ShouldBeActive();
    if (should != activeInHierarchy_) SetActiveInHierarchy(should);
}

void GameObject::SetActiveInHierarchy(bool active) {
    World& w = World::Get();
    if (active) return w.ActivateTree(this);
    // Cleared before any hook runs and before the children refresh, because their ShouldBeActive
    // reads this flag.
    activeInHierarchy_ = false;
    // Index loops: hooks may add components or children as we go.
    for (size_t i = 0; i < components_.size(); ++i) {
        if (activeInHierarchy_) return;  // a hook switched us back on
        w.Deactivate(components_[i].get());
    }
    for (size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_) return;
        // A child that was already inactive sees no change, so its subtree is skipped.
        children_[i]->RefreshActive();
    }
}

GameObject* GameObject::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[index].get();
}

int GameObject::GetSiblingIndex() const {
    const ObjectList* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    ObjectList* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list || list->empty()) return;
    int from = GetSiblingIndex();
    // The target is the index after the move, so it needs no correction for the removed item: in A
    // B C D, moving A to 2 gives B C A D.
    int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to) return;
    auto item = std::move((*list)[from]);
    list->erase(list->begin() + from);
    list->insert(list->begin() + to, std::move(item));
    World::Get().Touch();
}

// Any index past the end is clamped to the last place.
void GameObject::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

GameObject* GameObject::root() {
    GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // An object with neither parent nor scene goes on even when newParent is null.
    if (newParent == parent_ && (newParent || scene_)) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent: '" + name + "' cannot become a child of its own descendant '" + newParent->name + "'");
        return;
    }
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    Vec3 scale = transform_.lossyScale();
    // Taken before detaching, because scene() finds the scene by walking up to the root.
    Scene* oldScene = scene();
    std::unique_ptr<GameObject> self = World::Get().DetachFromTree(this);
    if (!self) return;
    // Activity is refreshed last, so enable hooks see the final transform.
    World::Get().Link(std::move(self), newParent, oldScene);
    if (worldPositionStays) {
        transform_.SetPosition(pos);
        transform_.SetRotation(rot);
        Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3::One();
        // World scale 2 under a parent of scale 4 becomes local 0.5. Where the parent's axis is 0,
        // the world scale itself is kept as the local one.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        transform_.SetLocalScale({div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)});
    }
    transform_.DrawAsIs();
    RefreshActive();
}

GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "a//b" equals "a/b". Each step takes the first living child
        // of that name, active or not, and never goes back: if two children are called a and only
        // the second has b, "a/b" finds nothing. An empty path gives nullptr, not this object.
        if (part.empty()) continue;
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (!ch->destroyed_ && ch->name == part) {
                next = ch.get();
                break;
            }
        cur = next;
    }
    return cur == this ? nullptr : const_cast<GameObject*>(cur);
}

std::string GameObject::Path() const {
    if (!parent_) return name;
    return parent_->Path() + "/" + name;
}

Component* GameObject::AddComponent(const std::string& typeName) {
    const TypeInfo* t = Registry::Find(typeName);
    if (!t) {
        Log::Error("AddComponent: unknown component type '" + typeName + "'");
        return nullptr;
    }
    return AttachComponent(t->create(), t);
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    components_.push_back(std::move(c));
    // Owner and type are set by now, so hooks run by Activate can use them. On an inactive object
    // the component is only stored.
    if (activeInHierarchy_) World::Get().Activate(raw);
    return raw;
}

void GameObject::SendMessage(std::string_view method) {
    // Every component with the method gets the call, and those without it are passed over
    // silently. Indexing allows for methods that add components.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->CallMethod(method, MethodArg{});
}

// ---- scene-wide queries ----------------------------------------------

namespace {

template <class F> GameObject* FirstInTree(GameObject* go, F&& pred) {
    // An inactive object hides its whole subtree. Otherwise the parent is tested before its
    // children, so the first match in tree order wins.
    if (go->destroyed() || !go->activeInHierarchy()) return nullptr;
    if (pred(go)) return go;
    for (auto& ch : go->children())
        if (auto* hit = FirstInTree(ch.get(), pred)) return hit;
    return nullptr;
}

template <class F> void AllInTree(GameObject* go, F&& f) {
    if (go->destroyed() || !go->activeInHierarchy()) return;
    f(go);
    for (auto& ch : go->children()) AllInTree(ch.get(), f);
}

}  // namespace

GameObject* GameObject::Find(std::string_view path) {
    GameObject* hit = nullptr;
    // "/UI" matches only a root called UI, while "UI" matches an object at any depth. Once a
    // further slash follows, both forms start from a root.
    bool rooted = !path.empty() && path.front() == '/';
    if (rooted) path.remove_prefix(1);
    size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
        // A path: its first part names a root.
        std::string_view first = path.substr(0, slash), rest = path.substr(slash + 1);
        World::Get().ForEachRoot([&](GameObject* r) {
            if (hit || r->destroyed() || r->name != first) return;
            GameObject* c = r->FindChild(rest);
            // An inactive match isn't taken, so a later root of the same name still gets its turn.
            if (c && c->activeInHierarchy()) hit = c;
        });
        return hit;
    }
    World::Get().ForEachRoot([&](GameObject* r) {
        // ForEachRoot can't be stopped from here, so the remaining roots are passed over once
        // something is found.
        if (hit) return;
        if (rooted) {
            if (!r->destroyed() && r->activeInHierarchy() && r->name == path) hit = r;
        } else {
            hit = FirstInTree(r, [&](GameObject* o) { return o->name == path; });
        }
    });
    return hit;
}

void GameObject::ForEachRoot(const std::function<void(GameObject*)>& fn) { World::Get().ForEachRoot(fn); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* hit = nullptr;
    World::Get().ForEachRoot([&](GameObject* r) {
        if (!hit) hit = FirstInTree(r, [&](GameObject* o) { return o->tag == tag; });
    });
    return hit;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::Get().ForEachRoot([&](GameObject* r) {
        // Results come root by root, each parent ahead of its children.
        AllInTree(r, [&](GameObject* o) {
            if (o->tag == tag) out.push_back(o);
        });
    });
    return out;
}

}  // namespace eng
