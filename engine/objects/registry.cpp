/*
 * Keeps one process-wide table of component types and hands out their TypeInfo by name or by C++
 * type. Registration stores only a create function and a describe callback; the first lookup of a
 * type, through Find or All, runs that callback to fill its field, method and routine lists.
 * Callers get pointers into the table, so they share one description per type.
 */
#include "engine/objects/registry.h"

#include <map>

#include "engine/platform/log.h"

namespace eng {

namespace {

struct Entry {
    TypeInfo info;
    std::function<void(TypeInfo&)> describe;
    bool described = false;
};

// `all` owns the entries and both maps borrow them. Each Entry has its own heap block, so these
// pointers survive growth of the vector. std::less<> lets a string_view be looked up without
// building a string.
struct Types {
    std::map<std::string, Entry*, std::less<>> byName;
    std::unordered_map<std::type_index, Entry*> byIndex;
    std::vector<std::unique_ptr<Entry>> all;
};

// Built on first call, so static initialisers in other files can register types whatever order
// they run in.
Types& T() {
    static Types t;
    return t;
}

// Fields are described on first use, so a base type's registration order
// across files never matters.
const TypeInfo* Ready(Entry* e) {
    if (!e) return nullptr;
    if (!e->described) {
        // Set before the call, so a describe that looks up its own type gets the partly filled
        // info instead of recursing forever.
        e->described = true;
        e->describe(e->info);
    }
    return &e->info;
}

template <class L> auto FindIn(const L& list, std::string_view n) -> decltype(&list[0]) {
    for (auto& x : list)
        if (x.name == n) return &x;
    return nullptr;
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view n) const { return FindIn(fields, n); }
const MethodInfo* TypeInfo::FindMethod(std::string_view n) const { return FindIn(methods, n); }
const RoutineInfo* TypeInfo::FindRoutine(std::string_view n) const { return FindIn(routines, n); }

void Registry::AddType(const char* name, std::type_index index, std::function<std::unique_ptr<Component>()> create,
                       std::function<void(TypeInfo&)> describe) {
    auto& t = T();
    if (t.byName.count(name)) {
        Log::Error(std::string("component type '") + name + "' registered twice");
        return;
    }
    auto e = std::make_unique<Entry>();
    e->info.name = name;
    e->info.index = index;
    e->info.create = std::move(create);
    e->describe = std::move(describe);
    t.byName[name] = e.get();
    t.byIndex[index] = e.get();
    t.all.push_back(std::move(e));
}

const TypeInfo* Registry::Find(std::string_view name) {
    auto it = T().byName.find(name);
    return it == T().byName.end() ? nullptr : Ready(it->second);
}

const TypeInfo* Registry::Find(std::type_index index) {
    auto it = T().byIndex.find(index);
    return it == T().byIndex.end() ? nullptr : Ready(it->second);
}

std::vector<const TypeInfo*> Registry::All() {
    std::vector<const TypeInfo*> out;
    for (auto& e : T().all) out.push_back(Ready(e.get()));
    return out;
}

const TypeInfo* TypeOfIndex(std::type_index t) { return Registry::Find(t); }

}  // namespace eng
