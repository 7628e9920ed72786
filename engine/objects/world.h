#pragma once
// The loaded scenes and the frame loop. Engine-internal, plus the few entry
// points the application and back ends use (frame stepping and hooks).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/redraw.h"
#include "engine/objects/scene.h"

namespace eng {

struct SceneDesc;

// Moments in a frame where back ends (input, physics, drawing) plug in.
enum class FramePhase {
    BeginFrame,    // after the clock advanced, before anything runs (input)
    PhysicsStep,   // after each FixedUpdate pass (physics simulation)
    AfterPhysics,  // after each physics step's routines (contact events)
    BeforeUpdate,  // after the physics steps and their starts, before Update
                   // (pointer events on scene objects)
    Render,        // after LateUpdate
    EndFrame,      // after end-of-frame routines, before destroys and loads
    Cleared,       // after Clear() destroyed everything: back ends drop their state
};

class World {
public:
    static World& Get();

    // One frame of `dt` real seconds.
    void Frame(float dt);
    // Hooks of one phase run by ascending `order`, then in the order they
    // were added, so back ends need not care which of them opened first.
    int AddHook(FramePhase phase, std::function<void()> fn, int order = 0);
    void RemoveHook(int id);

    // Destroys everything, persistent objects included (tests, quit). Inside
    // a frame the destroyed are freed when the frame ends, as a load's are.
    void Clear();

    Scene* active() const { return active_; }
    Scene* persistent() const { return persistent_.get(); }
    const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    // Persistent scene first, then loaded scenes in load order.
    template <class F> void ForEachRoot(F&& f) const;

    // Marks the set or order of enabled components as changed, so the next
    // dispatch rebuilds its list. What is drawn may have changed with it.
    void Touch() {
        ++version_;
        Redraw::Mark();
    }
    // Changes whenever the tree or the set of enabled components changed.
    uint64_t version() const { return version_; }

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    // Life-cycle plumbing used by objects and components.
    void Activate(Component* c);
    // Switches an object's subtree on: every object that comes on is marked
    // active before any of them wakes, as in a scene load, so enable hooks
    // find the children that come on with their parent.
    void ActivateTree(GameObject* go);
    void Disable(Component* c);     // the disable hook only; routines go on
    void Deactivate(Component* c);  // disable hook, then its routines end
    void QueueStart(Component* c);
    void QueueDestroy(GameObject* go, float delay);
    void QueueDestroy(Component* c, float delay);
    void DestroyNow(GameObject* go);
    void QueueInvoke(Component* c, std::string method, float delay);
    void CancelInvoke(Component* c, const std::string& method);
    void MoveToPersistent(GameObject* root);
    // Puts a detached object under `parent`, or else among the roots of
    // `scene` (nullptr: the active scene); its activity is not refreshed.
    void Link(std::unique_ptr<GameObject> go, GameObject* parent, Scene* scene);
    // Takes a detached root into a scene (nullptr: the active scene) and wakes it.
    void AttachRoot(std::unique_ptr<GameObject> root, Scene* scene);
    // Takes a detached object under `parent` (nullptr: a root of the active scene).
    GameObject* Attach(std::unique_ptr<GameObject> go, GameObject* parent);
    std::unique_ptr<GameObject> DetachFromTree(GameObject* go);

    struct SceneRequest {
        std::string name;
        LoadMode mode;
        AsyncOp op;  // set for asynchronous loads
        uint64_t frame;
    };
    // Queues a load for the end of the frame; dropped (with a warning, and
    // the operation failed) while scenes are being unloaded.
    void RequestLoad(SceneRequest r);
    bool unloading() const { return unloading_; }
    // Builds and switches now; false on error (logged). Inside a frame the
    // objects it replaces are freed when the frame ends, so what the frame
    // still has to call skips them safely.
    bool LoadSceneNow(const std::string& name, LoadMode mode);
    int AddSceneLoaded(std::function<void(Scene&, LoadMode)> fn);
    int AddSceneWaking(std::function<void(Scene&, LoadMode)> fn);
    int AddLoadRequested(std::function<void(const std::string&)> fn);
    int AddLoadFailed(std::function<void(const std::string&)> fn);
    void NotifyLoadFailed(const std::string& name);
    void RemoveSceneLoaded(int id);  // any kind of listener

private:
    // A loaded scene's tree is marked active before any of it wakes, so
    // Awake and OnEnable find every active object of the scene.
    static bool MarkActive(GameObject* go);
    void WakeTree(GameObject* go);
    World();
    void DrainStarts();
    void Snapshot();
    void ProcessTimers();
    void ProcessDestroys();
    void ProcessLoads();
    void RunHooks(FramePhase phase);
    template <class F> void Broadcast(const char* hook, F&& call);
    void Bury(std::unique_ptr<GameObject> go);
    void FreeBuried();
    void Retire(Component* c);
    void Teardown(GameObject* go);

    std::vector<std::unique_ptr<Scene>> scenes_;
    std::unique_ptr<Scene> persistent_;
    Scene* active_ = nullptr;

    std::vector<Handle<Component>> pendingStarts_;
    std::vector<Handle<Component>> startBatch_;  // the list being started, kept for its room
    std::vector<Component*> snapshot_;
    std::vector<Handle<GameObject>> destroyObjects_;
    std::vector<Handle<Component>> destroyComponents_;
    struct Timer {
        double when;
        Handle<GameObject> object;
        Handle<Component> component;
        std::string method;  // empty: a delayed destroy
    };
    std::vector<Timer> timers_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<SceneRequest> requests_;
    struct Hook {
        int id;
        FramePhase phase;
        int order;
        std::function<void()> fn;
    };
    std::vector<Hook> hooks_;
    std::vector<int> runIds_;  // hooks being run, innermost call last
    std::vector<std::pair<int, std::function<void(Scene&, LoadMode)>>> sceneLoaded_;
    std::vector<std::pair<int, std::function<void(Scene&, LoadMode)>>> sceneWaking_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> loadRequested_;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> loadFailed_;
    int nextId_ = 1;
    bool inFrame_ = false;
    bool holdFrees_ = false;  // the frame's dispatch lists may point at the destroyed
    bool unloading_ = false;  // tearing scenes down for a replacing load or Clear
    void UnloadAll(bool persistentToo);
    bool DropWhileUnloading(const std::string& name) const;  // logs when it drops
    uint64_t version_ = 1, snapshotVersion_ = 0;
};

template <class F> void World::ForEachRoot(F&& f) const {
    for (auto& r : persistent_->roots_) f(r.get());
    for (auto& s : scenes_)
        for (auto& r : s->roots_) f(r.get());
}

// Calls a hook, turning an exception into a log line naming the component.
void SafeCall(Component* c, const char* hook, void (*fn)(Component*));

}  // namespace eng
