/*
 * Holds the default and global containers in one process-wide State and moves each one's event
 * dispatcher along when a container is swapped. Both setters go through Replace, while
 * DefaultShared builds a preferences container on demand when none is set.
 */
#include "game/save/save_data_manager.h"

#include "game/save/prefs_save_data.h"

namespace {

// Members are destroyed in reverse order, so the containers are released here before the
// dispatchers try to detach from them.
struct State {
    SaveEventDispatcher defaultEvent;
    SaveEventDispatcher globalEvent;
    std::shared_ptr<BaseSaveData> m_defalut;
    std::shared_ptr<BaseSaveData> m_global;
};

State& S() {
    static State s;
    return s;
}

// Installs `value` in `slot`, disposing what was there; the old container
// stays alive until its listeners are detached.
void Replace(std::shared_ptr<BaseSaveData>& slot, std::shared_ptr<BaseSaveData> value, SaveEventDispatcher& events) {
    std::shared_ptr<BaseSaveData> old = std::move(slot);
    // Setting the container that is already installed must not dispose it.
    if (old && old != value) old->Dispose();
    slot = std::move(value);
    events.Internal_Register(slot);
}

}  // namespace

std::shared_ptr<BaseSaveData> SaveDataManager::DefaultShared() {
    auto& s = S();
    // Also the way back after SetDefault(nullptr) or Internal_Reset: the next call builds a new
    // container.
    if (!s.m_defalut) s.m_defalut = BaseSaveData::New<SaveDataForPlayerPres>("", nullptr);
    return s.m_defalut;
}

BaseSaveData& SaveDataManager::Default() { return *DefaultShared(); }

void SaveDataManager::SetDefault(std::shared_ptr<BaseSaveData> value) {
    Replace(S().m_defalut, std::move(value), S().defaultEvent);
}

BaseSaveData& SaveDataManager::Global() { return S().m_global ? *S().m_global : Default(); }

void SaveDataManager::SetGlobal(std::shared_ptr<BaseSaveData> value) {
    Replace(S().m_global, std::move(value), S().globalEvent);
}

SaveEventDispatcher& SaveDataManager::defaultEvent() { return S().defaultEvent; }
SaveEventDispatcher& SaveDataManager::globalEvent() { return S().globalEvent; }

void SaveDataManager::Internal_Reset() {
    auto& s = S();
    // Detached first, so nothing the containers might raise in Dispose reaches the dispatchers.
    s.defaultEvent.Internal_Register(nullptr);
    s.globalEvent.Internal_Register(nullptr);
    s.defaultEvent.Internal_ClearEvents();
    s.globalEvent.Internal_ClearEvents();
    if (s.m_defalut) s.m_defalut->Dispose();
    if (s.m_global) s.m_global->Dispose();
    s.m_defalut.reset();
    s.m_global.reset();
}
