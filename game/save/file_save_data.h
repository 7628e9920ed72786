#pragma once
// Containers whose content is a string table saved as one compact JSON
// object of strings, and the back end that keeps it in files under the
// persistent data folder:
//
//   <savePath>/savedatas/<file>[_<user>][_<slot>].sav    the saves
//   <savePath>/savedatas/capture/<slot>.png              slot thumbnails
//   <savePath>/savedatas_backup/<file>[_<user>]_<stamp>[-<n>].sav
//   <savePath>/savedatas/<file>[_<user>].broken-<stamp>[-<n>].sav
//                                                      broken saves kept aside
//
// Each container keeps its own table. Every write replaces its file
// atomically, so a crash mid-save leaves the previous save whole.
//
// A container's main file that does not parse (an empty or blank one too)
// neither stops the start nor is lost: it is kept aside, and the newest
// backup that parses (or an empty table) is loaded in its place. A broken
// slot file fails its load. Backups are made only of saves that parsed,
// and the newest 20 are kept.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/clock.h"
#include "game/save/auto_save_data.h"

struct SaveSettingForFile : BaseSaveSetting {
    bool autoBackup = false;  // copy the main save aside before each load
};

class BaseFileSaveData : public BaseAutoSaveData {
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
    void DeleteAllData() override;

    // Empty text empties the table, JSON null too. Text that is not an
    // object of strings is logged and leaves the table as it was.
    void SetJsonData(const std::string& json);

    std::string JsonData() const { return cacheData.ToJson(); }
    std::string JsonBytes() const { return JsonData(); }  // UTF-8 already
    std::string StringData() const { return cacheData.ToFlatText(); }
    std::string ByteData() const { return StringData(); }
    const StringTable& Table() const { return cacheData; }

    // The reader of save files: drops everything before the first "{" and
    // parses the rest. False with `error` for anything but an object of
    // strings (a broken save).
    static bool ParseSaveBytes(std::string_view bytes, StringTable* out, std::string* error,
                               std::string* text = nullptr);

protected:
    void OnDataLoadedHandle(const std::string& data, const std::string& slotName) override;
    // Completes the load from a file's bytes, or fails it with a reason
    // beginning "save data broken:" when they do not parse.
    bool LoadSaveData(std::string_view jsonBytes, const std::string& slotName);
    // Completes the load with a table ParseSaveBytes already read from `text`.
    void LoadParsed(StringTable table, const std::string& text, const std::string& slotName);
    void LoadSaveJson(const std::string& json, const std::string& slotName) { LoadDataSuccess(json, slotName); }

    StringTable cacheData;

private:
    std::optional<StringTable> parsed_;  // set by LoadParsed, taken on completion
};

class SaveDataForFile : public BaseFileSaveData {
public:
    SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                    std::unique_ptr<BaseSaveSetting> setting = nullptr);

    std::string FolderPath() const { return _savePath + "/savedatas"; }
    std::string FileName() const;
    std::string SaveFilePath(const std::string& slotName) const;
    std::string ThumbnailFolder() const { return FolderPath() + "/capture/"; }
    std::string ThumbnailPath(const std::string& slotName) const { return ThumbnailFolder() + slotName + ".png"; }
    std::string BackupFolder() const { return _savePath + "/savedatas_backup"; }
    std::string BackupPath(const std::string& stamp) const {
        return BackupFolder() + "/" + FileName() + "_" + stamp + ".sav";
    }

    // Year, month, day, hour, minute and second run together without
    // leading zeros.
    static std::string BackupStamp(const eng::LocalTime& localTime);
    // Empty for a name that stays inside the save folder, else the reason.
    static std::string CheckSlotName(const std::string& slotName);

protected:
    void OnLoadDataHandle(const std::string& slotName) override;
    void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* saveParam) override;
    bool OnHasSlotHandle(const std::string& slotName) override;
    bool IsSupportSlot() override { return true; }
    void OnDeleteSlotHandle(const std::string& slotName) override;
    void OnDeleteSaveFileHandle() override;
    void OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) override;

public:
    // Where the broken main save that the last load replaced was kept (the
    // game asks the player about it once), or nullopt.
    std::optional<std::string> recoveredBrokenCopy;

private:
    bool AutoBackup() const;
    // Backs up the text of a main save that parsed under this second's
    // stamp, never over another backup, and keeps the newest kKeptBackups
    // within the backup budget.
    void Backup(std::string_view json);
    void PruneBackups(size_t mainSaveBytes);
    std::vector<std::string> BackupsNewestFirst() const;
    // A slot load replaces the main save: back it up first, or keep it
    // aside when it is broken, so it never replaces a good backup.
    void BackupBeforeSlotLoad();
    // Keeps the bytes of a broken save under a fresh name beside the main
    // save; its path, or nullopt with `error`.
    std::optional<std::string> KeepBrokenCopy(std::string_view bytes, std::string* error);
    // Keeps the broken save that could not be kept at load; false while it
    // still cannot be, and the main save must not be replaced.
    bool KeepPendingBroken();
    // The newest backup that parses: its path and its JSON text.
    std::optional<std::pair<std::string, std::string>> NewestGoodBackup() const;
    // Replaces a broken main save (`bytes`, failing with `parseError`) by the
    // newest good backup, or by an empty table, and returns the text to load
    // (empty for an empty table). When the broken bytes cannot be kept, the
    // file is left alone and the recovered progress lives in memory only.
    std::string RecoverBrokenMainSave(const std::string& parseError, const std::string& bytes);
    // Writes atomically; on failure logs and returns the reason.
    std::optional<std::string> Write(const std::string& path, std::string_view bytes);

    static constexpr size_t kKeptBackups = 20;
    // The backups together stay within kKeptBackups main saves, or this,
    // whichever is larger: old large saves do not pile up.
    static constexpr uintmax_t kBackupBudgetFloor = 100ull << 20;

    const std::string _savePath;
    const std::string _fileName;
    std::optional<std::string> pendingBroken_;  // a broken main save not yet kept aside
};

// A console's save service; not available on this platform. Every operation
// of its own reports "not implemented".
class SaveDataForSwitch : public BaseFileSaveData {
public:
    SaveDataForSwitch(std::string userId, std::unique_ptr<BaseSaveSetting> setting = nullptr)
        : BaseFileSaveData(std::move(userId), std::move(setting)) {}

    static inline const std::string kNotImplemented = "SaveDataForSwitch: not implemented";

protected:
    void OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* saveParam) override;
    bool OnHasSlotHandle(const std::string& slotName) override;
    bool IsSupportSlot() override;
    void OnDeleteSlotHandle(const std::string& slotName) override;
    void OnDeleteSaveFileHandle() override;
    void OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) override;
};
