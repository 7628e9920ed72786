#include "game/save/erase_progress.h"

#include <filesystem>
#include <system_error>

#include "engine/platform/log.h"
#include "game/save/file_save_data.h"
#include "game/save/save_data_manager.h"

namespace {
namespace fs = std::filesystem;

// Removes every file below `folder` (the folders stay, empty).
int RemoveFilesBelow(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return 0;
    int removed = 0;
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::error_code rm;
        if (fs::remove(it->path(), rm)) ++removed;
        else eng::Log::Error("Could not erase " + it->path().string() + ": " + rm.message());
    }
    return removed;
}

}  // namespace

int EraseAllProgress() {
    BaseSaveData& main = SaveDataManager::Default();
    BaseSaveData& global = SaveDataManager::Global();
    main.DeleteAll();
    if (&global != &main) global.DeleteAll();
    int removed = 0;
    // The file containers share one folder pair; the preferences' container
    // (before sign-in) has no files of its own to erase.
    if (auto* files = dynamic_cast<SaveDataForFile*>(&main)) {
        removed += RemoveFilesBelow(files->FolderPath());
        removed += RemoveFilesBelow(files->BackupFolder());
    }
    eng::Log::Message("Progress erased: " + std::to_string(removed) + " files");
    return removed;
}
