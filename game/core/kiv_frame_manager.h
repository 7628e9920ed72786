#pragma once
// Fans the engine's per-frame and per-physics-step calls out to plain
// callbacks, for objects that are not components (the auto-saving save
// container, for one), and runs timed routines on their behalf.
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "engine/routines/routine.h"
#include "game/core/shared_event.h"

class KivFrameManager : public eng::Component {
public:
    using Callback = Listener<>;

    // The live manager; created on first use on the main thread while the
    // application plays and no scene is being torn down, none otherwise.
    static KivFrameManager* Instance();
    static bool HasInstance() { return static_cast<bool>(m_instance); }

    // Frame callbacks go to the manager, created if needed; fixed-step ones
    // too, except that removing one never creates a manager. From another
    // thread the change is handed to the main thread and counts from the
    // next frame: only the main thread makes scene objects.
    static void AddFrameUpdate(const Callback& callback);
    static void RemoveFrameUpdate(const Callback& callback);
    static void AddFixedUpdate(const Callback& callback);
    static void RemoveFixedUpdate(const Callback& callback);

    static eng::RoutineHandle StartOneCoroutine(eng::Routine routine);
    static void StopOneCoroutine(const eng::RoutineHandle& handle);
    // Stops the running routine made as `routine` (its coroutine()).
    static void StopOneCoroutine(eng::Routine::Handle routine);

    // Registration may come from another thread; callbacks run on the main one.
    SharedEvent<> updateHandle;
    SharedEvent<> fixedUpdateHandle;

protected:
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

private:
    static void Change(SharedEvent<> KivFrameManager::*list, const Callback& callback, bool add);
    static void Fan(const SharedEvent<>& list, const char* what);

    static inline eng::Handle<KivFrameManager> m_instance;
    std::vector<eng::RoutineHandle> started_;  // the routines run for others
};
