/*
 * Holds int, float and string preferences in one map in memory, filled from prefs.json on first
 * use and written back only by Save. Reads and changes go through Loaded, which resolves the path
 * and reads the file once; changes mark the store dirty, and Save does nothing unless it is. An
 * unreadable file counts as empty preferences and is kept until a Save with changes replaces it.
 * Reload forgets everything, unsaved changes included, so the next use reads the file again. Each
 * public call runs under the store's lock.
 */
#include "engine/platform/prefs.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"

namespace eng {
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using Value = std::variant<int, float, std::string>;

struct Store {
    // Recursive: the log runs listeners on this thread, and a listener (the
    // on-screen console, say) may read a pref while we are loading.
    std::recursive_mutex mutex;
    bool loaded = false;
    bool dirty = false;
    // The file on disk could not be read. It stays as it is (the player may
    // want to rescue it) until a Save has something to write.
    bool brokenFile = false;
    // Resolved once per load: a data folder changed later is used only after Reload.
    std::string path;
    std::map<std::string, Value, std::less<>> values;
};

Store& S() {
    static Store s;
    return s;
}

std::string PrefsPath() { return (fs::path(Paths::PersistentDataPath()) / "prefs.json").string(); }

// JSON has no NaN or infinity, so those travel as strings.
json FloatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    // Widening to double is exact, so narrowing on load gives back the same float.
    return static_cast<double>(f);
}

bool FloatFromJson(const json& v, float* out) {
    if (v.is_number()) {
        double d = v.get<double>();
        // A number such as 1e39 does not fit a float, and converting it would be undefined, so the
        // entry is refused.
        if (std::fabs(d) > FLT_MAX) return false;
        *out = static_cast<float>(d);
        return true;
    }
    if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        if (s == "nan") *out = NAN;
        else if (s == "inf") *out = INFINITY;
        else if (s == "-inf") *out = -INFINITY;
        else return false;
        return true;
    }
    return false;
}

// Why the entry is unusable, or empty when `out` was filled.
std::string ParseEntry(const json& entry, Value* out) {
    if (!entry.is_object()) return "not an object";
    auto t = entry.find("t");
    auto v = entry.find("v");
    if (t == entry.end() || !t->is_string()) return "no type";
    if (v == entry.end()) return "no value";
    const auto& type = t->get_ref<const std::string&>();
    if (type == "int") {
        if (!v->is_number_integer()) return "int value is not an integer";
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so each
        // is checked in its own type before narrowing: 3000000000 is refused here, -3000000000
        // below.
        if (v->is_number_unsigned()) {
            auto u = v->get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(INT_MAX)) return "int value out of range";
            *out = static_cast<int>(u);
        } else {
            auto i = v->get<std::int64_t>();
            if (i < INT_MIN || i > INT_MAX) return "int value out of range";
            *out = static_cast<int>(i);
        }
        return {};
    }
    if (type == "float") {
        float f;
        if (!FloatFromJson(*v, &f)) return "float value is not a float";
        *out = f;
        return {};
    }
    if (type == "string") {
        if (!v->is_string()) return "string value is not a string";
        *out = v->get<std::string>();
        return {};
    }
    return "unknown type '" + type + "'";
}

constexpr int kMaxDepth = 16;

// Expects `path` set and `values` empty. Returning early leaves the map empty, and in every case
// but a missing file also sets brokenFile.
void Load(Store& s) {
    if (!Files::Exists(s.path)) return;  // first launch
    std::string error;
    auto text = Files::ReadAll(s.path, &error);
    if (!text) {
        s.brokenFile = true;
        Log::Error("Prefs: " + error +
                   "; starting with empty preferences (the file is left as it is until the "
                   "next Save)");
        return;
    }
    json doc;
    try {
        // Entries are flat; a deeply nested file is refused before it builds up.
        doc = json::parse(*text, [](int depth, json::parse_event_t, json&) {
            // Throwing leaves the parser and ends in the catch below, like a syntax error;
            // returning false would only drop the value and carry on.
            if (depth > kMaxDepth)
                throw std::runtime_error("nested deeper than " + std::to_string(kMaxDepth) + " levels");
            return true;
        });
    } catch (const std::exception& e) {
        s.brokenFile = true;
        Log::Error("Prefs: could not parse '" + s.path + "' (" + e.what() +
                   "); starting with empty preferences (the file is left as it is until the "
                   "next Save)");
        return;
    }
    if (!doc.is_object()) {
        s.brokenFile = true;
        Log::Error("Prefs: '" + s.path +
                   "' does not hold a JSON object; starting with empty preferences (the file "
                   "is left as it is until the next Save)");
        return;
    }
    for (const auto& [key, entry] : doc.items()) {
        Value value;
        std::string why = ParseEntry(entry, &value);
        if (!why.empty()) {
            // One bad entry (a hand edit, say) should not cost all the others.
            Log::Warning("Prefs: ignoring '" + key + "' in '" + s.path + "': " + why);
            continue;
        }
        s.values.emplace(key, std::move(value));
    }
}

Store& Loaded() {
    Store& s = S();
    if (!s.loaded) {
        // Set before Load, because Load may log and a listener reading a pref comes back here on
        // the same thread: it then sees the entries read so far instead of starting a second load.
        s.loaded = true;
        s.dirty = false;
        s.brokenFile = false;
        s.values.clear();
        s.path = PrefsPath();
        Load(s);
    }
    return s;
}

void Set(std::string_view key, Value value) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    // Storing an equal value leaves `dirty` alone, which spares Save a write. The type counts in
    // the comparison, so int 1 over float 1 is a change; NaN differs from itself and marks the
    // store dirty each time.
    auto it = s.values.find(key);
    if (it == s.values.end()) {
        s.values.emplace(std::string(key), std::move(value));
        s.dirty = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        s.dirty = true;
    }
}

template <class T> T Get(std::string_view key, T def) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    auto it = s.values.find(key);
    if (it == s.values.end()) return def;
    // No conversion between types: after SetInt("x", 3), GetFloat("x", 0.5f) returns 0.5.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

// An entry looks like "volume": {"t": "float", "v": 0.5}. The tag lets ParseEntry tell the string
// "nan" from a float that is not a number.
json ToJson(const Store& s) {
    json doc = json::object();
    for (const auto& [key, value] : s.values) {
        if (const int* i = std::get_if<int>(&value)) doc[key] = {{"t", "int"}, {"v", *i}};
        else if (const float* f = std::get_if<float>(&value)) doc[key] = {{"t", "float"}, {"v", FloatToJson(*f)}};
        else doc[key] = {{"t", "string"}, {"v", std::get<std::string>(value)}};
    }
    return doc;
}

}  // namespace

void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
int Prefs::GetInt(std::string_view key, int def) { return Get<int>(key, def); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
float Prefs::GetFloat(std::string_view key, float def) { return Get<float>(key, def); }
void Prefs::SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
std::string Prefs::GetString(std::string_view key, std::string def) { return Get<std::string>(key, std::move(def)); }

bool Prefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    return Loaded().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    if (auto it = s.values.find(key); it != s.values.end()) {
        s.values.erase(it);
        s.dirty = true;
    }
}

void Prefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    Store& s = Loaded();
    // Wiping over a broken file is a change too: the player asked for a
    // clean slate, so the next Save replaces it.
    if (!s.values.empty() || s.brokenFile) s.dirty = true;
    s.values.clear();
}

bool Prefs::Save() {
    std::lock_guard lock(S().mutex);
    // Uses S() and not Loaded(): a store not yet loaded has had no changes, so there is no reason
    // to read the file. True means nothing is left unsaved, not that a write took place.
    Store& s = S();
    if (!s.loaded || !s.dirty) return true;
    // The folder may have been removed while the game ran.
    Files::CreateFolder(fs::path(s.path).parent_path());
    std::string error;
    // Failing here returns before `dirty` and `brokenFile` are cleared, so both carry over to the
    // next attempt.
    if (!Files::WriteAllAtomic(s.path, ToJson(s).dump(2) + "\n", &error)) {
        Log::Error("Prefs: could not save: " + error);
        return false;
    }
    if (s.brokenFile) {
        Log::Warning("Prefs: replaced the unreadable '" + s.path + "' with the current preferences");
        s.brokenFile = false;
    }
    s.dirty = false;
    return true;
}

void Prefs::Reload() {
    std::lock_guard lock(S().mutex);
    Store& s = S();
    // With `loaded` false a Save straight after this writes nothing, so it cannot replace the file
    // with the emptied map.
    s.loaded = false;
    s.dirty = false;
    s.brokenFile = false;
    s.values.clear();
    s.path.clear();
}

std::string Prefs::FilePath() {
    std::lock_guard lock(S().mutex);
    return Loaded().path;
}

}  // namespace eng
