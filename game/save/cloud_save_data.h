/*
 * Lets the save code run against a container that keeps nothing. Reads, writes and deletes by key
 * go to static stubs, while the load, save and slot hooks are answered by the container itself.
 * Loads and saves still end in the base's success calls, so they complete instead of failing.
 */
#pragma once
// A cloud key-value store. This platform has none: ICloudManager answers as
// an unavailable store (writes vanish, queries say no), and the container
// over it behaves accordingly.
#include "game/save/base_save_data.h"

class ICloudManager {
public:
    static void InitICloud(const std::string& goName, const std::string& changeHandle) {}
    static void SaveDataToICloud(const std::string& key, const std::string& value) {}
    static bool HasDataFromICloud(const std::string& key) { return false; }
    static std::string GetDataFromICloud(const std::string& key, const std::string& defaultValue) { return ""; }
    static void DeleteDataFromICloud(const std::string& key) {}
    static bool IcloudAllowd() { return false; }
};

class SaveDataForICloud : public BaseSaveData {
public:
    // No setting object is handed to the base.
    explicit SaveDataForICloud(std::string userId) : BaseSaveData(std::move(userId), nullptr) {}

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override { return ICloudManager::HasDataFromICloud(key); }
    void DeleteData(const std::string& key) override { ICloudManager::DeleteDataFromICloud(key); }
    void DeleteAllData() override;

protected:
    void OnDeleteSaveFileHandle() override;
    // Completes the load inside this call, with empty text as the loaded data.
    void OnLoadDataHandle(const std::string& slotName) override { LoadDataSuccess("", slotName); }
    // The slot parameter is ignored, thumbnail included.
    void OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam*) override { SaveSuccess(slotName); }
    // loadSuccess is not called here, so a caller must not wait for it.
    void OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) override {}
    void OnDeleteSlotHandle(const std::string& slotName) override {}
    bool OnHasSlotHandle(const std::string& slotName) override { return false; }
    // Agrees with OnHasSlotHandle, which answers false for every name.
    bool IsSupportSlot() override { return false; }
};
