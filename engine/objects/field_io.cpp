/*
 * Turns YAML nodes into typed field values, throwing FieldError when one doesn't fit, and runs
 * authored event lists. Plain values are parsed on the spot. References may name objects that
 * don't exist yet, so their readers keep the slot's address and hand the lookup to
 * FieldReader::Defer; slots and reader must stay in place until those calls have run. For copied
 * objects, the remap functions redirect references within the copied set and leave the others
 * alone.
 */
#include "engine/objects/field_io.h"

#include <cctype>
#include <charconv>
#include <map>

#include "engine/objects/registry.h"
#include "engine/platform/log.h"

namespace eng {

namespace {
std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>>& Enums() {
    // Built on first use, so enums registered from static initialisers in other files find the map
    // ready.
    static std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> e;
    return e;
}
}  // namespace

void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names) {
    Enums()[type] = std::move(names);
}

const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type) {
    // The pointer stays valid as more enums are added, but registering the same enum again
    // replaces the list behind it.
    auto it = Enums().find(type);
    return it == Enums().end() ? nullptr : &it->second;
}

void EventList::Invoke() const {
    for (auto& call : calls) {
        GameObject* go = call.target.get();
        if (!go) {
            Log::Warning("event call '" + call.method + "': its target object is gone");
            continue;
        }
        bool called = false;
        // The size is read again on each pass because a called method may add components. The
        // search ends at the first component that has the method, so one authored call runs at
        // most one method.
        for (size_t i = 0; i < go->components().size() && !called; ++i) {
            Component* c = go->components()[i].get();
            if (c->destroyed()) continue;
            if (!call.component.empty() && c->TypeName() != call.component) continue;
            called = c->CallMethod(call.method, call.arg);
        }
        if (!called)
            Log::Error("event call: no component " + (call.component.empty() ? std::string() : call.component + " ") +
                       "with method '" + call.method + "' on '" + go->Path() + "'");
    }
    InvokeListeners();
}

void EventList::InvokeListeners() const {
    auto listeners = listeners_;  // a listener may add or remove others
    for (auto& fn : listeners) fn();
}

namespace detail {

std::string Describe(const Yaml& n) {
    if (!n.IsDefined() || n.IsNull()) return "nothing";
    if (n.IsScalar()) return "'" + n.Scalar() + "'";
    if (n.IsSequence()) return "a list";
    return "a map";
}

static const std::string& Scalar(const Yaml& n, const char* what) {
    if (!n.IsScalar()) throw FieldError(std::string("expected ") + what + ", got " + Describe(n));
    return n.Scalar();
}

// Whole-text number parsing, independent of the locale.
static bool ParseInt(const std::string& s, int& v) {
    // Success needs the whole text used up: "12abc" stops after 12 and fails. A value too big for
    // int fails too, as does a leading '+', which from_chars doesn't take.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// A leading '+' is allowed.
static bool ParseFloat(const std::string& s, float& v) {
    // from_chars accepts '-' but not '+', so the plus is stepped over here. A lone "+" leaves
    // nothing to parse and fails.
    const char* b = s.data() + (!s.empty() && s[0] == '+' ? 1 : 0);
    auto [p, ec] = std::from_chars(b, s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

int ReadInt(const Yaml& n) {
    const std::string& s = Scalar(n, "an int");
    int v = 0;
    if (!ParseInt(s, v)) throw FieldError("expected an int, got '" + s + "'");
    return v;
}

float ReadFloat(const Yaml& n) {
    const std::string& s = Scalar(n, "a number");
    float v = 0;
    if (ParseFloat(s, v)) return v;
    throw FieldError("expected a number, got '" + s + "'");
}

bool ReadBool(const Yaml& n) {
    const std::string& s = Scalar(n, "true or false");
    if (s == "true" || s == "True" || s == "1") return true;
    if (s == "false" || s == "False" || s == "0") return false;
    throw FieldError("expected true or false, got '" + s + "'");
}

std::string ReadString(const Yaml& n) {
    // Null reads as empty text, which the reference readers take to mean no reference.
    if (n.IsNull()) return {};
    return Scalar(n, "a string");
}

// Components that aren't given stay 0. maxCount may be at most 3, the size of v.
Vec3 ReadVec(const Yaml& n, int minCount, int maxCount) {
    float v[3] = {0, 0, 0};
    if (n.IsScalar() && minCount <= 1) {
        v[2] = ReadFloat(n);  // a lone angle turns about z
        return {v[0], v[1], v[2]};
    }
    if (n.IsSequence()) {
        int count = static_cast<int>(n.size());
        if (count < minCount || count > maxCount)
            throw FieldError("expected " + std::to_string(minCount) +
                             (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " +
                             std::to_string(count));
        for (int i = 0; i < count; ++i) v[i] = ReadFloat(n[i]);
        return {v[0], v[1], v[2]};
    }
    if (n.IsMap()) {
        for (auto it : n) {
            std::string k = it.first.Scalar();
            int i = k == "x" ? 0 : k == "y" ? 1 : k == "z" ? 2 : -1;
            // For a two-number vector, z has index 2 and is refused. minCount isn't applied to
            // maps, so {x: 5} gives (5, 0, 0).
            if (i < 0 || i >= maxCount) throw FieldError("unexpected key '" + k + "' in a vector");
            v[i] = ReadFloat(it.second);
        }
        return {v[0], v[1], v[2]};
    }
    throw FieldError("expected a list of numbers, got " + Describe(n));
}

bool ParseHexColor(std::string_view hex, Color& out) {
    if (hex.size() != 6 && hex.size() != 8) return false;
    // from_chars would take a sign; colours have only hex digits.
    for (char c : hex)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    // Alpha starts at 1, so six digits give an opaque colour: "ff8000" becomes 1, 0.502, 0, 1. out
    // is written only once all the pairs have parsed.
    float v[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int byte = 0;
        auto [p, ec] = std::from_chars(hex.data() + i * 2, hex.data() + i * 2 + 2, byte, 16);
        if (ec != std::errc() || p != hex.data() + i * 2 + 2) return false;
        v[i] = byte / 255.0f;
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

// The order of the tests decides the type: 3 becomes an int and 3.0 a float. What ParseInt refuses
// can still pass as a float, so +5 gives 5.0 and 3000000000, too big for int, becomes a float as
// well. Only lower-case true and false count as bools, unlike in ReadBool.
MethodArg ReadScalarArg(const Yaml& a) {
    MethodArg arg;
    const std::string& s = a.Scalar();
    int iv;
    float f;
    // Quoted scalars are always text.
    if (a.IsQuoted()) arg.value = s;
    else if (s == "true" || s == "false") arg.value = s == "true";
    else if (ParseInt(s, iv)) arg.value = iv;
    else if (ParseFloat(s, f)) arg.value = f;
    else arg.value = s;
    return arg;
}

Color ReadColor(const Yaml& n) {
    if (n.IsScalar()) {
        const std::string& s = n.Scalar();
        if (!s.empty() && s[0] == '#' && (s.size() == 7 || s.size() == 9)) {
            Color c;
            if (!ParseHexColor(std::string_view(s).substr(1), c)) throw FieldError("bad colour '" + s + "'");
            return c;
        }
        throw FieldError("expected a colour as #rrggbb[aa] or [r, g, b, a], got '" + s + "'");
    }
    // List numbers are taken as they are, without the division by 255 that hex digits get, so full
    // red is [1, 0, 0].
    if (n.IsSequence() && (n.size() == 3 || n.size() == 4))
        return {ReadFloat(n[0]), ReadFloat(n[1]), ReadFloat(n[2]), n.size() == 4 ? ReadFloat(n[3]) : 1.0f};
    throw FieldError("expected a colour as #rrggbb[aa] or [r, g, b, a], got " + Describe(n));
}

int ReadEnum(const Yaml& n, std::type_index type) {
    const std::string& s = Scalar(n, "an enumeration member");
    int v = 0;
    // A number is accepted as it stands, without a check against the registered names, and works
    // even for an enum that has none. Names must match in case.
    if (ParseInt(s, v)) return v;
    if (auto* names = EnumNames(type))
        for (auto& [name, value] : *names)
            if (name == s) return value;
    throw FieldError("'" + s + "' is not a member of this enumeration");
}

// "." is the own object, "./a/b" a path below it; anything else is a path
// from the roots of the file.
static std::function<GameObject*()> PathResolver(const std::string& path, FieldReader& r) {
    // The own object is fetched now and kept by the returned function, which runs later. The last
    // form holds r by reference, so the reader must outlive the deferred calls.
    GameObject* self = r.Self();
    if (path == ".") return [self] { return self; };
    if (path.rfind("./", 0) == 0) {
        std::string rest = path.substr(2);
        return [self, rest] { return self->FindChild(rest); };
    }
    return [&r, path] { return r.Resolve(path); };
}

void ReadObjectRef(Handle<GameObject>& slot, const Yaml& n, FieldReader& r) {
    std::string path = ReadString(n);
    if (path.empty()) {
        slot.reset();
        return;
    }
    auto resolve = PathResolver(path, r);
    Handle<GameObject>* at = &slot;
    // A missing object throws when the deferred call runs, not while this field is being read.
    r.Defer([at, resolve, path] {
        GameObject* go = resolve();
        if (!go) throw FieldError("no object at path '" + path + "'");
        *at = go;
    });
}

// assign hides the field's component type from this code: it stores the component found on the
// given object and returns false if there is none. Given nullptr, it clears the field.
void ReadComponentRef(const Yaml& n, FieldReader& r, std::function<bool(GameObject*)> assign, const char* typeName) {
    std::string path = ReadString(n);
    if (path.empty()) {
        assign(nullptr);
        return;
    }
    auto resolve = PathResolver(path, r);
    r.Defer([resolve, path, assign] {
        GameObject* go = resolve();
        if (!go) throw FieldError("no object at path '" + path + "'");
        if (!assign(go)) throw FieldError("object '" + path + "' has no component of the field's type");
    });
}

void ReadEventList(EventList& list, const Yaml& n, FieldReader& r) {
    list.calls.clear();
    if (n.IsNull()) return;
    if (!n.IsSequence()) throw FieldError("expected a list of calls, got " + Describe(n));
    // Sized once before the loop, because ReadObjectRef keeps the address of each call's target;
    // growing the vector later would move them.
    list.calls.resize(n.size());
    for (size_t i = 0; i < n.size(); ++i) {
        const Yaml& c = n[i];
        if (!c.IsMap()) throw FieldError("an event call must be a map with target and method");
        EventCall& call = list.calls[i];
        for (auto it : c) {
            std::string k = it.first.Scalar();
            if (k == "target") ReadObjectRef(call.target, it.second, r);
            else if (k == "find") call.find = ReadString(it.second);
            else if (k == "component") call.component = ReadString(it.second);
            else if (k == "method") call.method = ReadString(it.second);
            else if (k == "arg") {
                const Yaml& a = it.second;
                if (a.IsMap() && a["object"]) {
                    // The variant must hold a handle before its address is taken, and must go on
                    // holding it until the deferred lookup writes there.
                    call.arg.value = Handle<GameObject>();
                    ReadObjectRef(std::get<Handle<GameObject>>(call.arg.value), a["object"], r);
                } else if (a.IsScalar()) {
                    call.arg = ReadScalarArg(a);
                } else {
                    throw FieldError("an event argument must be a value or {object: path}");
                }
            } else {
                throw FieldError("unexpected key '" + k + "' in an event call");
            }
        }
        // Checked after the key loop because keys may come in any order.
        if (call.method.empty()) throw FieldError("an event call needs a method");
        if (!call.component.empty() && !Registry::Find(call.component))
            throw FieldError("unknown component type '" + call.component + "' in an event call");
    }
}

GameObject* RemapObject(GameObject* go, const ObjectMap& m) {
    if (!go) return nullptr;
    auto it = m.find(go);
    // An object outside the copied set maps to itself, so a copy goes on pointing at the same
    // outside object.
    return it == m.end() ? go : it->second;
}

Component* RemapComponent(Component* c, const ObjectMap& m) {
    // c must not be null; FieldIO's Remap tests the handle before calling.
    GameObject* src = c->gameObject();
    auto it = m.find(src);
    if (it == m.end()) return c;
    // The copy holds the same components in the same order; match the
    // k-th component of this type.
    int k = 0;
    for (auto& x : src->components()) {
        if (x.get() == c) break;
        if (x->type() == c->type()) ++k;
    }
    for (auto& x : it->second->components())
        if (x->type() == c->type() && k-- == 0) return x.get();
    return nullptr;
}

}  // namespace detail
}  // namespace eng
