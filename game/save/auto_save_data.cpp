#include "game/save/auto_save_data.h"

#include "engine/routines/time.h"
#include "game/core/kiv_frame_manager.h"

BaseAutoSaveData::~BaseAutoSaveData() { Unregister(); }

void BaseAutoSaveData::OnInitHandle() {
    KivFrameManager::AddFrameUpdate(Bind(this, &BaseAutoSaveData::UpdateHandle));
    registered_ = true;
}

void BaseAutoSaveData::OnDestroyHandle() { Unregister(); }

void BaseAutoSaveData::Unregister() {
    if (!registered_) return;
    registered_ = false;
    // This runs from destructors too, at teardown and at exit: with no
    // manager left there is nothing to leave, and none is made for it.
    if (KivFrameManager::HasInstance()) KivFrameManager::RemoveFrameUpdate(Bind(this, &BaseAutoSaveData::UpdateHandle));
}

void BaseAutoSaveData::SetNextTime() { nextSaveTime = eng::Time::time + Setting().saveInterval; }

bool BaseAutoSaveData::IsDirty() const {
    if (isDirty) return true;
    for (auto& sub : SubSaveDatas())
        if (sub->IsDirty()) return true;
    return false;
}

void BaseAutoSaveData::UpdateHandle() {
    if (HasDataPrepared() && IsDirty() && !IsBusy() && eng::Time::time >= nextSaveTime) SaveDataNow();
    OnUpdateHandle();
}

void BaseAutoSaveData::OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* saveParam) {
    // A named slot's file is not the main save: changes still pending for
    // the main save stay pending, or they would never reach it.
    if (slotName.empty()) {
        isDirty = false;
        SetNextTime();
    }
    OnSaveDataHandle(slotName, saveParam);
}

void BaseAutoSaveData::OnLoadDataSuccessHandle() {
    isDirty = false;
    SetNextTime();
    SaveDataNow();
}

void BaseAutoSaveData::OnSaveFailedHandle(const std::string& slotName) {
    if (slotName.empty()) isDirty = true;
}
