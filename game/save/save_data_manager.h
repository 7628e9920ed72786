#pragma once
// The game's well-known containers. Default holds the progress; Global the
// settings and slot keys, falling back to Default when no settings
// container was installed. Before the login flow runs, Default is a
// stored-preferences container that is ready at once.
#include <memory>
#include <string>
#include <type_traits>

#include "game/save/base_save_data.h"
#include "game/save/save_queue.h"

class SaveDataManager {
public:
    static BaseSaveData& Default();
    // Disposes the previous default container and re-attaches defaultEvent.
    static void SetDefault(std::shared_ptr<BaseSaveData> value);
    static BaseSaveData& Global();
    static void SetGlobal(std::shared_ptr<BaseSaveData> value);
    // The cloud container is never installed on this platform.
    static BaseSaveData& iCloud() { return Default(); }
    static std::shared_ptr<BaseSaveData> DefaultShared();

    static SaveEventDispatcher& defaultEvent();
    static SaveEventDispatcher& globalEvent();

    template <class E>
        requires std::is_enum_v<E>
    static void SetData(const std::string& key, E value) { Default().SetEnum(key, value); }
    static void SetData(const std::string& key, int value) { Default().SetInt(key, value); }
    static void SetData(const std::string& key, float value) { Default().SetFloat(key, value); }
    static void SetData(const std::string& key, bool value) { Default().SetBool(key, value); }
    static void SetData(const std::string& key, const std::string& value) { Default().SetString(key, value); }
    // Without it a string literal would pick the bool overload.
    static void SetData(const std::string& key, const char* value) { Default().SetString(key, value); }

    template <class E>
        requires std::is_enum_v<E>
    static int GetData(const std::string& key, E defaultValue) { return Default().GetEnum(key, defaultValue); }
    static int GetData(const std::string& key, int defaultValue) { return Default().GetInt(key, defaultValue); }
    static float GetData(const std::string& key, float defaultValue) { return Default().GetFloat(key, defaultValue); }
    static bool GetData(const std::string& key, bool defaultValue) { return Default().GetBool(key, defaultValue); }
    static std::string GetData(const std::string& key, const std::string& defaultValue) {
        return Default().GetString(key, defaultValue);
    }
    static std::string GetData(const std::string& key, const char* defaultValue) {
        return Default().GetString(key, defaultValue);
    }

    static bool HasData(const std::string& key) { return Default().HasKey(key); }
    static void DeleteData(const std::string& key) { Default().DeleteKey(key); }
    static void DeleteAllData() { Default().DeleteAll(); }
    static void SaveNow() { Default().SaveDataNow(); }
    static void Save() { Default().SaveDataNow(); }
    static void DeleteSaveFile() { Default().DeleteSaveFile(); }

    // Disposes and forgets every container (tests, shutdown).
    static void Internal_Reset();
};
