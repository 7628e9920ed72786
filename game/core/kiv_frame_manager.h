#pragma once
// Fans the engine's per-frame and per-physics-step calls out to plain
// callbacks, for objects that are not components (the auto-saving save
// container, for one), and runs timed routines on their behalf.
#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "engine/routines/routine.h"
#include "game/core/shared_event.h"

class KivFrameManager : public eng::Component {
public:
    using Callback = Listener<>;

    // The live manager; created on first use while the application plays,
    // none otherwise.
    static KivFrameManager* Instance();

    static void AddFrameUpdate(const Callback& callback);
    static void AddFixedUpdate(const Callback& callback);
    // Never create a manager: with none there is nothing to remove (and
    // removal also runs while objects are torn down).
    static void RemoveFrameUpdate(const Callback& callback);
    static void RemoveFixedUpdate(const Callback& callback);

    static eng::RoutineHandle StartOneCoroutine(eng::Routine routine);
    static void StopOneCoroutine(const eng::RoutineHandle& handle);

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
};
