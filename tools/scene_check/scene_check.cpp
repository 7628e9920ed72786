/*
 * Loads every listed scene that exists, gathers what each refers to, and compares the rooms with
 * one another and with the settings. CheckCatalogue parses and builds a scene, then Collect walks
 * its object tree and fills a Room. The checks across rooms wait until all are loaded, since an
 * exit needs its target's markers and a table entry needs all its writers. Problems are appended
 * to one list and the run goes on, but an unreadable scene list returns at once. The log and the
 * text manager are shared state, so the listener is removed after each build and the texts are
 * reset at the end.
 */
#include "tools/scene_check/scene_check.h"

#include <filesystem>
#include <map>
#include <set>

#include "engine/objects/registry.h"
#include "engine/objects/scene_file.h"
#include "engine/objects/yaml.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "game/text/dialog_index.h"
#include "game/text/if_language_change_text.h"
#include "game/text/ng_text_mesh_mgr.h"

namespace scene_check {
namespace {

using eng::ComponentDesc;
using eng::ObjectDesc;
using eng::Yaml;

// Valid entries run from 0 to 250.
constexpr int kTableSize = 251;
constexpr int kLanguages = 7;

// The components that start a scene change, with their target and door fields.
struct ExitKind {
    // Field names are kept for each type because they differ: OnEn_toNextScene uses _scene where
    // the others use _sceneName.
    const char* type;
    const char* scene;
    const char* door;
};
constexpr ExitKind kExits[] = {
    {"clickToNextScene", "_sceneName", "_doorNum"},
    {"collTagToNextScene", "_sceneName", "_doorNum"},
    {"OnEn_toNextScene", "_scene", "_doorNum"},
    {"OnDis_toNextScene", "_sceneName", "_doorNum"},
};
// The components that write a table entry, with their index field.
constexpr std::pair<const char*, const char*> kWriters[] = {
    {"click_changeGM", "_i1"},    {"OnEn_changeGM", "_i1"},      {"OnDis_changeGM", "_i1"},
    {"collNameChangeGM", "_i1"},  {"OnEn_ifGM_changeGM", "_i1"}, {"OnEn_randomChangeGM", "_GM"},
    {"OnEn_itemMoveToUI", "_i1"},  // a pick-up flying into the item bar
};

// The components that read a table entry, with their index fields.
constexpr std::pair<const char*, const char*> kReaders[] = {
    {"OnEn_GMShowObject", "_i"},   {"OnEn_GMhideObject", "_i"},    {"OnDis_GMShowObject", "_i"},
    {"Update_GMShowObject", "_i"}, {"Update_GMHideObject", "_i"},  {"Update_GmShowHide", "_gm1"},
    {"Update_GmShowHide", "_gm2"}, {"clickGMShowObject", "_i"},    {"collGMShowObject", "_i"},
    {"OnEn_GMchangeAnima", "_i"},  {"OnEn_ifGM_changeGM", "_if1"},
};
// The fields that name a sorting layer: every renderer's, and the one
// component that switches a renderer's layer.
constexpr std::pair<const char*, const char*> kLayerFields[] = {
    {"", "sortingLayerName"},  // any component
    {"OnEn_ChangeSortingLayer", "_sortingLayer"},
};

// The target is a bare scene name without its folder, and the line is where the component stands
// in the scene file, for the report.
struct Exit {
    std::string target;
    int door;
    int line;
};

struct Room {
    std::string name;
    // Owns the object tree that floor points into, so it must live as long as the Room. Moving a
    // Room moves only the pointer, and floor stays valid.
    std::shared_ptr<eng::SceneDesc> desc;
    std::vector<Exit> exits;
    std::map<int, int> writes;                        // entry -> line of the first write
    std::vector<std::pair<int, int>> reads;           // entry, line
    std::vector<std::pair<std::string, int>> layers;  // sorting layer named, line
    // Numeric text ids, with -1 for a value that could not be read. As sets, they give one finding
    // for an id in each language, however many objects use it.
    std::set<int> dialogues, labels;
    const ComponentDesc* floor = nullptr;  // the clickScene
};

// Gives the fallback when the field is missing, is not a scalar, does not start with a number or
// overflows an int. std::stoi stops at the first character that does not fit, so "3.5" gives 3.
int IntField(const Yaml& fields, const char* name, int fallback) {
    Yaml v = fields.IsMap() ? fields[name] : Yaml();
    if (!v.IsScalar()) return fallback;
    try {
        return std::stoi(v.Scalar());
    } catch (...) {
        return fallback;
    }
}
// A missing field and an empty one both come back as an empty string, and callers treat them
// alike.
std::string TextField(const Yaml& fields, const char* name) {
    Yaml v = fields.IsMap() ? fields[name] : Yaml();
    return v.IsScalar() ? v.Scalar() : std::string();
}
// "DialogIndex12" or "12" -> 12; -1 when it is neither.
int TextId(const std::string& value, const std::string& prefix) {
    std::string digits = value.rfind(prefix, 0) == 0 ? value.substr(prefix.size()) : value;
    // A sign or space also counts as unreadable, so a negative result can only mean a bad value.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(digits);
}

// Visits an object before its children, and adds to the Room without clearing it, so it can be
// called for one root after another.
void Collect(const ObjectDesc& o, Room& room) {
    for (const ComponentDesc& c : o.components) {
        const std::string& type = c.type->name;
        // A missing door becomes 0, which the later range check reports, provided the target room
        // has a floor.
        for (const ExitKind& e : kExits)
            if (type == e.type)
                room.exits.push_back({TextField(c.fields, e.scene), IntField(c.fields, e.door, 0), c.line});
        // A writer without a readable index is recorded as entry -1, so it is reported as outside
        // the table. emplace keeps the first line when a room writes an entry twice.
        for (auto& [writer, field] : kWriters)
            if (type == writer) room.writes.emplace(IntField(c.fields, field, -1), c.line);
        // The loop goes on after a match because Update_GmShowHide is listed twice, once for each
        // of its fields. Unlike a writer, a reader whose field is not set is left out.
        for (auto& [reader, field] : kReaders)
            if (type == reader && c.fields.IsMap() && c.fields[field].IsScalar())
                room.reads.push_back({IntField(c.fields, field, 0), c.line});
        // An empty owner name matches every component type, so sortingLayerName is picked up
        // wherever it is set.
        for (auto& [owner, field] : kLayerFields)
            if ((!*owner || type == owner) && c.fields.IsMap() && c.fields[field].IsScalar())
                room.layers.push_back({TextField(c.fields, field), c.line});
        if (type == "NgTextMesh") {
            std::string v = TextField(c.fields, "dialogIndex");
            if (!v.empty()) room.dialogues.insert(TextId(v, "DialogIndex"));
        }
        if (type == "ifLanguageChangeText") {
            std::string v = TextField(c.fields, "propertyLanguageIndex");
            if (!v.empty()) room.labels.insert(TextId(v, "PropertyLanguadeIndex"));
        }
        // If a room has several, the last one visited is kept.
        if (type == "clickScene") room.floor = &c;
    }
    for (const ObjectDesc& child : o.children) Collect(child, room);
}

// Resolves "a/b/c" from the scene's roots, as scene references do.
bool HasPath(const eng::SceneDesc& desc, const std::string& path) {
    // Goes down one level for each part: "a/b" looks for a among the roots, then for b among the
    // children of a. Among siblings of the same name the last is followed.
    const std::vector<ObjectDesc>* level = &desc.roots;
    size_t start = 0;
    // The bound includes the size itself, so a path ending in a slash is still tested, for a child
    // with an empty name.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const ObjectDesc* found = nullptr;
        for (const ObjectDesc& o : *level)
            if (o.name == part) found = &o;
        if (!found) return false;
        if (slash == std::string::npos) return true;
        level = &found->children;
        start = slash + 1;
    }
    return false;
}

// entry -> the rooms allowed to write it; the purpose is for people.
std::map<int, std::set<std::string>> ReadOwners(const std::string& file, std::vector<Finding>& out) {
    std::map<int, std::set<std::string>> owners;
    // Without the file no entry is declared, and each one falls under the rule of a single writing
    // room.
    if (!std::filesystem::exists(file)) return owners;
    try {
        Yaml entries = Yaml::ParseFile(file)["entries"];
        for (auto [key, value] : entries) {
            // A key that is not a number throws to the handler below: the entries read before it
            // are kept, and the rest of the file is not read.
            int entry = std::stoi(key.Scalar());
            if (TextField(value, "purpose").empty()) out.push_back({file, "entry " + key.Scalar() + " has no purpose"});
            // The owner set is created only inside this loop, so an entry that lists no rooms
            // counts as undeclared.
            for (Yaml room : value["rooms"]) owners[entry].insert(room.Scalar());
        }
    } catch (const std::exception& e) {
        out.push_back({file, e.what()});
    }
    return owners;
}

}  // namespace

std::vector<Finding> CheckCatalogue(const std::string& assets) {
    std::vector<Finding> out;
    // paths holds the scenes to load; listed holds every scene an exit may name, including rooms
    // not yet written.
    std::vector<std::string> paths, listed;
    try {
        Yaml list = Yaml::ParseFile(assets + "/settings/scenes.yaml");
        for (Yaml s : list["scenes"]) paths.push_back(s.Scalar());
        listed = paths;
        // The full edition's rooms, those written so far: chapters are built
        // one by one, and a room not yet written has nothing to check.
        if (Yaml full = list["full"]; full.IsSequence())
            for (Yaml s : full) {
                listed.push_back(s.Scalar());
                if (std::filesystem::exists(assets + "/scenes/" + s.Scalar() + ".yaml")) paths.push_back(s.Scalar());
            }
    } catch (const std::exception& e) {
        return {{"settings/scenes.yaml", e.what()}};
    }
    std::map<std::string, Room> rooms;
    std::vector<std::string> order;
    for (const std::string& path : paths) {
        Room room;
        // "one/hall" gives "hall"; without a slash, npos + 1 wraps to 0 and the whole path is
        // kept. The folder is dropped, so names must be unique across folders.
        room.name = path.substr(path.rfind('/') + 1);
        try {
            room.desc = eng::ParseSceneFile(assets + "/scenes/" + path + ".yaml");
        } catch (const std::exception& e) {
            out.push_back({room.name, e.what()});
            // A scene that does not parse is left out of the later checks, but stays in the
            // catalogue, so exits to it are not reported as well.
            continue;
        }
        // Building resolves every object reference and reads every value;
        // a picture or sound it cannot find is logged as an error.
        int listener = eng::Log::Subscribe([&](const eng::LogEntry& entry) {
            if (entry.type == eng::LogType::Error || entry.type == eng::LogType::Exception)
                out.push_back({room.name, entry.message});
        });
        try {
            eng::BuildObjects(*room.desc);
        } catch (const std::exception& e) {
            out.push_back({room.name, e.what()});
        }
        // Also runs after a build that threw a std::exception, as the handler above swallows it.
        // The listener refers to the local room, so it must be gone before the room is moved or
        // goes out of scope.
        eng::Log::Unsubscribe(listener);
        for (const ObjectDesc& o : room.desc->roots) Collect(o, room);
        // Keeps the order of the catalogue for the findings, as the map sorts by name. Only loaded
        // rooms enter it, so indexing rooms by these names never creates an empty one.
        order.push_back(room.name);
        rooms.emplace(room.name, std::move(room));
    }
    std::set<std::string> catalogue;
    for (const std::string& p : listed) catalogue.insert(p.substr(p.rfind('/') + 1));

    // Exits and the arrival markers they need.
    for (const std::string& name : order) {
        for (const Exit& e : rooms[name].exits) {
            std::string at = "line " + std::to_string(e.line) + ": ";
            if (!catalogue.count(e.target)) {
                out.push_back({name, at + "exit to \"" + e.target + "\", which is not in the catalogue"});
                continue;
            }
            auto target = rooms.find(e.target);
            // A catalogue name may have no loaded room, so it is looked up with find and its door
            // is left unchecked.
            if (target == rooms.end() || !target->second.floor) continue;  // no player to place
            if (e.door < 1 || e.door > 7) {
                out.push_back({name, at + "exit to \"" + e.target + "\" with door " + std::to_string(e.door) +
                                         " (doors are 1 to 7)"});
                continue;
            }
            // Door 3 reads the field _positon3 of the target's floor, whose value is an object
            // path from that scene's roots.
            std::string field = "_positon" + std::to_string(e.door);
            std::string marker = TextField(target->second.floor->fields, field.c_str());
            if (marker.empty() || !HasPath(*target->second.desc, marker))
                out.push_back({name, at + "exit to \"" + e.target + "\" door " + std::to_string(e.door) + ", but \"" +
                                         e.target + "\" has no marker for that door"});
        }
    }

    // Table entries: a declared entry only by its rooms, an undeclared one by one room.
    auto owners = ReadOwners(assets + "/settings/table_entries.yaml", out);
    std::map<int, std::vector<std::string>> writers;
    for (const std::string& name : order)
        for (auto [entry, line] : rooms[name].writes) {
            // Skipping here keeps an entry outside the table from being reported a second time as
            // shared.
            if (entry < 0 || entry >= kTableSize) {
                out.push_back({name, "line " + std::to_string(line) + ": writes entry " + std::to_string(entry) +
                                         ", outside the table"});
                continue;
            }
            // Each room adds itself at most once for an entry, because its writes are keyed by
            // entry. More than one name therefore means different rooms.
            writers[entry].push_back(name);
            auto own = owners.find(entry);
            if (own != owners.end() && !own->second.count(name))
                out.push_back({name, "line " + std::to_string(line) + ": writes entry " + std::to_string(entry) +
                                         ", which belongs to other rooms"});
        }
    for (const std::string& name : order)
        for (auto [entry, line] : rooms[name].reads)
            if (entry < 0 || entry >= kTableSize)
                out.push_back({name, "line " + std::to_string(line) + ": reads entry " + std::to_string(entry) +
                                         ", outside the table"});

    // Sorting layers: a name the settings do not declare draws on Default.
    for (const std::string& name : order)
        for (const auto& [layer, line] : rooms[name].layers)
            if (eng::SortingLayers::IndexOf(layer) < 0)
                out.push_back({name, "line " + std::to_string(line) + ": sorting layer \"" + layer +
                                         "\" is not declared in settings/sorting_layers.yaml"});

    // Declared entries are passed over, as each of their writers was already held against the
    // owner list above.
    for (auto& [entry, names] : writers)
        if (names.size() > 1 && !owners.count(entry)) {
            // Builds a quoted list such as "hall", "cellar". The finding is filed once, under the
            // first writer in catalogue order.
            std::string list;
            for (auto& n : names) list += (list.empty() ? "\"" : ", \"") + n + "\"";
            out.push_back({names.front(), "entry " + std::to_string(entry) + " is written by " + list +
                                              " with no shared purpose declared"});
        }

    // Texts, in every language.
    for (int language = 0; language < kLanguages; ++language) {
        // Language is the outer loop, so the manager is set up seven times in all and not once for
        // every room.
        NgTextMeshMgr::Init(language);
        for (const std::string& name : order) {
            for (int id : rooms[name].dialogues) {
                std::string longest;
                // The sign is tested first, so -1 is never cast to an index. An unreadable id is
                // reported once for each language.
                if (id < 0 || NgTextMeshMgr::GetText(static_cast<DialogIndex>(id), longest).empty())
                    out.push_back({name, "dialogue " + std::to_string(id) + " has no text in language " +
                                             std::to_string(language)});
            }
            for (int id : rooms[name].labels)
                if (id < 0 || NgTextMeshMgr::GetText(static_cast<PropertyLanguageIndex>(id)).empty())
                    out.push_back(
                        {name, "label " + std::to_string(id) + " has no text in language " + std::to_string(language)});
        }
    }
    // The manager is shared and was last set up for language 6, so it is reset before returning.
    // The early return above comes before any Init and needs no reset.
    NgTextMeshMgr::Internal_Reset();
    return out;
}

}  // namespace scene_check
