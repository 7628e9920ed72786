#pragma once
// Small typed settings that outlive the game (volume, last profile, key
// bindings), kept as prefs.json in the persistent data folder.
//
// Values are typed: a key set with SetInt reads as the default through
// GetFloat or GetString. The file is read on first use; changes stay in
// memory until Save, which the app calls at quit (and may call sooner).
#include <string>
#include <string_view>

namespace eng {

class Prefs {
public:
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int def = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetString(std::string_view key, std::string value);
    static std::string GetString(std::string_view key, std::string def = "");

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the file if anything changed since it was read or last saved.
    // The write is atomic: an interrupted Save leaves the previous file.
    // False (and an error in the log) if the file could not be written; the
    // changes stay in memory for the next try.
    static bool Save();

    // Forgets everything in memory, unsaved changes included; the next call
    // reads the file again (from the data folder current at that time).
    static void Reload();

    // The file the store was (or will be) read from.
    static std::string FilePath();
};

}  // namespace eng
