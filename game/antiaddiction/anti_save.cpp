/*
 * Implements two back ends for the key-value store and the choice between them. One forwards each
 * call to the engine's preferences; the other keeps values as text in a map and converts numbers
 * on the way in and out. The keys that arrive here already carry their prefix from the base class,
 * so nothing is added to them. The default back end is made on first use.
 */
#include "game/antiaddiction/anti_save.h"

#include <charconv>
#include <cstdlib>

#include "engine/platform/prefs.h"

void AntiSaveFileForPlayerPrefs::SetStringImplement(const std::string& k, const std::string& v) {
    eng::Prefs::SetString(k, v);
}
std::string AntiSaveFileForPlayerPrefs::GetStringImplement(const std::string& k, const std::string& d) {
    return eng::Prefs::GetString(k, d);
}
void AntiSaveFileForPlayerPrefs::SetFloatImplement(const std::string& k, float v) { eng::Prefs::SetFloat(k, v); }
float AntiSaveFileForPlayerPrefs::GetFloatImplement(const std::string& k, float d) {
    return eng::Prefs::GetFloat(k, d);
}
void AntiSaveFileForPlayerPrefs::SetIntImplement(const std::string& k, int v) { eng::Prefs::SetInt(k, v); }
int AntiSaveFileForPlayerPrefs::GetIntImplement(const std::string& k, int d) { return eng::Prefs::GetInt(k, d); }
void AntiSaveFileForPlayerPrefs::SaveNowImplement() { eng::Prefs::Save(); }

std::string AntiDictionarySaveFile::GetStringImplement(const std::string& key, const std::string& def) {
    auto it = cacheData.find(key);
    return it == cacheData.end() ? def : it->second;
}

void AntiDictionarySaveFile::SetFloatImplement(const std::string& key, float value) {
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale, so
    // 0.1f becomes "0.1". It adds no terminating zero, hence the string is built up to r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    CacheValue(key, std::string(buf, r.ptr));
}

float AntiDictionarySaveFile::GetFloatImplement(const std::string& key, float def) {
    auto it = cacheData.find(key);
    if (it == cacheData.end()) return def;
    float v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // The number must take up the whole text: "1.5x" gives 0, not 1.5. The default is returned
    // only for a missing key.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

int AntiDictionarySaveFile::GetIntImplement(const std::string& key, int def) {
    auto it = cacheData.find(key);
    if (it == cacheData.end()) return def;
    int v = 0;
    const std::string& s = it->second;
    auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // As for floats, the whole text must parse, so "3.5" read as an int gives 0, and so does a
    // number too large for int.
    return r.ec == std::errc() && r.ptr == s.data() + s.size() ? v : 0;
}

AntiBaseSaveFile& AntiSaveSystem::SaveFile() {
    // Made only when first needed, so a host that sets its own file early never creates this one.
    // With no account, keys take the short "Anti_" form.
    if (!_saveFile) _saveFile = std::make_shared<AntiSaveFileForPlayerPrefs>("");
    return *_saveFile;
}

// The birthday and the spending totals are left alone; CleanPayInfo() clears the totals.
void AntiSaveDB::CleanPlayInfo() {
    SetPlayDay("");
    SetPlaySeconds(0);
    SetGuestPlaySeconds(0);
    SetIsGuest(false);
    SetHasAgreePrivacy(false);
}
