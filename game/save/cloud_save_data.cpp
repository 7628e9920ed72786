/*
 * Turns typed reads and writes into text for ICloudManager: numbers are formatted on the way in
 * and parsed on the way out. A numeric read asks whether the key exists before it fetches, and the
 * two bulk deletes only log an error.
 */
#include "game/save/cloud_save_data.h"

#include "engine/platform/log.h"
#include "game/core/ng_class_extend.h"

void SaveDataForICloud::SetData(const std::string& key, const std::string& value) {
    ICloudManager::SaveDataToICloud(key, value);
}
void SaveDataForICloud::SetData(const std::string& key, float value) {
    ICloudManager::SaveDataToICloud(key, NgClassExtend::FloatToText(value));
}
void SaveDataForICloud::SetData(const std::string& key, int value) {
    ICloudManager::SaveDataToICloud(key, std::to_string(value));
}
std::string SaveDataForICloud::GetData(const std::string& key, const std::string& defaultValue) {
    return ICloudManager::GetDataFromICloud(key, defaultValue);
}
float SaveDataForICloud::GetData(const std::string& key, float defaultValue) {
    // The check has to come first: the fetch below passes an empty text as its fallback, so
    // without it an absent key would reach the number parser.
    if (!ICloudManager::HasDataFromICloud(key)) return defaultValue;
    return NgClassExtend::ToFloat(ICloudManager::GetDataFromICloud(key, ""));
}
int SaveDataForICloud::GetData(const std::string& key, int defaultValue) {
    if (!ICloudManager::HasDataFromICloud(key)) return defaultValue;
    return NgClassExtend::ToInt(ICloudManager::GetDataFromICloud(key, ""));
}
void SaveDataForICloud::DeleteAllData() { eng::Log::Error("iCloud暂不支持删除所有数据!"); }
void SaveDataForICloud::OnDeleteSaveFileHandle() { eng::Log::Error("iCloud暂不支持删除存档文件!"); }
