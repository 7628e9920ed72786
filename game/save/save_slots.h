#pragma once
// Named save slots over separate slot files: each slot has its save, an
// optional thumbnail and a description text. The descriptions live in their
// own container under "SlotDescription", as the JSON text of the table
// slot name -> description. Active only when the login flow enables slots.
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/save/base_save_data.h"

struct SlotParamData {
    std::shared_ptr<const Thumbnail> icon;
    std::string info;  // the slot's description text
};

class SlotDescriptionData : public SubSaveData {
public:
    static inline const std::string SLOT_DESCRIPTION_KEY = "SlotDescription";

    // Ignores an empty text; otherwise stores it, reloads the slot's
    // thumbnail and saves the owner at once.
    void SaveSlotParam(const std::string& slotName, const std::string& slotParamData);
    void DeleteSlotParam(const std::string& slotName);
    void ReloadSlotParam(const std::string& slotName);
    std::shared_ptr<SlotParamData> GetSlotParamData(const std::string& slotName) const;
    std::string GetSlotParam(const std::string& slotName) const;
    bool HasSlotParam(const std::string& slotName) const;
    int ExistSlotCount() const { return _slotDatas ? static_cast<int>(_slotDatas->size()) : 0; }

protected:
    void OnLoadAfterHandle(const std::string& slotName) override;
    void OnSaveBeforeHandle(const std::string& slotName) override;

private:
    void RebuildCache();

    // Absent until loaded, and while the stored text is unreadable (it is
    // then left as it is rather than overwritten with nothing).
    std::optional<StringTable> _slotDatas;
    std::map<std::string, std::shared_ptr<SlotSaveParam>> _cacheSlotSaveParams;
};

class SaveSlotManager {
public:
    using SlotHandle = Delegate<const std::string&>;
    using ErrorHandle = Delegate<const std::string&, const std::string&>;

    // Installs the slot-description container (disposing the previous one).
    static void Init(std::shared_ptr<BaseSaveData> slotDescriptionData);
    static SlotDescriptionData* GetSlotDescriptionData();
    static bool IsEnable();

    static void SaveSlot(const std::string& slotName, const SlotParamData* slotParamData,
                         BaseSaveData::SuccessHandle successHandle, BaseSaveData::ErrorHandle failHandle);
    static void LoadSlot(const std::string& slotName, BaseSaveData::SuccessHandle successHandle,
                         BaseSaveData::ErrorHandle failHandle);
    static void DeleteSlot(const std::string& slotName, BaseSaveData::SuccessHandle successHandle,
                           BaseSaveData::ErrorHandle failHandle);
    static bool HasSlot(const std::string& slotName);

    static inline SlotHandle OnSlotChangedHandle;
    static inline SlotHandle OnSlotSaveSuccessHandle;
    static inline SlotHandle OnSlotLoadSuccessHandle;
    static inline SlotHandle OnSlotDeleteSuccessHandle;
    static inline ErrorHandle OnSlotSaveFailHandle;
    static inline ErrorHandle OnSlotLoadFailHandle;
    static inline ErrorHandle OnSlotDeleteFailHandle;

    // Forgets the installed container and every listener (tests).
    static void Internal_Reset();

private:
    static inline std::shared_ptr<BaseSaveData> _slotDescriptionFile;
    static inline std::shared_ptr<SlotDescriptionData> _slotDescriptionData;
};
