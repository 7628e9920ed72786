#include "engine/objects/world.h"

#include <algorithm>
#include <exception>

#include "engine/objects/registry.h"
#include "engine/objects/scene_file.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"

namespace eng {

void SafeCall(Component* c, const char* hook, void (*fn)(Component*)) {
    try {
        fn(c);
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of " + c->TypeName() + " on '" +
                       (c->gameObject() ? c->gameObject()->Path() : std::string("?")) + "' threw: " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of " + c->TypeName() + " threw an unknown exception");
    }
}

World& World::Get() {
    static World w;
    return w;
}

World::World() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// ---- life cycle -------------------------------------------------------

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
    if (c->destroyed_) return;
    GameObject* go = c->owner_;
    if (!c->awoken_) {
        c->awoken_ = true;
        SafeCall(c, "Awake", [](Component* x) { x->Awake(); });
    }
    if (c->enabled_ && !c->enableHooked_ && !c->destroyed_ && go->activeInHierarchy_) {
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
    Routines::StopAllOf(c);
}

void World::QueueStart(Component* c) {
    if (c->startQueued_ || c->started_) return;
    c->startQueued_ = true;
    pendingStarts_.emplace_back(c);
}

void World::DrainStarts() {
    while (!pendingStarts_.empty()) {
        auto batch = std::move(pendingStarts_);
        pendingStarts_.clear();
        for (auto& h : batch) {
            Component* c = h.get();
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->enableHooked_ || c->destroyed_) continue;
            c->started_ = true;
            SafeCall(c, "Start", [](Component* x) { x->Start(); });
        }
    }
}

// ---- destruction ------------------------------------------------------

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
void World::Retire(Component* c) {
    if (c->awoken_) SafeCall(c, "OnDestroy", [](Component* x) { x->OnDestroy(); });
    Routines::StopAllOf(c);
    c->destroyed_ = true;
    c->life_.reset();
}

// Runs the hooks and empties the handles of a whole subtree.
void World::Teardown(GameObject* go) {
    for (auto& c : go->components_)
        if (!c->destroyed_) Retire(c.get());
    for (auto& ch : go->children_) Teardown(ch.get());
    go->destroyed_ = true;
    go->life_.reset();
}

void World::DestroyNow(GameObject* go) {
    if (!go || go->destroyed_) return;
    if (go->activeInHierarchy_) go->SetActiveInHierarchy(false);
    Teardown(go);
    if (auto owned = DetachFromTree(go)) Bury(std::move(owned));
}

void World::Bury(std::unique_ptr<GameObject> go) { graveyard_.push_back(std::move(go)); }

std::unique_ptr<GameObject> World::DetachFromTree(GameObject* go) {
    std::vector<std::unique_ptr<GameObject>>* list = nullptr;
    if (go->parent_) list = &go->parent_->children_;
    else if (go->scene_) list = &go->scene_->roots_;
    if (!list) return nullptr;
    auto it = std::find_if(list->begin(), list->end(), [go](auto& p) { return p.get() == go; });
    if (it == list->end()) return nullptr;
    std::unique_ptr<GameObject> owned = std::move(*it);
    list->erase(it);
    go->parent_ = nullptr;
    go->scene_ = nullptr;
    Touch();
    return owned;
}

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
    // Nothing can reach buried objects any more: every handle is empty.
    if (!componentGraveyard_.empty() || !graveyard_.empty()) Touch();
    componentGraveyard_.clear();
    graveyard_.clear();
}

// ---- timers -----------------------------------------------------------

void World::QueueInvoke(Component* c, std::string method, float delay) {
    timers_.push_back({Time::time + std::max(0.0f, delay), nullptr, c, std::move(method)});
}

void World::CancelInvoke(Component* c, const std::string& method) {
    std::erase_if(timers_, [&](const Timer& t) {
        return !t.method.empty() && t.component.get() == c && (method.empty() || t.method == method);
    });
}

void World::ProcessTimers() {
    if (timers_.empty()) return;
    std::vector<Timer> due;
    for (size_t i = 0; i < timers_.size();) {
        if (timers_[i].when <= Time::time) {
            due.push_back(std::move(timers_[i]));
            timers_.erase(timers_.begin() + i);
        } else {
            ++i;
        }
    }
    for (auto& t : due) {
        if (!t.method.empty()) {
            if (Component* c = t.component.get())
                if (!c->CallMethod(t.method, MethodArg{}))
                    Log::Error("Invoke: " + c->TypeName() + " has no method '" + t.method + "'");
        } else if (GameObject* go = t.object.get()) {
            QueueDestroy(go, 0);
        } else if (Component* c = t.component.get()) {
            QueueDestroy(c, 0);
        }
    }
}

// ---- frame ------------------------------------------------------------

int World::AddHook(FramePhase phase, std::function<void()> fn, int order) {
    auto at = std::find_if(hooks_.begin(), hooks_.end(), [order](const Hook& h) { return h.order > order; });
    hooks_.insert(at, {nextId_, phase, order, std::move(fn)});
    return nextId_++;
}

void World::RemoveHook(int id) {
    std::erase_if(hooks_, [id](const Hook& h) { return h.id == id; });
}

void World::RunHooks(FramePhase phase) {
    // By id, not position: a hook may add or remove hooks as it runs. The
    // ids go on a kept stack (a hook may run hooks too), so a frame
    // allocates nothing here.
    struct Pop {
        std::vector<int>& ids;
        size_t base;
        ~Pop() { ids.resize(base); }  // also when a hook throws
    } pop{runIds_, runIds_.size()};
    const size_t base = pop.base;
    for (auto& h : hooks_)
        if (h.phase == phase) runIds_.push_back(h.id);
    for (size_t i = base; i < runIds_.size(); ++i) {
        int id = runIds_[i];
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;
        fn();
    }
}

void World::Snapshot() {
    if (snapshotVersion_ == version_) return;
    snapshotVersion_ = version_;
    snapshot_.clear();
    auto visit = [this](auto&& self, GameObject* go) -> void {
        if (!go->activeInHierarchy_) return;
        for (auto& c : go->components_)
            if (c->enableHooked_) snapshot_.push_back(c.get());
        for (auto& ch : go->children_) self(self, ch.get());
    };
    ForEachRoot([&](GameObject* r) { visit(visit, r); });
}

#define ENG_DISPATCH(HOOK)                                                                \
    for (size_t i = 0; i < snapshot_.size(); ++i) {                                      \
        Component* c = snapshot_[i];                                                      \
        if (c->destroyed_ || !c->enableHooked_ || !c->started_) continue;                 \
        SafeCall(c, #HOOK, [](Component* x) { x->HOOK(); });                              \
    }

void World::Frame(float dt) {
    dt = std::clamp(dt, 0.0f, Time::maximumDeltaTime);
    ++Time::frameCount;
    Time::unscaledDeltaTime = dt;
    Time::unscaledTime += dt;
    Time::deltaTime = dt * Time::timeScale;
    Time::time += Time::deltaTime;
    inFrame_ = true;

    RunHooks(FramePhase::BeginFrame);
    DrainStarts();

    // Physics steps catch up with game time, a bounded number per frame.
    int steps = 0;
    while (Time::fixedTime + Time::fixedDeltaTime <= Time::time + 1e-9) {
        if (steps == Time::maxFixedStepsPerFrame) {
            Time::fixedTime = Time::time;  // drop the backlog
            break;
        }
        ++steps;
        Time::fixedTime += Time::fixedDeltaTime;
        ++Time::fixedStepCount;
        Time::inFixedStep = true;
        DrainStarts();
        Snapshot();
        ENG_DISPATCH(FixedUpdate)
        RunHooks(FramePhase::PhysicsStep);
        Routines::ResumeFixedStep();
        RunHooks(FramePhase::AfterPhysics);
        Time::inFixedStep = false;
    }

    DrainStarts();
    RunHooks(FramePhase::BeforeUpdate);
    DrainStarts();
    Snapshot();
    ENG_DISPATCH(Update)
    Routines::ResumeFrame();
    ProcessTimers();
    DrainStarts();
    Snapshot();
    ENG_DISPATCH(LateUpdate)
    RunHooks(FramePhase::Render);
    Routines::ResumeEndOfFrame();
    RunHooks(FramePhase::EndFrame);
    ProcessDestroys();
    ProcessLoads();
    inFrame_ = false;
}

// Tells every enabled component, in tree order; a throw is logged and the
// rest still hear it.
template <class F>
void World::Broadcast(const char* hook, F&& call) {
    Snapshot();
    for (Component* c : snapshot_) {
        if (c->destroyed_) continue;
        try {
            call(c);
        } catch (const std::exception& e) {
            Log::Exception(std::string(hook) + " threw: " + e.what());
        }
    }
}

void World::SendApplicationPause(bool paused) {
    Broadcast("OnApplicationPause", [paused](Component* c) { c->OnApplicationPause(paused); });
}

void World::SendApplicationQuit() {
    Broadcast("OnApplicationQuit", [](Component* c) { c->OnApplicationQuit(); });
}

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

void World::Clear() {
    UnloadAll(true);
    scenes_.clear();
    active_ = nullptr;
    Touch();
    pendingStarts_.clear();
    timers_.clear();
    requests_.clear();
    Routines::StopAll();
    RunHooks(FramePhase::Cleared);
}

// ---- scenes -----------------------------------------------------------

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

bool World::LoadSceneNow(const std::string& name, LoadMode mode) {
    if (DropWhileUnloading(name)) return false;
    int index = Scenes::BuildIndexOf(name);
    if (index < 0) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it is not in the scene catalogue");
        return false;
    }
    std::vector<std::unique_ptr<GameObject>> roots;
    try {
        auto desc = ParseSceneFile(Scenes::ScenePath(name));
        roots = BuildObjects(*desc);
    } catch (const std::exception& e) {
        Log::Error(std::string("Scene '") + name + "' failed to load: " + e.what());
        return false;
    }
    if (mode == LoadMode::Single) {
        UnloadAll(false);
        scenes_.clear();
        active_ = nullptr;
    }
    Touch();
    scenes_.push_back(std::make_unique<Scene>(name, index));
    Scene* scene = scenes_.back().get();
    if (!active_ || mode == LoadMode::Single) active_ = scene;
    // All objects exist before any of them wakes, so Awake can find others.
    for (auto& r : roots) Link(std::move(r), nullptr, scene);
    for (auto& r : scene->roots_) MarkActive(r.get());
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
        if (r.op) r.op->Complete(ok ? std::string() : "scene '" + r.name + "' failed to load");
    }
}

int World::AddSceneLoaded(std::function<void(Scene&, LoadMode)> fn) {
    sceneLoaded_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

int World::AddLoadRequested(std::function<void(const std::string&)> fn) {
    loadRequested_.emplace_back(nextId_, std::move(fn));
    return nextId_++;
}

void World::RemoveSceneLoaded(int id) {
    std::erase_if(sceneLoaded_, [id](auto& p) { return p.first == id; });
    std::erase_if(loadRequested_, [id](auto& p) { return p.first == id; });
}

// ---- free functions ---------------------------------------------------

void DontDestroyOnLoad(GameObject* go) {
    if (go) World::Get().MoveToPersistent(go);
}
void Destroy(GameObject* go, float delay) { World::Get().QueueDestroy(go, delay); }
void Destroy(Component* c, float delay) { World::Get().QueueDestroy(c, delay); }
void DestroyNow(GameObject* go) { World::Get().DestroyNow(go); }

}  // namespace eng
