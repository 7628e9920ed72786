// What the file back end does with a main save that does not parse: keep
// its bytes aside, then carry on from the newest good backup or from empty,
// so a damaged file neither holds the game at start-up nor gets overwritten.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "game/save/file_save_data.h"

namespace fs = std::filesystem;

namespace {

// "<prefix><digits>.sav": one of this container's minute backups.
bool IsBackupName(const std::string& name, const std::string& prefix) {
    const std::string suffix = ".sav";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    auto digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    return std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); });
}

}  // namespace

std::optional<std::string> SaveDataForFile::KeepBrokenCopy(std::string_view bytes, std::string* error) {
    const std::string base = FolderPath() + "/" + FileName() + ".broken-" + BackupStamp(eng::Clock::Now());
    std::string path = base + ".sav";
    // An earlier broken file of the same minute is never replaced.
    for (int n = 2; eng::Files::Exists(path); ++n) path = base + "-" + std::to_string(n) + ".sav";
    if (!eng::Files::WriteAllAtomic(path, bytes, error)) return std::nullopt;
    return path;
}

std::optional<std::pair<std::string, std::string>> SaveDataForFile::NewestGoodBackup() const {
    // Newest by write time: the stamps carry no leading zeros, so their text
    // does not always sort (or even read) back into a single date.
    std::vector<std::pair<fs::file_time_type, std::string>> backups;
    std::error_code ec;
    const std::string prefix = FileName() + "_";
    for (fs::directory_iterator it(BackupFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code timeError;
        auto time = it->last_write_time(timeError);
        if (!timeError && it->is_regular_file(timeError) && IsBackupName(it->path().filename().string(), prefix))
            backups.emplace_back(time, it->path().string());
    }
    std::sort(backups.begin(), backups.end(), std::greater<>());
    for (auto& [time, path] : backups) {
        auto bytes = eng::Files::ReadAll(path);
        StringTable ignored;
        std::string error;
        if (bytes && ParseSaveBytes(*bytes, &ignored, &error)) return std::make_pair(path, std::move(*bytes));
        LogInfo("backup skipped: " + path + ": " + (bytes ? error : "unreadable"));
    }
    return std::nullopt;
}

bool SaveDataForFile::RecoverBrokenMainSave(const std::string& parseError, std::string* bytes,
                                            std::string* reason) {
    std::string error;
    auto kept = KeepBrokenCopy(*bytes, &error);
    if (!kept) {
        *reason = "save data broken: " + parseError + "; could not keep a copy, left as it is: " + error;
        eng::Log::Error(*reason);
        return false;
    }
    const std::string mainPath = SaveFilePath(SaveConstant::AUTO_SAVE_SLOT_NAME);
    auto backup = NewestGoodBackup();
    recoveredBrokenCopy = *kept;
    std::string line = "save data broken: " + parseError + "; moved to " + *kept + ", ";
    line += backup ? "restored " + backup->first : std::string("starting empty");
    *bytes = backup ? std::move(backup->second) : std::string();
    // The broken file goes now, whatever follows: its bytes are safe aside.
    if (!eng::Files::WriteAllAtomic(mainPath, bytes->empty() ? "{}" : *bytes, &error))
        line += " (the main save is rewritten after the load: " + error + ")";
    eng::Log::Error(line);
    return true;
}
