// Loading and unloading scenes, at once or queued to the end of the frame.
#include <exception>

#include "engine/objects/object_memory.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene_file.h"
#include "engine/objects/world.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

void World::UnloadAll(bool persistentToo) {
    unloading_ = true;
    for (auto& s : scenes_) s->unloading_ = true;
    if (persistentToo) persistent_->unloading_ = true;
    for (auto& s : scenes_)
        while (!s->roots_.empty()) DestroyNow(s->roots_.back().get());
    if (persistentToo)
        while (!persistent_->roots_.empty()) DestroyNow(persistent_->roots_.back().get());
    ProcessDestroys();
    persistent_->unloading_ = false;
    unloading_ = false;
}

// Leaving a scene cannot start a second change: what its hooks ask for
// while it is torn down is dropped.
bool World::DropWhileUnloading(const std::string& name) const {
    if (!unloading_) return false;
    Log::Warning("Scene '" + name + "' was asked for while scenes were being unloaded; the load is dropped");
    return true;
}

void World::RequestLoad(SceneRequest r) {
    if (DropWhileUnloading(r.name)) {
        if (r.op) r.op->Complete("scene '" + r.name + "' was asked for while scenes were being unloaded");
        return;
    }
    // A request between frames belongs to the next frame.
    if (!inFrame_) ++r.frame;
    auto listeners = loadRequested_;
    for (auto& [id, fn] : listeners) fn(r.name);
    requests_.push_back(std::move(r));
}

bool World::LoadSceneNow(const std::string& name, LoadMode mode) {
    if (DropWhileUnloading(name)) return false;
    int index = Scenes::BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene catalogue");
        return false;
    }
    // The new scene's objects, and what they make as they wake, side by side.
    ObjectMemory::Batch batch;
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        auto desc = ParseSceneFile(Scenes::ScenePath(name));
        PreparingScene preparing(name, *desc);  // its pictures load for its own camera
        roots = BuildObjects(*desc);
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' failed to load: " + e.what());
        return false;
    }
    if (mode == LoadMode::Single) {
        UnloadAll(false);
        scenes_.clear();
        active_ = nullptr;
        // What the new scene uses it already holds; what the new scene
        // asks to prefetch as it wakes is kept for the scene after it.
        Resources::ReleaseUnused();
    }
    Touch();
    scenes_.push_back(std::make_unique<Scene>(name, index));
    Scene* scene = scenes_.back().get();
    if (!active_ || mode == LoadMode::Single) active_ = scene;
    // All objects exist before any of them wakes, so Awake can find others.
    for (auto& r : roots) Link(std::move(r), nullptr, scene);
    for (auto& r : scene->roots_) MarkActive(r.get());
    auto waking = sceneWaking_;
    for (auto& [id, fn] : waking) fn(*scene, mode);
    for (size_t i = 0; i < scene->roots_.size(); ++i) WakeTree(scene->roots_[i].get());
    auto listeners = sceneLoaded_;
    for (auto& [id, fn] : listeners) fn(*scene, mode);
    return true;
}

void World::ProcessLoads() {
    if (requests_.empty()) return;
    std::vector<SceneRequest> now, later;
    for (auto& r : requests_) {
        // Asynchronous loads finish on a frame after the one that asked.
        if (r.op && r.frame >= Time::frameCount) later.push_back(std::move(r));
        else now.push_back(std::move(r));
    }
    requests_ = std::move(later);
    for (auto& r : now) {
        bool ok = LoadSceneNow(r.name, r.mode);
        if (!ok) NotifyLoadFailed(r.name);
        if (r.op) r.op->Complete(ok ? std::string() : "scene '" + r.name + "' failed to load");
    }
}

int World::AddSceneLoaded(std::function<void(Scene&, LoadMode)> fn) {
    sceneLoaded_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int World::AddSceneWaking(std::function<void(Scene&, LoadMode)> fn) {
    sceneWaking_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int World::AddLoadRequested(std::function<void(const std::string&)> fn) {
    loadRequested_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int World::AddLoadFailed(std::function<void(const std::string&)> fn) {
    loadFailed_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void World::NotifyLoadFailed(const std::string& name) {
    auto listeners = loadFailed_;
    for (auto& [id, fn] : listeners) fn(name);
}

void World::RemoveSceneLoaded(int id) {
    std::erase_if(sceneLoaded_, [id](auto& p) { return p.first == id; });
    std::erase_if(sceneWaking_, [id](auto& p) { return p.first == id; });
    std::erase_if(loadRequested_, [id](auto& p) { return p.first == id; });
    std::erase_if(loadFailed_, [id](auto& p) { return p.first == id; });
}

}  // namespace eng
