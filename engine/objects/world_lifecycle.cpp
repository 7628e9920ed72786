// Waking, enabling, disabling and starting components.
#include "engine/objects/world.h"
#include "engine/routines/routine.h"

namespace eng {

bool World::MarkActive(GameObject* go) {
    go->activeInHierarchy_ = go->ShouldBeActive();
    for (auto& child : go->children_) MarkActive(child.get());
    return go->activeInHierarchy_;
}

void World::ActivateTree(GameObject* go) {
    if (MarkActive(go)) WakeTree(go);
}

void World::WakeTree(GameObject* go) {
    // Hooks may switch objects further on; those are skipped or woken by
    // the switch itself.
    for (size_t i = 0; i < go->components_.size() && go->activeInHierarchy_; ++i) Activate(go->components_[i].get());
    for (size_t i = 0; i < go->children_.size() && go->activeInHierarchy_; ++i) WakeTree(go->children_[i].get());
}

void World::Activate(Component* c) {
    if (c->destroyed_ || c->retiring_) return;
    GameObject* go = c->owner_;
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall(c, "Awake", [](Component* x) { x->Awake(); });
    }
    if (c->enabled_ && !c->enableHooked_ && !c->destroyed_ && !c->retiring_ && go->activeInHierarchy_) {
        c->enableHooked_ = true;
        Touch();
        SafeCall(c, "OnEnable", [](Component* x) { x->OnEnable(); });
        if (!c->started_) QueueStart(c);
    }
}

void World::Disable(Component* c) {
    if (!c->enableHooked_) return;
    c->enableHooked_ = false;
    Touch();
    SafeCall(c, "OnDisable", [](Component* x) { x->OnDisable(); });
}

void World::Deactivate(Component* c) {
    Disable(c);
    if (c->hadRoutines_) Routines::StopAllOf(c);
}

void World::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    // Loads without frames in between (tools, tests) queue starts that never
    // drain: before the list grows, drop those whose component is gone, so
    // their handles do not keep its memory.
    if (pendingStarts_.size() == pendingStarts_.capacity())
        std::erase_if(pendingStarts_, [](const Handle<Component>& h) { return !h; });
    pendingStarts_.emplace_back(c);
}

void World::DrainStarts() {
    while (!pendingStarts_.empty()) {
        // The two lists trade places, so neither grows anew after a load.
        std::vector<Handle<Component>> batch = std::move(startBatch_);
        batch.swap(pendingStarts_);
        for (auto& h : batch) {
            Component* c = h.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enableHooked_ || c->destroyed_) continue;
            c->started_ = true;
            SafeCall(c, "Start", [](Component* x) { x->Start(); });
        }
        batch.clear();
        startBatch_ = std::move(batch);
    }
}

}  // namespace eng
