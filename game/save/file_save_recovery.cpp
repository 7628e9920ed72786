// What the file back end keeps so that no progress is lost: a backup of
// every main save that parsed, and, for a main save that does not, its
// bytes aside and the newest good backup in its place, so a damaged file
// neither holds the game at start-up nor gets overwritten.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <tuple>
#include <vector>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "game/save/file_save_data.h"

namespace fs = std::filesystem;

namespace {

bool AllDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

// "<prefix><stamp>[-<n>].sav": one of this container's backups. Its
// counter (1 without one), or 0 for any other name.
int BackupCounter(const std::string& name, const std::string& prefix) {
    const std::string suffix = ".sav";
    if (name.size() <= prefix.size() + suffix.size() || name.rfind(prefix, 0) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return 0;
    auto rest = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    size_t dash = rest.find('-');
    if (dash == std::string_view::npos) return AllDigits(rest) ? 1 : 0;
    auto counter = rest.substr(dash + 1);
    if (!AllDigits(rest.substr(0, dash)) || !AllDigits(counter)) return 0;
    int n = 0;
    auto [end, ec] = std::from_chars(counter.data(), counter.data() + counter.size(), n);
    return ec == std::errc() && n > 1 ? n : 0;
}

}  // namespace

std::vector<std::string> SaveDataForFile::BackupsNewestFirst() const {
    // Newest by write time, then by counter within one second: the stamps
    // carry no leading zeros, so their text does not always sort (or even
    // read) back into a single date.
    std::vector<std::tuple<fs::file_time_type, int, std::string>> backups;
    std::error_code ec;
    const std::string prefix = FileName() + "_";
    for (fs::directory_iterator it(BackupFolder(), ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code timeError;
        auto time = it->last_write_time(timeError);
        int counter = BackupCounter(it->path().filename().string(), prefix);
        if (!timeError && counter > 0 && it->is_regular_file(timeError))
            backups.emplace_back(time, counter, it->path().string());
    }
    std::sort(backups.begin(), backups.end(), std::greater<>());
    std::vector<std::string> paths;
    for (auto& b : backups) paths.push_back(std::move(std::get<2>(b)));
    return paths;
}

void SaveDataForFile::Backup(std::string_view json) {
    if (!AutoBackup()) return;
    std::string error;
    if (!eng::Files::CreateFolder(BackupFolder())) {
        error = "could not create " + BackupFolder();
    } else {
        // Never over another backup: a second one within the same second
        // gets the next counter, unless it holds the very same save.
        const std::string stamp = BackupStamp(eng::Clock::Now());
        const std::string prefix = FileName() + "_";
        const std::string first = prefix + stamp + ".sav", counted = prefix + stamp + "-";
        int last = 0;
        for (auto& existing : BackupsNewestFirst()) {
            std::string name = fs::path(existing).filename().string();
            if (name != first && name.rfind(counted, 0) != 0) continue;
            if (eng::Files::ReadAll(existing) == json) return;
            last = std::max(last, BackupCounter(name, prefix));
        }
        const std::string path = BackupPath(last == 0 ? stamp : stamp + "-" + std::to_string(last + 1));
        if (eng::Files::WriteAllAtomic(path, json, &error)) return PruneBackups(json.size());
    }
    eng::Log::Error("存档备份失败：" + SaveFilePath(SaveConstant::AUTO_SAVE_SLOT_NAME) + ":" + error);
}

void SaveDataForFile::PruneBackups(size_t mainSaveBytes) {
    const uintmax_t budget = std::max<uintmax_t>(kKeptBackups * mainSaveBytes, kBackupBudgetFloor);
    uintmax_t total = 0;
    size_t kept = 0;
    bool full = false;
    // The newest that fit stay; the newest of all is the save just copied.
    for (const std::string& path : BackupsNewestFirst()) {
        std::error_code ec;
        uintmax_t size = fs::file_size(path, ec);
        if (ec) size = 0;
        full = full || (kept > 0 && (kept == kKeptBackups || total + size > budget));
        if (!full) {
            ++kept;
            total += size;
        } else if (!eng::Files::Delete(path)) {
            LogInfo("old backup not removed: " + path);
        }
    }
}

std::optional<std::string> SaveDataForFile::KeepBrokenCopy(std::string_view bytes, std::string* error) {
    const std::string base = FolderPath() + "/" + FileName() + ".broken-" + BackupStamp(eng::Clock::Now());
    std::string path = base + ".sav";
    // An earlier broken file of the same second is never replaced.
    for (int n = 2; eng::Files::Exists(path); ++n) path = base + "-" + std::to_string(n) + ".sav";
    if (!eng::Files::WriteAllAtomic(path, bytes, error)) return std::nullopt;
    return path;
}

bool SaveDataForFile::KeepPendingBroken() {
    if (!pendingBroken_) return true;
    std::string error;
    auto kept = KeepBrokenCopy(*pendingBroken_, &error);
    if (!kept) return false;
    pendingBroken_.reset();
    eng::Log::Message("the broken save is now kept as " + *kept);
    return true;
}

std::optional<std::pair<std::string, std::string>> SaveDataForFile::NewestGoodBackup() const {
    for (auto& path : BackupsNewestFirst()) {
        auto bytes = eng::Files::ReadAll(path);
        StringTable ignored;
        std::string error, text;
        if (bytes && ParseSaveBytes(*bytes, &ignored, &error, &text)) return std::make_pair(path, std::move(text));
        LogInfo("backup skipped: " + path + ": " + (bytes ? error : "unreadable"));
    }
    return std::nullopt;
}

std::string SaveDataForFile::RecoverBrokenMainSave(const std::string& parseError, const std::string& bytes) {
    auto backup = NewestGoodBackup();
    const std::string from = backup ? "restored " + backup->first : std::string("starting empty");
    std::string text = backup ? std::move(backup->second) : std::string();
    std::string line = "save data broken: " + parseError + "; ", error;
    if (auto kept = KeepBrokenCopy(bytes, &error)) {
        recoveredBrokenCopy = *kept;
        line += "moved to " + *kept + ", " + from;
        // The broken file goes now, whatever follows: its bytes are safe aside.
        if (!eng::Files::WriteAllAtomic(SaveFilePath(SaveConstant::AUTO_SAVE_SLOT_NAME), text.empty() ? "{}" : text,
                                        &error))
            line += " (the main save is rewritten after the load: " + error + ")";
    } else {
        // A full or read-only disk: the game goes on from the recovered
        // progress, and no save replaces the broken file before its bytes
        // could be kept.
        pendingBroken_ = bytes;
        line += "could not keep a copy (" + error + "), so the file is left as it is; " + from +
                " in memory, not saved until a copy can be kept";
    }
    eng::Log::Error(line);
    return text;
}
