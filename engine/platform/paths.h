#pragma once
// Where the game keeps its files: the per-user data folder (prefs, saves) and
// the read-only assets folder.
#include <string>

namespace eng {

class Paths {
public:
    // The folder name under the user's data folder. Default "pawprints".
    static void SetGameName(std::string name);
    static std::string GameName();

    // First match wins:
    //   SetPersistentDataPath (the app calls it for --data-dir DIR)
    //   $PAWPRINTS_DATA_DIR
    //   $XDG_DATA_HOME/<game>       (only if absolute, as XDG requires)
    //   $HOME/.local/share/<game>
    // The folder is created the first time a path is handed out.
    static std::string PersistentDataPath();
    // An empty dir removes the override.
    static void SetPersistentDataPath(std::string dir);

    // First match wins: SetAssetsPath, $PAWPRINTS_ASSETS, the default the app
    // passes in (its compile-time assets folder), "assets".
    static std::string AssetsPath();
    // An empty dir removes the override.
    static void SetAssetsPath(std::string dir);
    static void SetDefaultAssetsPath(std::string dir);

    // Assets made at build time from sources in the assets folder (sounds
    // synthesised from scores). Searched after the assets folder. First
    // match wins: SetBuiltAssetsPath, $PAWPRINTS_BUILT_ASSETS; empty: none.
    static std::string BuiltAssetsPath();
    static void SetBuiltAssetsPath(std::string dir);
};

}  // namespace eng
