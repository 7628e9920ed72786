// Destroying objects and components: queued to the end of the frame, or
// delayed, or at once; the destroyed are buried and freed once the frame's
// destroys are done.
#include <algorithm>

#include "engine/objects/world.h"
#include "engine/routines/routine.h"
#include "engine/routines/time.h"

namespace eng {

void World::QueueDestroy(GameObject* go, float delay) {
    if (!go || go->destroyed_) return;
    if (delay > 0) {
        timers_.push_back({Time::time + delay, go, nullptr, {}});
        return;
    }
    if (go->destroyQueued_) return;
    go->destroyQueued_ = true;
    destroyObjects_.emplace_back(go);
}

void World::QueueDestroy(Component* c, float delay) {
    if (!c || c->destroyed_) return;
    if (delay > 0) {
        timers_.push_back({Time::time + delay, nullptr, c, {}});
        return;
    }
    if (c->destroyQueued_) return;
    c->destroyQueued_ = true;
    destroyComponents_.emplace_back(c);
}

// The destroy hook (if it woke), the end of its routines and of its handles.
// Once only, even when its own hook destroys it again.
void World::Retire(Component* c) {
    if (c->retiring_ || c->destroyed_) return;
    c->retiring_ = true;
    if (c->awoken_) SafeCall(c, "OnDestroy", [](Component* x) { x->OnDestroy(); });
    if (c->hadRoutines_) Routines::StopAllOf(c);
    c->destroyed_ = true;
    c->life_.reset();
}

// Runs the hooks and empties the handles of a whole subtree. Hooks may add
// components or children (torn down too, in turn) or destroy siblings, so
// the lists are walked by index and re-checked after every hook.
void World::Teardown(GameObject* go) {
    go->tearingDown_ = true;
    for (size_t i = 0; i < go->components_.size(); ++i) Retire(go->components_[i].get());
    auto& kids = go->children_;
    for (size_t i = 0; i < kids.size();) {
        GameObject* ch = kids[i].get();
        if (!ch->tearingDown_) Teardown(ch);
        // A hook that took a child out before this one moved the rest
        // down: look again from the start (only then).
        if (i < kids.size() && kids[i].get() == ch) ++i;
        else i = 0;
    }
    // Components added by the children's hooks.
    for (size_t i = 0; i < go->components_.size(); ++i) Retire(go->components_[i].get());
    go->destroyed_ = true;
    go->life_.reset();
}

void World::DestroyNow(GameObject* go) {
    if (!go || go->destroyed_ || go->tearingDown_) return;
    go->tearingDown_ = true;  // hooks cannot switch it back on
    if (go->activeInHierarchy_) go->SetActiveInHierarchy(false);
    Teardown(go);
    if (auto owned = DetachFromTree(go)) Bury(std::move(owned));
}

void World::Bury(std::unique_ptr<GameObject> go) { graveyard_.push_back(std::move(go)); }

void World::ProcessDestroys() {
    while (!destroyComponents_.empty() || !destroyObjects_.empty()) {
        auto comps = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& h : comps) {
            Component* c = h.get();
            if (!c) continue;
            Disable(c);
            Retire(c);
            auto& list = c->owner_->components_;
            auto it = std::find_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; });
            if (it != list.end()) {
                componentGraveyard_.push_back(std::move(*it));
                list.erase(it);
            }
        }
        auto objs = std::move(destroyObjects_);
        destroyObjects_.clear();
        for (auto& h : objs)
            if (GameObject* go = h.get()) DestroyNow(go);
    }
    // A frame's dispatch lists may still point at the buried: they are
    // freed when the frame is over.
    if (!holdFrees_) FreeBuried();
}

void World::FreeBuried() {
    // Nothing can reach buried objects any more: every handle is empty.
    if (componentGraveyard_.empty() && graveyard_.empty()) return;
    Touch();
    // Destructors may bury more (a component that destroys at once).
    auto comps = std::move(componentGraveyard_);
    auto objs = std::move(graveyard_);
    comps.clear();
    objs.clear();
}

void Destroy(GameObject* go, float delay) { World::Get().QueueDestroy(go, delay); }
void Destroy(Component* c, float delay) { World::Get().QueueDestroy(c, delay); }
void DestroyNow(GameObject* go) { World::Get().DestroyNow(go); }

}  // namespace eng
