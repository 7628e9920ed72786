/*
 * Folds the object tree into one 64-bit number by feeding values to a StateHasher in a fixed
 * order. Compute takes the scene names, then the tree under each root, persistent ones first, then
 * the registered sources in the order they were added. A different order therefore changes the
 * result even when the values are the same.
 */
#include "engine/objects/state_hash.h"

#include <utility>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/transform.h"
#include "engine/objects/world.h"

namespace eng {

namespace {

std::vector<std::pair<int, std::function<void(StateHasher&)>>>& Sources() {
    static std::vector<std::pair<int, std::function<void(StateHasher&)>>> s;
    return s;
}

void HashObject(const GameObject* go, StateHasher& h) {
    h.Add(go->name);
    h.Add(go->tag);
    // Layer 3 gives 7 when active and 6 when not, so both facts fit in one value.
    h.Add(static_cast<uint64_t>(go->layer) << 1 | (go->activeSelf() ? 1u : 0u));
    const Transform& t = go->transform();
    Vec3 p = t.localPosition(), s = t.localScale();
    Quat r = t.localRotation();
    for (float f : {p.x, p.y, p.z, r.x, r.y, r.z, r.w, s.x, s.y, s.z}) h.Add(f);
    // The count tells where the child list ends, so the nesting counts as well as the sequence of
    // objects.
    h.Add(static_cast<uint64_t>(go->childCount()));
    for (auto& child : go->children()) HashObject(child.get(), h);
}

}  // namespace

void StateHasher::Add(const void* bytes, size_t n) {
    auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
}

uint64_t StateHash::Compute() {
    StateHasher h;
    World& w = World::Get();
    for (auto& scene : w.scenes()) h.Add(scene->name());
    w.ForEachRoot([&](const GameObject* root) { HashObject(root, h); });
    for (auto& [id, source] : Sources()) source(h);
    return h.value();
}

int StateHash::AddSource(std::function<void(StateHasher&)> source) {
    static int next = 0;
    Sources().emplace_back(++next, std::move(source));
    return next;
}

void StateHash::RemoveSource(int id) {
    std::erase_if(Sources(), [id](const auto& s) { return s.first == id; });
}

}  // namespace eng
