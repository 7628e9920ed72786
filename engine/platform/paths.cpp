#include "engine/platform/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace eng {
namespace fs = std::filesystem;

namespace {

struct PathState {
    std::mutex mutex;
    std::string gameName = "pawprints";
    std::string dataOverride;
    std::string assetsOverride;
    std::string assetsDefault;
    std::string builtAssets;
    // The last data folder handed out; it is created only when this changes,
    // so the common call costs no file system work.
    std::string preparedData;
};

PathState& State() {
    static PathState s;
    return s;
}

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string HomeFolder() {
    std::string home = Env("HOME");
    if (!home.empty()) return home;
    // Services and some launchers run without HOME.
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return {};
}

// `homeless` is set when there is nowhere sensible and the working folder is
// used; the caller warns outside the lock.
std::string ResolveData(const PathState& s, bool* homeless) {
    if (!s.dataOverride.empty()) return s.dataOverride;
    if (std::string dir = Env("PAWPRINTS_DATA_DIR"); !dir.empty()) return dir;
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && fs::path(xdg).is_absolute())
        return (fs::path(xdg) / s.gameName).string();
    std::string home = HomeFolder();
    if (home.empty()) {
        *homeless = true;
        return s.gameName;
    }
    return (fs::path(home) / ".local" / "share" / s.gameName).string();
}

}  // namespace

void Paths::SetGameName(std::string name) {
    std::lock_guard lock(State().mutex);
    State().gameName = std::move(name);
}

std::string Paths::GameName() {
    std::lock_guard lock(State().mutex);
    return State().gameName;
}

std::string Paths::PersistentDataPath() {
    PathState& s = State();
    std::string dir;
    bool homeless = false;
    {
        std::lock_guard lock(s.mutex);
        dir = ResolveData(s, &homeless);
        if (dir == s.preparedData) return dir;
    }
    // Logging happens outside the lock: a log listener may well ask for paths.
    if (homeless) Log::Warning("No home folder; keeping game data in '" + dir + "'");
    if (!Files::CreateFolder(dir)) {
        // Not remembered, so the next call tries again (a drive mounted late).
        Log::Error("Could not create the data folder '" + dir + "'; saving will fail");
        return dir;
    }
    std::lock_guard lock(s.mutex);
    s.preparedData = dir;
    return dir;
}

void Paths::SetPersistentDataPath(std::string dir) {
    std::lock_guard lock(State().mutex);
    State().dataOverride = std::move(dir);
}

std::string Paths::AssetsPath() {
    std::lock_guard lock(State().mutex);
    const PathState& s = State();
    if (!s.assetsOverride.empty()) return s.assetsOverride;
    if (std::string env = Env("PAWPRINTS_ASSETS"); !env.empty()) return env;
    if (!s.assetsDefault.empty()) return s.assetsDefault;
    return "assets";
}

void Paths::SetAssetsPath(std::string dir) {
    std::lock_guard lock(State().mutex);
    State().assetsOverride = std::move(dir);
}

void Paths::SetDefaultAssetsPath(std::string dir) {
    std::lock_guard lock(State().mutex);
    State().assetsDefault = std::move(dir);
}

std::string Paths::BuiltAssetsPath() {
    std::lock_guard lock(State().mutex);
    if (!State().builtAssets.empty()) return State().builtAssets;
    return Env("PAWPRINTS_BUILT_ASSETS");
}

void Paths::SetBuiltAssetsPath(std::string dir) {
    std::lock_guard lock(State().mutex);
    State().builtAssets = std::move(dir);
}

}  // namespace eng
