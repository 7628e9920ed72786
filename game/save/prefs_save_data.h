#pragma once
// A container over the engine's stored preferences. It needs no loading:
// it is prepared when created, which makes it the interim default container
// before the login flow installs the file one.
#include "game/save/auto_save_data.h"

class SaveDataForPlayerPres : public BaseAutoSaveData {
public:
    using BaseAutoSaveData::BaseAutoSaveData;

    void SetData(const std::string& key, const std::string& value) override;
    void SetData(const std::string& key, float value) override;
    void SetData(const std::string& key, int value) override;
    std::string GetData(const std::string& key, const std::string& defaultValue) override;
    float GetData(const std::string& key, float defaultValue) override;
    int GetData(const std::string& key, int defaultValue) override;
    bool HasData(const std::string& key) override;
    void DeleteData(const std::string& key) override;
    // Refused: with slots sharing the store, wiping it would take them too.
    void DeleteAllData() override;

protected:
    void OnInitHandle() override;
    void OnDeleteSaveFileHandle() override;
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* saveParam) override;
    void OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) override {}
    void OnDeleteSlotHandle(const std::string& slotName) override {}
    bool OnHasSlotHandle(const std::string& slotName) override { return false; }
    bool IsSupportSlot() override { return false; }
};
