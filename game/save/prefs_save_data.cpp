/*
 * Passes reads and writes straight through to the engine's preference store, so this class keeps
 * no values of its own. SetData and DeleteData change the store and then call AutoSave; a save
 * arrives in OnSaveDataHandle, which has the store written out and reports the result.
 */
#include "game/save/prefs_save_data.h"

#include "engine/platform/log.h"
#include "engine/platform/prefs.h"

void SaveDataForPlayerPres::OnInitHandle() {
    BaseAutoSaveData::OnInitHandle();
    // There is no text to parse, so the load is reported done at once, after the base class has
    // been initialised.
    LoadDataSuccess("", SaveConstant::AUTO_SAVE_SLOT_NAME);
}

void SaveDataForPlayerPres::SetData(const std::string& key, const std::string& value) {
    eng::Prefs::SetString(key, value);
    AutoSave();
}
void SaveDataForPlayerPres::SetData(const std::string& key, float value) {
    eng::Prefs::SetFloat(key, value);
    AutoSave();
}
void SaveDataForPlayerPres::SetData(const std::string& key, int value) {
    eng::Prefs::SetInt(key, value);
    AutoSave();
}
std::string SaveDataForPlayerPres::GetData(const std::string& key, const std::string& defaultValue) {
    return eng::Prefs::GetString(key, defaultValue);
}
float SaveDataForPlayerPres::GetData(const std::string& key, float defaultValue) {
    return eng::Prefs::GetFloat(key, defaultValue);
}
int SaveDataForPlayerPres::GetData(const std::string& key, int defaultValue) {
    return eng::Prefs::GetInt(key, defaultValue);
}
bool SaveDataForPlayerPres::HasData(const std::string& key) { return eng::Prefs::HasKey(key); }
void SaveDataForPlayerPres::DeleteData(const std::string& key) {
    eng::Prefs::DeleteKey(key);
    AutoSave();
}

void SaveDataForPlayerPres::DeleteAllData() {
    eng::Log::Error("该存档系统支持多槽存档，以防出错，不允许PlayerPres删除所有数据");
}

// Clears the whole store, which DeleteAllData refuses to do.
void SaveDataForPlayerPres::OnDeleteSaveFileHandle() { eng::Prefs::DeleteAll(); }

void SaveDataForPlayerPres::OnLoadDataHandle(const std::string& slotName) { LoadDataSuccess("", slotName); }

// slotName only goes into the report: whatever it is, the same single store is written.
void SaveDataForPlayerPres::OnSaveDataHandle(const std::string& slotName, const SlotSaveParam*) {
    if (!eng::Prefs::Save()) {
        SaveFail("could not write the stored preferences to " + eng::Prefs::FilePath(), slotName);
        return;
    }
    LogInfo("SaveDataForPlayerPres存储成功");
    SaveSuccess(slotName);
}
