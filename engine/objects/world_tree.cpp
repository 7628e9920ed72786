// Placing objects in the tree: under a parent, among a scene's roots, or
// among the persistent ones; and taking them out again.
#include <algorithm>

#include "engine/objects/world.h"

namespace eng {

std::unique_ptr<GameObject> World::DetachFromTree(GameObject* go) {
    ObjectList* list = nullptr;
    if (go->parent_) list = &go->parent_->children_;
    else if (go->scene_) list = &go->scene_->roots_;
    if (!list) return nullptr;
    // From the back: teardowns and most destroys take the newest first,
    // which makes those O(1).
    auto rit = std::find_if(list->rbegin(), list->rend(), [go](auto& p) { return p.get() == go; });
    if (rit == list->rend()) return nullptr;
    auto it = std::next(rit).base();
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    go->parent_ = nullptr;
    go->scene_ = nullptr;
    Touch();
    return owned;
}

void World::Link(std::unique_ptr<GameObject> go, GameObject* parent, Scene* scene) {
    GameObject* raw = go.get();
    raw->parent_ = parent;
    raw->scene_ = nullptr;
    if (parent) {
        parent->children_.push_back(std::move(go));
    } else {
        if (!scene) {
            if (!active_) {
                // Code that creates objects before any scene gets an empty one.
                scenes_.push_back(std::make_unique<Scene>("Untitled", -1));
                active_ = scenes_.back().get();
            }
            scene = active_;
        }
        raw->scene_ = scene;
        scene->roots_.push_back(std::move(go));
    }
    Touch();
}

void World::AttachRoot(std::unique_ptr<GameObject> root, Scene* scene) {
    GameObject* raw = root.get();
    Link(std::move(root), nullptr, scene);
    raw->RefreshActive();
}

GameObject* World::Attach(std::unique_ptr<GameObject> go, GameObject* parent) {
    GameObject* raw = go.get();
    Link(std::move(go), parent, nullptr);
    raw->RefreshActive();
    return raw;
}

void World::MoveToPersistent(GameObject* go) {
    GameObject* r = go->root();
    if (r->scene_ == persistent_.get() || r->destroyed_ || !r->scene_) return;
    // Still active: a root stays active across scenes, so no refresh.
    if (auto owned = DetachFromTree(r)) Link(std::move(owned), nullptr, persistent_.get());
}

void DontDestroyOnLoad(GameObject* go) {
    if (go) World::Get().MoveToPersistent(go);
}

}  // namespace eng
