/*
 * Keeps a description text per named save slot and routes slot saves, loads and deletes to
 * SaveDataManager, reporting each result to the manager's events and to the caller. Init attaches
 * a SlotDescriptionData to the container it is given, which parses the stored table after a load
 * and writes it back before a save. A successful slot save or delete first updates that table,
 * then raises the events, then runs the caller's handler. Slot pictures are cached separately and
 * fetched through the owner for slots that have a description.
 */
#include "game/save/save_slots.h"

#include "engine/platform/log.h"
#include "game/save/save_data_manager.h"

// ---- descriptions ---------------------------------------------------------------

void SlotDescriptionData::OnLoadAfterHandle(const std::string&) {
    std::string text = owner ? owner->GetString(SLOT_DESCRIPTION_KEY, "") : "";
    StringTable table;
    std::string error;
    // No stored text means an empty table, not a failure, so the next save may write it. The same
    // goes for the text null, since the last FromJson argument allows it.
    if (text.empty()) {
        _slotDatas = StringTable();
    } else if (StringTable::FromJson(text, &table, &error, true)) {
        _slotDatas = std::move(table);
    } else {
        eng::Log::Error("slot descriptions unreadable, left as they are: " + error);
        // Without a table OnSaveBeforeHandle writes nothing, so saving the container for another
        // reason keeps the unreadable text.
        _slotDatas.reset();
    }
    RebuildCache();
}

void SlotDescriptionData::OnSaveBeforeHandle(const std::string&) {
    if (_slotDatas && owner) owner->SetString(SLOT_DESCRIPTION_KEY, _slotDatas->ToJson());
}

void SlotDescriptionData::SaveSlotParam(const std::string& slotName, const std::string& slotParamData) {
    if (slotParamData.empty()) return;
    if (!_slotDatas) _slotDatas = StringTable();
    _slotDatas->Set(slotName, slotParamData);
    // Must follow Set: ReloadSlotParam ignores a slot that has no description yet.
    ReloadSlotParam(slotName);
    SaveNow();
}

void SlotDescriptionData::DeleteSlotParam(const std::string& slotName) {
    // An unknown slot returns here, which also spares the owner a needless save.
    if (!HasSlotParam(slotName)) return;
    _slotDatas->Remove(slotName);
    _cacheSlotSaveParams.erase(slotName);
    SaveNow();
}

void SlotDescriptionData::ReloadSlotParam(const std::string& slotName) {
    if (!HasSlotParam(slotName) || !owner) return;
    owner->Internal_LoadSlotSaveParam(slotName, [this, slotName](std::shared_ptr<SlotSaveParam> param) {
        // The picture arrives through a callback, so GetSlotParamData can return a null icon until
        // this has run.
        if (param) _cacheSlotSaveParams[slotName] = std::move(param);
    });
}

void SlotDescriptionData::RebuildCache() {
    if (!_slotDatas) return;
    // Emptied first, because a reload that yields null leaves an older entry in place. The reloads
    // write to this map and not to the table, so the loop over its entries stays valid.
    _cacheSlotSaveParams.clear();
    for (auto& [slot, text] : _slotDatas->entries()) ReloadSlotParam(slot);
}

std::shared_ptr<SlotParamData> SlotDescriptionData::GetSlotParamData(const std::string& slotName) const {
    // The description table decides whether a slot is known here; a cached picture alone is not
    // enough.
    if (!HasSlotParam(slotName)) return nullptr;
    auto data = std::make_shared<SlotParamData>();
    data->info = *_slotDatas->Find(slotName);
    if (auto it = _cacheSlotSaveParams.find(slotName); it != _cacheSlotSaveParams.end() && it->second)
        data->icon = it->second->icon;
    return data;
}

std::string SlotDescriptionData::GetSlotParam(const std::string& slotName) const {
    const std::string* text = _slotDatas ? _slotDatas->Find(slotName) : nullptr;
    // An absent slot and an empty description both give an empty string; HasSlotParam tells them
    // apart.
    return text ? *text : std::string();
}

bool SlotDescriptionData::HasSlotParam(const std::string& slotName) const {
    return _slotDatas && _slotDatas->Contains(slotName);
}

// ---- the manager ---------------------------------------------------------------

namespace {

// The manager's failure event, then the caller's.
BaseSaveData::ErrorHandle ReportFailure(const SaveSlotManager::ErrorHandle& event,
                                        BaseSaveData::ErrorHandle failHandle) {
    // The event is held by reference and the caller's handler by value. The events passed in are
    // static members of SaveSlotManager, so they outlive a late failure, and a listener added
    // while the operation runs is told too.
    return [&event, failHandle](const std::string& slot, const std::string& reason) {
        event(slot, reason);
        failHandle(slot, reason);
    };
}

// To the back ends the empty name is the main save: a named-slot call with
// it would overwrite or delete the player's progress.
bool RefuseUnnamed(const std::string& slotName, const BaseSaveData::ErrorHandle& fail) {
    if (!slotName.empty()) return false;
    const std::string reason = "a named slot needs a name";
    eng::Log::Error(reason);
    fail(slotName, reason);
    return true;
}

// One slot call as Save, Load and Delete share it: a nameless slot is
// refused, a failure goes to the manager's event and then the caller's, a
// success runs the manager's own part and then the caller's.
void SlotCall(const std::string& slotName, const SaveSlotManager::ErrorHandle& failEvent,
              BaseSaveData::ErrorHandle failHandle, BaseSaveData::SuccessHandle successHandle,
              std::function<void(const std::string&)> managerPart,
              const std::function<void(BaseSaveData::SuccessHandle, BaseSaveData::ErrorHandle)>& call) {
    // Built before the name check so that a refused nameless call reaches the event and the caller
    // like other failures.
    auto fail = ReportFailure(failEvent, std::move(failHandle));
    if (RefuseUnnamed(slotName, fail)) return;
    // Runs before SlotCall returns, which is why the lambdas passed as call may capture the
    // caller's locals by reference. The success handler may be kept longer, so it owns both of its
    // parts.
    call(
        [managerPart = std::move(managerPart), successHandle = std::move(successHandle)](const std::string& slot) {
            // The manager's part goes first: when the caller's handler runs, the description table
            // is already up to date.
            managerPart(slot);
            successHandle(slot);
        },
        fail);
}

}  // namespace

void SaveSlotManager::Init(std::shared_ptr<BaseSaveData> slotDescriptionData) {
    // Passing the container already in use must not dispose it, hence the comparison.
    if (_slotDescriptionFile && _slotDescriptionFile != slotDescriptionData) _slotDescriptionFile->Dispose();
    _slotDescriptionFile = std::move(slotDescriptionData);
    // Dropped before the null test, so Init(nullptr) leaves no descriptions behind and IsEnable
    // turns false.
    _slotDescriptionData.reset();
    if (!_slotDescriptionFile) return;
    _slotDescriptionData = std::make_shared<SlotDescriptionData>();
    _slotDescriptionFile->RegisterSubData(_slotDescriptionData);
}

SlotDescriptionData* SaveSlotManager::GetSlotDescriptionData() { return _slotDescriptionData.get(); }

bool SaveSlotManager::IsEnable() { return static_cast<bool>(_slotDescriptionFile); }

void SaveSlotManager::SaveSlot(const std::string& slotName, const SlotParamData* slotParamData,
                               BaseSaveData::SuccessHandle successHandle, BaseSaveData::ErrorHandle failHandle) {
    std::optional<SlotSaveParam> param;
    if (slotParamData && slotParamData->icon) param = SlotSaveParam{slotParamData->icon};
    std::optional<std::string> info;
    // Copied because the success handler may run after the caller's SlotParamData is gone. No data
    // at all leaves info unset, and the slot's description then stays as it was.
    if (slotParamData) info = slotParamData->info;
    SlotCall(
        slotName, OnSlotSaveFailHandle, std::move(failHandle), std::move(successHandle),
        [info](const std::string& slot) {
            // Looked up when the save ends, not when it starts. With no container installed the
            // save still goes through and just the description is skipped.
            if (info && _slotDescriptionData) _slotDescriptionData->SaveSlotParam(slot, *info);
            OnSlotChangedHandle(slot);
            OnSlotSaveSuccessHandle(slot);
        },
        [&](BaseSaveData::SuccessHandle done, BaseSaveData::ErrorHandle fail) {
            SaveDataManager::Default().SaveSlot(slotName, param ? &*param : nullptr, std::move(done), std::move(fail));
        });
}

void SaveSlotManager::LoadSlot(const std::string& slotName, BaseSaveData::SuccessHandle successHandle,
                               BaseSaveData::ErrorHandle failHandle) {
    SlotCall(
        slotName, OnSlotLoadFailHandle, std::move(failHandle), std::move(successHandle),
        [](const std::string& slot) { OnSlotLoadSuccessHandle(slot); },
        [&](BaseSaveData::SuccessHandle done, BaseSaveData::ErrorHandle fail) {
            SaveDataManager::Default().LoadSlot(slotName, std::move(done), std::move(fail));
        });
}

void SaveSlotManager::DeleteSlot(const std::string& slotName, BaseSaveData::SuccessHandle successHandle,
                                 BaseSaveData::ErrorHandle failHandle) {
    SlotCall(
        slotName, OnSlotDeleteFailHandle, std::move(failHandle), std::move(successHandle),
        [](const std::string& slot) {
            // Done on success, so a failed delete keeps the description beside the slot that still
            // exists.
            if (_slotDescriptionData) _slotDescriptionData->DeleteSlotParam(slot);
            OnSlotChangedHandle(slot);
            OnSlotDeleteSuccessHandle(slot);
        },
        [&](BaseSaveData::SuccessHandle done, BaseSaveData::ErrorHandle fail) {
            SaveDataManager::Default().DeleteSlot(slotName, std::move(done), std::move(fail));
        });
}

bool SaveSlotManager::HasSlot(const std::string& slotName) { return SaveDataManager::Default().HasSlot(slotName); }

void SaveSlotManager::Internal_Reset() {
    // Disposes the installed container as well as forgetting it.
    Init(nullptr);
    OnSlotChangedHandle = nullptr;
    OnSlotSaveSuccessHandle = nullptr;
    OnSlotLoadSuccessHandle = nullptr;
    OnSlotDeleteSuccessHandle = nullptr;
    OnSlotSaveFailHandle = nullptr;
    OnSlotLoadFailHandle = nullptr;
    OnSlotDeleteFailHandle = nullptr;
}
