#pragma once
// A container that saves itself: every change marks it dirty, and once per
// frame (through KivFrameManager) it writes when prepared, dirty, idle and
// its interval of game time has passed since the last save.
#include "game/save/base_save_data.h"

class BaseAutoSaveData : public BaseSaveData {
public:
    using BaseSaveData::BaseSaveData;
    ~BaseAutoSaveData() override;

    // Inert primitives; the back ends supply real ones.
    void SetData(const std::string& key, const std::string& value) override {}
    void SetData(const std::string& key, float value) override {}
    void SetData(const std::string& key, int value) override {}
    std::string GetData(const std::string& key, const std::string& defaultValue) override { return defaultValue; }
    float GetData(const std::string& key, float defaultValue) override { return defaultValue; }
    int GetData(const std::string& key, int defaultValue) override { return defaultValue; }
    bool HasData(const std::string& key) override { return false; }
    void DeleteData(const std::string& key) override {}
    void DeleteAllData() override {}

    void AutoSave() { isDirty = true; }
    void SetNextTime();
    bool IsDirty() const;
    double NextSaveTime() const { return nextSaveTime; }

    // Once per frame.
    void UpdateHandle();

protected:
    void OnInitHandle() override;
    void OnDestroyHandle() override;
    void OnLoadDataHandle(const std::string& slotName) override {}
    // Back ends cannot replace this step: before a main save the dirty flag
    // and the clock are reset (a named slot's save leaves them alone).
    void OnSaveDataNowHandle(const std::string& slotName, const SlotSaveParam* saveParam) final;
    void OnLoadDataSuccessHandle() override;
    // A main save that failed leaves the data dirty, so it is tried again
    // after the interval instead of being lost until the next change.
    void OnSaveFailedHandle(const std::string& slotName) override;

    virtual void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* saveParam) = 0;
    virtual void OnUpdateHandle() {}

    bool isDirty = false;
    double nextSaveTime = 0;

private:
    void Unregister();
    bool registered_ = false;
};
