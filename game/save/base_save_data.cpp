/*
 * Front half of a keyed save container: it turns load, save and delete requests into calls on
 * back-end hooks, and turns the back end's completions into events and caller callbacks. A request
 * stores its callbacks first and then calls the hook, because a back end may complete before the
 * hook returns. The loading and saving flags hold off further saves, while the prepared flag, set
 * by the first successful load, decides whether a save may reach storage at all. Sub-records are
 * called around each of these steps, so they can exchange data with the table. Typed accessors add
 * the user prefix to a key and pass it to the storage primitives.
 */
#include "game/save/base_save_data.h"

#include <algorithm>

#include "engine/platform/log.h"
#include "game/core/ng_class_extend.h"

namespace {
const std::string kNoSlotSupport = "该存档模块不支持槽!";
}

// A null setting is replaced by the defaults, so the code that reads _saveSetting never has to
// test it.
BaseSaveData::BaseSaveData(std::string userId, std::unique_ptr<BaseSaveSetting> setting)
    : _saveSetting(setting ? std::move(setting) : std::make_unique<BaseSaveSetting>()), _userId(std::move(userId)) {}

// The flag is set before any work, so a repeated or nested call returns at once. Sub-records are
// shared and may outlive this container; clearing their raw owner pointer turns a later SaveNow
// into a no-op instead of a call on a dead object.
void BaseSaveData::Dispose() {
    if (_disposed) return;
    _disposed = true;
    for (auto& sub : _subSaveDatas)
        if (auto* s = dynamic_cast<SubSaveData*>(sub.get())) s->owner = nullptr;
    _subSaveDatas.clear();
    OnDestroyHandle();
}

// Null and already registered records are ignored, the latter compared by pointer. A record that
// arrives after a load gets its load step at once, since it missed the one in LoadDataSuccess; it
// is given the main save's empty name even if a named slot was loaded.
void BaseSaveData::RegisterSubData(const std::shared_ptr<ISubSaveData>& subData) {
    if (!subData) return;
    if (std::find(_subSaveDatas.begin(), _subSaveDatas.end(), subData) != _subSaveDatas.end()) return;
    subData->Internal_Init(this);
    _subSaveDatas.push_back(subData);
    if (_hasDataPrepared) subData->Internal_LoadDataAfter(SaveConstant::AUTO_SAVE_SLOT_NAME);
}

void BaseSaveData::UnRegisterSubData(const std::shared_ptr<ISubSaveData>& subData) {
    auto it = std::find(_subSaveDatas.begin(), _subSaveDatas.end(), subData);
    if (it != _subSaveDatas.end()) _subSaveDatas.erase(it);
}

void BaseSaveData::LoadData(SuccessHandle successHandle, ErrorHandle failHandle) {
    StartLoad(SaveConstant::AUTO_SAVE_SLOT_NAME, std::move(successHandle), std::move(failHandle));
}

void BaseSaveData::LoadSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    if (RefuseSlots(slotName, failHandle)) return;
    StartLoad(slotName, std::move(successHandle), std::move(failHandle));
}

// True means the request has been answered and the caller must stop. It reports through the
// handler passed in, so callbacks stored for a load still under way are not disturbed.
bool BaseSaveData::RefuseSlots(const std::string& slotName, const ErrorHandle& failHandle) {
    if (IsSupportSlot()) return false;
    eng::Log::Error(kNoSlotSupport);
    failHandle(slotName, kNoSlotSupport);
    return true;
}

void BaseSaveData::StartLoad(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    // Callbacks and flag must be in place before the hook: the file back end completes inside it,
    // and the completion takes the callbacks and clears the flag. Setting them afterwards would
    // leave the container loading for good.
    _successHandle = std::move(successHandle);
    _failHandle = std::move(failHandle);
    _isLoading = true;
    OnLoadDataHandle(slotName);
}

void BaseSaveData::SaveDataNow() { SaveDataNow(SaveConstant::AUTO_SAVE_SLOT_NAME, nullptr); }

void BaseSaveData::SaveSlot(const std::string& slotName, const SlotSaveParam* saveParam, SuccessHandle successHandle,
                            ErrorHandle failHandle) {
    if (RefuseSlots(slotName, failHandle)) return;
    _slotSaveSuccessHandle = std::move(successHandle);
    _slotSaveFailHandle = std::move(failHandle);
    SaveDataNow(slotName, saveParam);
}

void BaseSaveData::SaveDataNow(const std::string& slotName, const SlotSaveParam* saveParam) {
    if (IsBusy()) return;
    // This comes before the check below, so a refused save also raises its saving event, and
    // SaveFail then pairs it with an end event.
    Saving(slotName);
    // Until a load succeeded the table does not hold what is on disk, and
    // writing it would replace the player's save (after a failed or broken
    // read, say) with nearly nothing.
    if (!_hasDataPrepared) {
        const std::string reason = "save data not loaded yet: the save is left as it is";
        eng::Log::Error(reason);
        SaveFail(reason, slotName);
        return;
    }
    // Copies: a sub-record may register or unregister others while we run.
    auto subs = _subSaveDatas;
    // Sub-records put their values into the table here, before the back end turns it into text. An
    // automatic saver clears its dirty flag in the next step, so what they write now does not
    // cause another main save.
    for (auto& sub : subs) sub->Internal_SaveDataBefore(slotName);
    OnSaveDataNowHandle(slotName, saveParam);
    // Runs once the hook has returned, whatever the result: with the file back end, success or
    // failure has already been reported by now.
    for (auto& sub : subs) sub->Internal_SaveDataAfter(slotName);
}

void BaseSaveData::DeleteSlot(const std::string& slotName, SuccessHandle successHandle, ErrorHandle failHandle) {
    _deleteSuccessHandle = std::move(successHandle);
    _deleteFailHandle = std::move(failHandle);
    OnDeleteSlotHandle(slotName);
}

void BaseSaveData::DeleteSaveFile() { OnDeleteSaveFileHandle(); }

bool BaseSaveData::HasSlot(const std::string& slotName) { return OnHasSlotHandle(slotName); }

void BaseSaveData::Internal_LoadSlotSaveParam(const std::string& slotName, SlotParamCallback loadSuccess) {
    OnLoadSlotSaveParamHandle(slotName, std::move(loadSuccess));
}

void BaseSaveData::Saving(const std::string& slotName) {
    // A repeated call raises no second event. While the flag is set IsBusy is true and SaveDataNow
    // drops requests, so each save has to end in SaveEnd.
    if (_isSaving) return;
    _isSaving = true;
    OnSavingHandle(slotName);
}

// Skips StartLoad and the back end's read. An automatic saver then writes its main save straight
// away, so the given text replaces the stored one.
void BaseSaveData::FakeLoadData(const std::string& data) { LoadDataSuccess(data, SaveConstant::AUTO_SAVE_SLOT_NAME); }

void BaseSaveData::SetSaveData(const std::string& data) {
    eng::Log::Message(SaveSummary("SetSaveData =", data.size(), std::nullopt));
    FakeLoadData(data);
}

// ---- typed access -------------------------------------------------------

std::string BaseSaveData::ExchangeKey(const std::string& key) const {
    // User "u1" and key "gold" give "u1_gold"; with no user the key stays "gold". SetData and its
    // siblings expect the result, not the plain key.
    return _userId.empty() ? key : _userId + "_" + key;
}

void BaseSaveData::SetString(const std::string& key, const std::string& value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    // LogInfo tests debugMode too; testing it here avoids building the line when it would be
    // dropped.
    if (_saveSetting->debugMode) LogInfo("SetString:key=" + k + " value=" + value);
}

void BaseSaveData::SetInt(const std::string& key, int value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    if (_saveSetting->debugMode) LogInfo("SetInt:key=" + k + " value=" + std::to_string(value));
}

void BaseSaveData::SetFloat(const std::string& key, float value) {
    std::string k = ExchangeKey(key);
    SetData(k, value);
    if (_saveSetting->debugMode) LogInfo("SetFloat:key=" + k + " value=" + NgClassExtend::FloatToText(value));
}

std::string BaseSaveData::GetString(const std::string& key, const std::string& defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}
int BaseSaveData::GetInt(const std::string& key, int defaultValue) { return GetData(ExchangeKey(key), defaultValue); }
float BaseSaveData::GetFloat(const std::string& key, float defaultValue) {
    return GetData(ExchangeKey(key), defaultValue);
}

bool BaseSaveData::GetBool(const std::string& key, bool defalueValue) {
    std::string k = ExchangeKey(key);
    // The default serves only a missing key. A stored 0 is false even with a default of true, and
    // a stored 2 is true.
    if (!HasData(k)) return defalueValue;
    return GetData(k, 0) != 0;
}

bool BaseSaveData::HasKey(const std::string& key) { return HasData(ExchangeKey(key)); }

void BaseSaveData::DeleteKey(const std::string& key) {
    std::string k = ExchangeKey(key);
    if (!HasData(k)) return;
    LogInfo("DeleteKey:key=" + k);
    DeleteData(k);
}

void BaseSaveData::DeleteAll() {
    // The whole table goes, not only the keys with this user's prefix.
    DeleteAllData();
    LogInfo("DeleteAll");
}

// ---- completions ----------------------------------------------------------

void BaseSaveData::LoadDataSuccess(const std::string& saveData, const std::string& slotName) {
    // Both flags change first because OnLoadDataSuccessHandle may save at once, and SaveDataNow
    // drops a busy container and refuses an unprepared one.
    _isLoading = false;
    _hasDataPrepared = true;
    OnDataLoadedHandle(saveData, slotName);
    // Moved out and cleared before any outside code runs, so a load started from a sub-record,
    // event or callback keeps the handlers it stores.
    SuccessHandle success = std::move(_successHandle);
    _successHandle = nullptr;
    _failHandle = nullptr;
    auto subs = _subSaveDatas;
    for (auto& sub : subs) sub->Internal_LoadDataAfter(slotName);
    // Sub-records have read their values by now. An automatic saver writes the main save here,
    // also after a named slot was loaded, so the slot's content becomes the main save before the
    // caller hears of success.
    OnLoadDataSuccessHandle();
    OnLoadSuccessHandle(slotName);
    success(slotName);
}

void BaseSaveData::LoadDataFail(const std::string& reason, const std::string& slotName) {
    // The prepared flag is left as it was: after a failed first load saves stay refused, while a
    // failed later load leaves the earlier content savable.
    _isLoading = false;
    ErrorHandle fail = std::move(_failHandle);
    _failHandle = nullptr;
    _successHandle = nullptr;
    fail(slotName, reason);
    OnLoadErrorHandle(slotName, reason);
}

void BaseSaveData::SaveEnd(const std::string& slotName) {
    if (!_isSaving) return;
    // Cleared before the event, so a listener can start the next save.
    _isSaving = false;
    OnSaveEndHandle(slotName);
}

void BaseSaveData::SaveSuccess(const std::string& slotName) {
    SaveEnd(slotName);
    OnSaveSuccessHandle(slotName);
    // Main saves report through events alone; the stored callbacks belong to SaveSlot.
    if (!slotName.empty()) SaveSlotSuccess(slotName);
}

void BaseSaveData::SaveFail(const std::string& reason, const std::string& slotName) {
    SaveEnd(slotName);
    // Ahead of the error event, so listeners already find an automatic saver dirty again after a
    // failed main save.
    OnSaveFailedHandle(slotName);
    OnSaveErrorHandle(slotName, reason);
    if (!slotName.empty()) SaveSlotFail(slotName, reason);
}

void BaseSaveData::SaveSlotSuccess(const std::string& slotName) { _slotSaveSuccessHandle(slotName); }
void BaseSaveData::SaveSlotFail(const std::string& slotName, const std::string& reason) {
    _slotSaveFailHandle(slotName, reason);
}

void BaseSaveData::DeleteSuccess(const std::string& slotName) {
    OnDeleteSuccessHandle(slotName);
    // The handler stays stored after the call, so a back end that deletes without a caller must
    // use ClearDeleteHandles first, or an earlier DeleteSlot's callback would run again.
    _deleteSuccessHandle(slotName);
}

void BaseSaveData::DeleteFail(const std::string& reason, const std::string& slotName) {
    OnDeleteErrorHandle(slotName, reason);
    _deleteFailHandle(slotName, reason);
}

void BaseSaveData::LogInfo(const std::string& info) const {
    if (_saveSetting->debugMode) eng::Log::Message("[Debug Slot_" + _userId + "]:" + info);
}

void BaseSaveData::LogError(const std::string& info) const {
    if (_saveSetting->debugMode) eng::Log::Error("[Debug Slot_" + _userId + "]:" + info);
}

// ("save data read", 120, 7) gives "save data read 120 bytes, 7 keys". Without a key count the
// part from the comma is dropped; a count of 0 is still printed.
std::string SaveSummary(const std::string& what, size_t bytes, std::optional<size_t> keys) {
    std::string out = what + " " + std::to_string(bytes) + " bytes";
    if (keys) out += ", " + std::to_string(*keys) + " keys";
    return out;
}

// ---- flat text ------------------------------------------------------------

std::string BaseSaveData::DictionaryToString(const StringTable& table) { return table.ToFlatText(); }

bool BaseSaveData::StringToDictionary(std::string_view text, StringTable* out, std::string* error) {
    return StringTable::FromFlatText(text, out, error);
}

std::string BaseSaveData::DictionaryToByte(const StringTable& table) {
    std::string text = table.ToFlatText();
    eng::Log::Message("DictionaryToByte DicString= " + text);
    eng::Log::Message("DictionaryToByte byteArray= byte[" + std::to_string(text.size()) + "]");
    return text;
}

// Broken input gives an empty table, never a partly filled one. Callers that must tell broken from
// empty need StringToDictionary, which returns the failure.
StringTable BaseSaveData::ByteToDictionary(std::string_view bytes) {
    StringTable table;
    std::string error;
    if (!StringToDictionary(bytes, &table, &error)) {
        eng::Log::Message(SaveSummary("save data read", bytes.size(), std::nullopt));
        eng::Log::Error("存档已损坏：" + error);
        DataBroken(error);
        return {};
    }
    eng::Log::Message(SaveSummary("save data read", bytes.size(), table.size()));
    return table;
}

void BaseSaveData::DataBroken(const std::string& message) { eng::Log::Error("DataBroken:" + message); }
