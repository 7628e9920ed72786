#pragma once
// Small file helpers for prefs and save games. Writes are atomic: a reader
// (or the next launch after a crash) sees either the old file or the new one,
// never half of each.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

class Files {
public:
    static bool Exists(const std::filesystem::path& path);
    // Creates the folder and any missing parents; true if it exists afterwards.
    static bool CreateFolder(const std::filesystem::path& path);

    // The whole file, or nullopt with a message naming the path in `error`.
    static std::optional<std::string> ReadAll(const std::filesystem::path& path, std::string* error = nullptr);

    // Writes a temporary file next to `path`, syncs it, renames it over `path`
    // and syncs the folder. On failure the target is untouched, the temporary
    // file is removed and `error` names the path and the system's reason.
    static bool WriteAllAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);

    // Atomic like WriteAllAtomic: `to` is either its old self or a full copy.
    static bool Copy(const std::filesystem::path& from, const std::filesystem::path& to, std::string* error = nullptr);

    // True when nothing is left at `path` (a missing file counts as deleted).
    // Removes files and empty folders only.
    static bool Delete(const std::filesystem::path& path);

    // Removes the temporary files that writes killed midway left in `folder`
    // and two levels of sub-folders (those of running processes stay). The
    // count. Called at start, before anything writes.
    static int RemoveStaleTemporaries(const std::filesystem::path& folder);

    // Tests stand in a full or read-only disk: while set, every write fails
    // with this reason and leaves the target untouched.
    static void SetWriteFailure(std::optional<std::string> reason);
};

}  // namespace eng
