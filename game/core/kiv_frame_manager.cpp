/*
 * Passes the engine's update and fixed-update calls on to two shared callback lists, and runs
 * routines for outside callers. The static add and remove functions go through Change, which moves
 * the work to the main thread and finds or creates the one manager; its Update and FixedUpdate
 * then invoke the lists through Fan. Routines started here are remembered in started_, so that one
 * can later be stopped by its coroutine handle alone.
 */
#include "game/core/kiv_frame_manager.h"

#include <exception>
#include <string>

#include "engine/app/app.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/platform/main_thread.h"

ENG_COMPONENT(KivFrameManager)

KivFrameManager* KivFrameManager::Instance() {
    // Scene objects are the main thread's; and one made while scenes are
    // torn down would be torn down with them, or worse.
    if (!eng::MainThread::IsCurrent()) return nullptr;
    // A live manager is handed out even while scenes are being torn down; the check below only
    // bars making a new one.
    if (m_instance) return m_instance.get();
    if (!eng::App::isPlaying() || eng::Scenes::isUnloading()) return nullptr;
    auto* go = eng::GameObject::Create("_KivFrameManager_");
    auto* manager = go->AddComponent<KivFrameManager>();
    m_instance = manager;  // Awake stored it already; this covers an inactive scene
    return manager;
}

void KivFrameManager::Awake() {
    m_instance = this;
    eng::DontDestroyOnLoad(gameObject());
}

void KivFrameManager::Change(SharedEvent<> KivFrameManager::*list, const Callback& callback, bool add) {
    if (!eng::MainThread::IsCurrent()) {
        // The callback is captured by value because the caller's reference may be gone when the
        // posted call runs. That call is on the main thread, so it passes this branch and reaches
        // the list.
        eng::MainThread::Post([list, callback, add] { Change(list, callback, add); });
        return;
    }
    const bool creates = add || list == &KivFrameManager::updateHandle;
    KivFrameManager* manager = creates ? Instance() : m_instance.get();
    if (!manager) return;
    if (add) (manager->*list).Add(callback);
    else (manager->*list).Remove(callback);
}

void KivFrameManager::AddFrameUpdate(const Callback& callback) {
    Change(&KivFrameManager::updateHandle, callback, true);
}
void KivFrameManager::RemoveFrameUpdate(const Callback& callback) {
    Change(&KivFrameManager::updateHandle, callback, false);
}
void KivFrameManager::AddFixedUpdate(const Callback& callback) {
    Change(&KivFrameManager::fixedUpdateHandle, callback, true);
}
void KivFrameManager::RemoveFixedUpdate(const Callback& callback) {
    Change(&KivFrameManager::fixedUpdateHandle, callback, false);
}

eng::RoutineHandle KivFrameManager::StartOneCoroutine(eng::Routine routine) {
    KivFrameManager* manager = Instance();
    if (!manager) return {};
    // Ended routines are dropped at each start, which keeps the list from growing with every
    // routine ever run.
    std::erase_if(manager->started_, [](const eng::RoutineHandle& h) { return !h.IsRunning(); });
    eng::RoutineHandle handle = manager->StartRoutine(std::move(routine));
    // A routine that has already ended when StartRoutine returns needs no entry.
    if (handle.IsRunning()) manager->started_.push_back(handle);
    return handle;
}

void KivFrameManager::StopOneCoroutine(const eng::RoutineHandle& handle) {
    if (!eng::MainThread::IsCurrent()) return;
    if (KivFrameManager* manager = m_instance.get()) manager->StopRoutine(handle);
}

void KivFrameManager::StopOneCoroutine(eng::Routine::Handle routine) {
    if (!routine || !eng::MainThread::IsCurrent()) return;
    KivFrameManager* manager = m_instance.get();
    if (!manager) return;
    for (const eng::RoutineHandle& h : manager->started_) {
        auto state = h.state();
        // Ended routines are passed over because a later coroutine may be given the same address.
        if (state && !state->finished && state->coroutine == routine) return manager->StopRoutine(h);
    }
}

void KivFrameManager::Fan(const SharedEvent<>& list, const char* what) {
    // A throwing callback ends this frame's fan-out; the rest run next frame.
    try {
        list.Invoke();
    } catch (const std::exception& e) {
        eng::Log::Exception(std::string("KivFrameManager ") + what + ": " + e.what());
    } catch (...) {
        eng::Log::Exception(std::string("KivFrameManager ") + what + ": unknown exception");
    }
}

void KivFrameManager::Update() { Fan(updateHandle, "update"); }
void KivFrameManager::FixedUpdate() { Fan(fixedUpdateHandle, "fixed update"); }
