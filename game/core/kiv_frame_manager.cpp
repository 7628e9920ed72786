#include "game/core/kiv_frame_manager.h"

#include <exception>
#include <string>

#include "engine/app/app.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"

ENG_COMPONENT(KivFrameManager)

KivFrameManager* KivFrameManager::Instance() {
    if (m_instance) return m_instance.get();
    if (!eng::App::isPlaying()) return nullptr;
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
    // Only adding creates a manager: with none there is nothing to remove.
    KivFrameManager* manager = add ? Instance() : m_instance.get();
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
    return manager->StartRoutine(std::move(routine));
}

void KivFrameManager::StopOneCoroutine(const eng::RoutineHandle& handle) {
    if (KivFrameManager* manager = m_instance.get()) manager->StopRoutine(handle);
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
