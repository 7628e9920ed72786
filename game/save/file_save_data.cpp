/*
 * Keeps a container's values as text in an in-memory table and stores that table as one JSON file
 * for the main save and one for each named slot. Setters only change the table and mark it dirty;
 * the per-frame update of the automatic saver writes it later. A load reads and parses the file,
 * hands the table over through parsed_ and completes through the base class, which then saves the
 * main file again. For that reason backups and copies of broken files are made before a load
 * completes. A console variant answers requests with a not-implemented error.
 */
#include "game/save/file_save_data.h"

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "game/core/ng_class_extend.h"

// ---- the string table -------------------------------------------------------

void BaseFileSaveData::SetData(const std::string& key, const std::string& value) {
    // Marks the container dirty even when the value is unchanged.
    cacheData.Set(key, value);
    AutoSave();
}
// Numbers are stored as text, 12 as "12", and go through the string overload so that the table and
// the dirty flag change in one place.
void BaseFileSaveData::SetData(const std::string& key, float value) { SetData(key, NgClassExtend::FloatToText(value)); }
void BaseFileSaveData::SetData(const std::string& key, int value) { SetData(key, std::to_string(value)); }

std::string BaseFileSaveData::GetData(const std::string& key, const std::string& defaultValue) {
    const std::string* v = cacheData.Find(key);
    return v ? *v : defaultValue;
}

float BaseFileSaveData::GetData(const std::string& key, float defaultValue) {
    const std::string* v = cacheData.Find(key);
    // The default stands in for a missing key only; text that is present is converted whatever it
    // holds.
    return v ? NgClassExtend::ToFloat(*v) : defaultValue;
}

int BaseFileSaveData::GetData(const std::string& key, int defaultValue) {
    const std::string* v = cacheData.Find(key);
    return v ? NgClassExtend::ToInt(*v) : defaultValue;
}

bool BaseFileSaveData::HasData(const std::string& key) { return cacheData.Contains(key); }

void BaseFileSaveData::DeleteData(const std::string& key) {
    // Removing an absent key changes nothing, so it causes no save.
    if (cacheData.Remove(key)) AutoSave();
}

void BaseFileSaveData::DeleteAllData() {
    cacheData.Clear();
    AutoSave();
}

void BaseFileSaveData::SetJsonData(const std::string& json) {
    if (json.empty()) {
        cacheData.Clear();
        return;
    }
    // Parsed into a local table, so broken text leaves the current content as it was. AutoSave is
    // not called, since loaded content is not a change to be saved.
    StringTable table;
    std::string error;
    if (!StringTable::FromJson(json, &table, &error, true)) {
        eng::Log::Error("save data broken: " + error);
        return;
    }
    cacheData = std::move(table);
}

// Parsing starts at the first brace, so a byte order mark or other leading bytes are skipped: EF
// BB BF 7B 7D is read as "{}". `text` receives what was parsed, or all the bytes when there is no
// brace, and is filled before parsing so that it is set on failure too. `error` and `text` are
// optional when no brace is found.
bool BaseFileSaveData::ParseSaveBytes(std::string_view bytes, StringTable* out, std::string* error, std::string* text) {
    size_t brace = bytes.find('{');
    if (brace == std::string_view::npos) {
        std::string_view rest = bytes;
        // Without this a file holding just a byte order mark and spaces would be reported as
        // lacking an object rather than as empty.
        if (rest.starts_with("\xEF\xBB\xBF")) rest.remove_prefix(3);
        bool blank = rest.find_first_not_of(" \t\r\n") == std::string_view::npos;
        if (error) *error = blank ? "the save file is empty" : "no JSON object in the save data";
        if (text) text->assign(bytes);
        return false;
    }
    std::string_view json = bytes.substr(brace);
    if (text) text->assign(json);
    return StringTable::FromJson(json, out, error);
}

// On false the failure has already been reported through LoadDataFail, so the caller must not
// report it again; the current table is untouched.
bool BaseFileSaveData::LoadSaveData(std::string_view jsonBytes, const std::string& slotName) {
    StringTable table;
    std::string error, text;
    if (!ParseSaveBytes(jsonBytes, &table, &error, &text)) {
        LoadDataFail("save data broken: " + error, slotName);
        return false;
    }
    LoadParsed(std::move(table), text, slotName);
    return true;
}

void BaseFileSaveData::LoadParsed(StringTable table, const std::string& text, const std::string& slotName) {
    // Its size, never its content: a save is the player's own.
    eng::Log::Message(SaveSummary("save data read", text.size(), table.size()));
    // LoadDataSuccess passes on text only, so the finished table waits here for OnDataLoadedHandle
    // and need not be parsed twice.
    parsed_ = std::move(table);
    LoadDataSuccess(text, slotName);
}

void BaseFileSaveData::OnDataLoadedHandle(const std::string& data, const std::string& slotName) {
    if (parsed_) {
        cacheData = std::move(*parsed_);
        // Moving from the optional does not empty it. Left set, it would make the next load given
        // as plain text, such as FakeLoadData, take this moved-from table instead of its text.
        parsed_.reset();
        return;
    }
    SetJsonData(data);
}

// ---- files ----------------------------------------------------------------

namespace {

// CheckSlotName, with a refusal logged.
std::string LoggedSlotNameFault(const std::string& slotName) {
    std::string bad = SaveDataForFile::CheckSlotName(slotName);
    if (!bad.empty()) eng::Log::Error(bad);
    return bad;
}

}  // namespace

SaveDataForFile::SaveDataForFile(std::string userId, std::string savePath, std::string fileName,
                                 std::unique_ptr<BaseSaveSetting> setting)
    : BaseFileSaveData(std::move(userId), std::move(setting)),
      _savePath(std::move(savePath)),
      _fileName(std::move(fileName)) {}

std::string SaveDataForFile::FileName() const { return UserId().empty() ? _fileName : _fileName + "_" + UserId(); }

// File "game", user "u1" and slot "a" give "game_u1_a.sav" in the save folder; the main save's
// empty name gives "game_u1.sav".
std::string SaveDataForFile::SaveFilePath(const std::string& slotName) const {
    return FolderPath() + "/" + FileName() + (slotName.empty() ? "" : "_" + slotName) + ".sav";
}

// The parts are joined without padding: year 2024, month 3, day 5, hour 9, minute 7, second 2 give
// "202435972".
std::string SaveDataForFile::BackupStamp(const eng::LocalTime& t) {
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day) + std::to_string(t.hour) +
           std::to_string(t.minute) + std::to_string(t.second);
}

// Returns an empty string for an acceptable name, otherwise the reason. The name becomes part of a
// file name, so separators, colons, control characters and ".." are refused: "a..b" fails,
// "slot.1" passes. The empty name passes because it means the main save.
std::string SaveDataForFile::CheckSlotName(const std::string& slotName) {
    bool bad = slotName == "." || slotName.find("..") != std::string::npos;
    // Unsigned on purpose: where char is signed, the bytes of non-ASCII UTF-8 names would be
    // negative, fall below 0x20 and be refused.
    for (unsigned char c : slotName)
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7f) bad = true;
    if (!bad) return {};
    std::string shown;
    // Control characters are shown as '?' so that the reason stays on one line in the log.
    for (unsigned char c : slotName) shown.push_back(c < 0x20 || c == 0x7f ? '?' : static_cast<char>(c));
    return "invalid slot name \"" + shown + "\": it must not leave the save folder";
}

bool SaveDataForFile::AutoBackup() const {
    // A container created without a setting holds a plain BaseSaveSetting; the cast then fails and
    // backups are off.
    auto* setting = dynamic_cast<SaveSettingForFile*>(&Setting());
    return setting && setting->autoBackup;
}

void SaveDataForFile::BackupBeforeSlotLoad() {
    if (!AutoBackup()) return;
    auto bytes = eng::Files::ReadAll(SaveFilePath(SaveConstant::AUTO_SAVE_SLOT_NAME));
    if (!bytes) return;  // no main save: nothing to keep
    StringTable ignored;
    std::string parseError, text, error;
    if (ParseSaveBytes(*bytes, &ignored, &parseError, &text)) return Backup(text);
    if (auto kept = KeepBrokenCopy(*bytes, &error)) {
        eng::Log::Error("save data broken: " + parseError + "; not backed up, kept as " + *kept);
        return;
    }
    // The slot load about to finish would overwrite the only copy of these bytes. Holding them
    // here lets OnSaveDataHandle refuse main saves until KeepPendingBroken succeeds.
    pendingBroken_ = std::move(*bytes);
    eng::Log::Error("save data broken: " + parseError + "; could not keep a copy (" + error +
                    "), so the main save is not replaced until one is kept");
}

void SaveDataForFile::OnLoadDataHandle(const std::string& slotName) {
    // The name is checked before a path is built from it. Each way out of this method reports the
    // load's result before returning, so a caller of LoadData may be called back before that call
    // returns.
    if (std::string bad = LoggedSlotNameFault(slotName); !bad.empty()) return LoadDataFail(bad, slotName);
    const std::string path = SaveFilePath(slotName);
    if (!eng::Files::Exists(path)) {
        LogInfo("未找到存档文件：" + path);
        // A named slot with no file holds nothing to load; taking it as empty
        // would wipe the progress and then the main save with it.
        if (!slotName.empty()) return LoadDataFail("slot \"" + slotName + "\" has no save file", slotName);
        // A missing main save is not a failure, as on a first start: the load goes on with empty
        // text.
        LoadSaveJson("", slotName);
        LogInfo("读取存档成功：" + path + "===数据量:0");
        return;
    }
    LogInfo("发现存档：" + path);
    // Loading a slot ends by overwriting the main save, so that is the
    // file worth keeping; the slot file itself is left unchanged.
    if (!slotName.empty()) BackupBeforeSlotLoad();
    std::string error;
    auto data = eng::Files::ReadAll(path, &error);
    if (!data) {
        // A file that exists but cannot be read fails the load instead of counting as empty,
        // because an empty load would end by writing over it.
        LoadDataFail(error, slotName);
        LogInfo("存档读取失败：" + error + "===");
        return;
    }
    const std::string bytes = std::move(*data);
    const std::string loaded = "读取存档成功：" + path + "===数据量:";
    // A slot file that does not parse (an empty one too) fails its load.
    if (!slotName.empty()) {
        if (LoadSaveData(bytes, slotName)) LogInfo(loaded + std::to_string(bytes.size()));
        return;
    }
    // The main save is read once: what parses is backed up and loaded from
    // this reading. A broken file, empty or blank included, is never backed
    // up, so it cannot replace a good backup.
    StringTable table;
    std::string parseError, text;
    if (ParseSaveBytes(bytes, &table, &parseError, &text)) {
        // Must come before LoadParsed, whose completion saves the main file again.
        Backup(text);
        LoadParsed(std::move(table), text, slotName);
        LogInfo(loaded + std::to_string(bytes.size()));
        return;
    }
    const std::string recovered = RecoverBrokenMainSave(parseError, bytes);
    // An empty result means nothing could be recovered, and the container starts empty. Recovered
    // text is parsed like any other and can still fail the load.
    if (recovered.empty()) {
        LoadSaveJson("", slotName);
        LogInfo(loaded + "0");
    } else if (LoadSaveData(recovered, slotName)) {
        LogInfo(loaded + std::to_string(recovered.size()));
    }
}

// The result is the error, so a value means failure and nullopt means the bytes were written.
std::optional<std::string> SaveDataForFile::Write(const std::string& path, std::string_view bytes) {
    std::string error;
    if (eng::Files::WriteAllAtomic(path, bytes, &error)) return std::nullopt;
    eng::Log::Error("文件写入失败" + path + ":" + error);
    return error;
}

void SaveDataForFile::OnSaveDataHandle(const std::string& slotName, const SlotSaveParam* saveParam) {
    // Every early return goes through here, so the base class clears its saving flag; otherwise
    // the container would stay busy and drop later saves.
    auto fail = [&](const std::string& reason) {
        SaveFail(reason, slotName);
        LogInfo("存档保存失败：" + reason);
    };
    if (std::string bad = LoggedSlotNameFault(slotName); !bad.empty()) return fail(bad);
    if (!eng::Files::CreateFolder(FolderPath())) return fail("could not create the save folder " + FolderPath());
    // Only the main save waits for the broken copy; a named slot is written to another file and
    // cannot overwrite it.
    if (slotName.empty() && !KeepPendingBroken())
        return fail("a broken save could not be kept aside yet: the save is left as it is");
    const std::string json = JsonData();
    if (auto error = Write(SaveFilePath(slotName), json)) return fail(*error);
    // The slot's data is already on disk here, so a thumbnail failure reports a failed save
    // although the .sav file is new.
    if (saveParam && saveParam->icon) {
        std::string png = saveParam->icon->EncodePNG();
        if (png.empty()) return fail("could not encode the thumbnail of slot " + slotName);
        if (!eng::Files::CreateFolder(ThumbnailFolder()))
            return fail("could not create the thumbnail folder " + ThumbnailFolder());
        if (auto werror = Write(ThumbnailPath(slotName), png)) return fail(*werror);
    }
    SaveSuccess(slotName);
    if (Setting().debugMode) LogInfo("存档保存成功：" + json);
}

bool SaveDataForFile::OnHasSlotHandle(const std::string& slotName) {
    // A bad name counts as a slot that does not exist, and this query does not log it.
    return CheckSlotName(slotName).empty() && eng::Files::Exists(SaveFilePath(slotName));
}

void SaveDataForFile::OnDeleteSlotHandle(const std::string& slotName) {
    if (std::string bad = LoggedSlotNameFault(slotName); !bad.empty()) {
        DeleteFail(bad, slotName);
        return;
    }
    const std::string path = SaveFilePath(slotName);
    // A file that is already gone counts as deleted, so repeating a delete succeeds.
    if (eng::Files::Exists(path) && !eng::Files::Delete(path)) {
        DeleteFail("could not delete " + path, slotName);
        return;
    }
    DeleteSuccess(slotName);
}

void SaveDataForFile::OnDeleteSaveFileHandle() {
    // Callbacks of an earlier DeleteSlot are still stored and would be called for this deletion.
    // Only the file goes: the table stays in memory, and the next main save creates the file
    // again.
    ClearDeleteHandles();
    OnDeleteSlotHandle(SaveConstant::AUTO_SAVE_SLOT_NAME);
}

void SaveDataForFile::OnLoadSlotSaveParamHandle(const std::string& slotName, SlotParamCallback loadSuccess) {
    if (!loadSuccess) return;
    // The callback gets a non-null parameter in every case. The icon stays null for a refused name
    // or a missing, empty or undecodable thumbnail, so callers must test it.
    auto param = std::make_shared<SlotSaveParam>();
    if (!LoggedSlotNameFault(slotName).empty()) return loadSuccess(std::move(param));
    if (auto bytes = eng::Files::ReadAll(ThumbnailPath(slotName)); bytes && !bytes->empty()) {
        std::string error;
        if (auto image = Thumbnail::Decode(*bytes, &error))
            param->icon = std::make_shared<Thumbnail>(std::move(*image));
        else eng::Log::Error("截图读取失败：" + slotName + "====" + error);
    }
    loadSuccess(std::move(param));
}

// ---- console (unavailable) ------------------------------------------------------

void SaveDataForSwitch::OnSaveDataHandle(const std::string& slotName, const SlotSaveParam*) {
    eng::Log::Error(kNotImplemented);
    // Logging alone would leave the saving flag set and the container busy.
    SaveFail(kNotImplemented, slotName);
}
bool SaveDataForSwitch::OnHasSlotHandle(const std::string&) {
    eng::Log::Error(kNotImplemented);
    return false;
}
bool SaveDataForSwitch::IsSupportSlot() {
    // RefuseSlots asks this before a slot load or save, so such a request logs this error and then
    // its own.
    eng::Log::Error(kNotImplemented);
    return false;
}
void SaveDataForSwitch::OnDeleteSlotHandle(const std::string& slotName) {
    eng::Log::Error(kNotImplemented);
    // Answers through the base class, so DeleteSlot's failure callback and the error event still
    // run.
    DeleteFail(kNotImplemented, slotName);
}
void SaveDataForSwitch::OnDeleteSaveFileHandle() { eng::Log::Error(kNotImplemented); }
void SaveDataForSwitch::OnLoadSlotSaveParamHandle(const std::string&, SlotParamCallback) {
    eng::Log::Error(kNotImplemented);
}
