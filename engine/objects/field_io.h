#pragma once
// How authored field values are read from scene files, and how references
// among them are remapped when objects are copied.
#include "engine/objects/yaml.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/objects/game_object.h"
#include "engine/objects/math.h"
#include "engine/objects/redraw.h"

namespace eng {

class GameObject;
class Component;
class Asset;

// A bad value in a scene file; the loader adds file, object path and field.
struct FieldError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Source object -> its copy, for Instantiate.
using ObjectMap = std::unordered_map<const GameObject*, GameObject*>;

// What a field reader needs from the file being built.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    // The object whose component is being read.
    virtual GameObject* Self() = 0;
    // Object at a path within the file being built ("." is the own object).
    virtual GameObject* Resolve(const std::string& path) = 0;
    // Runs `fn` once every object of the file exists.
    virtual void Defer(std::function<void()> fn) = 0;
};

// Argument of an authored event or animation event.
struct MethodArg {
    // Vec3 only comes from code (a position handed to another component);
    // scene files never author one.
    std::variant<std::monostate, bool, int, float, std::string, Handle<GameObject>, Vec3> value;

    template <class A> A As() const;
};

// One authored call: "call method M on the component of object O".
struct EventCall {
    Handle<GameObject> target;
    // Instead of a target in the same file: an object looked up by name or
    // path when the event fires (a persistent manager of another scene).
    std::string find;
    std::string component;  // type name; empty: the first component with the method
    std::string method;
    MethodArg arg;
};

// An authored event list plus listeners added by code.
class EventList {
public:
    std::vector<EventCall> calls;
    void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // The authored calls, then the code listeners.
    void Invoke() const;
    // Only the code listeners (for owners that run the authored calls their own way).
    void InvokeListeners() const;
    bool empty() const { return calls.empty() && listeners_.empty(); }

private:
    std::vector<std::function<void()>> listeners_;
};

// Asset loading for asset-reference fields (defined with the resources).
std::shared_ptr<Asset> LoadAssetForField(const std::string& path, std::type_index type);
// Enum member names, registered once per enum type.
void RegisterEnumNames(std::type_index type, std::vector<std::pair<std::string, int>> names);
const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type);

template <class E> bool RegisterEnum(std::vector<std::pair<std::string, E>> names) {
    std::vector<std::pair<std::string, int>> out;
    for (auto& [n, v] : names) out.emplace_back(n, static_cast<int>(v));
    RegisterEnumNames(typeid(E), std::move(out));
    return true;
}

namespace detail {
std::string Describe(const Yaml& n);
int ReadInt(const Yaml& n);
float ReadFloat(const Yaml& n);
bool ReadBool(const Yaml& n);
std::string ReadString(const Yaml& n);
Vec3 ReadVec(const Yaml& n, int minCount, int maxCount);
Color ReadColor(const Yaml& n);
// "rrggbb" or "rrggbbaa" (no '#'); false when it is neither.
bool ParseHexColor(std::string_view hex, Color& out);
// A plain value as an authored call argument: quoted text stays text,
// true/false, whole numbers, other numbers, else the text itself.
MethodArg ReadScalarArg(const Yaml& n);
int ReadEnum(const Yaml& n, std::type_index type);
void ReadObjectRef(Handle<GameObject>& slot, const Yaml& n, FieldReader& r);
void ReadComponentRef(const Yaml& n, FieldReader& r, std::function<bool(GameObject*)> assign, const char* typeName);
void ReadEventList(EventList& list, const Yaml& n, FieldReader& r);
GameObject* RemapObject(GameObject* go, const ObjectMap& m);
Component* RemapComponent(Component* c, const ObjectMap& m);
}  // namespace detail

template <class V, class = void> struct FieldIO;  // an unsupported field type fails to compile here

#define ENG_SIMPLE_FIELD(Type, NameText, Expr)                               \
    template <> struct FieldIO<Type> {                                       \
        static constexpr bool kHasRefs = false;                              \
        static std::string Name() { return NameText; }                       \
        static void Read(Type& v, const Yaml& n, FieldReader&) { v = Expr; } \
        static void Remap(Type&, const ObjectMap&) {}                        \
    };
ENG_SIMPLE_FIELD(bool, "bool", detail::ReadBool(n))
ENG_SIMPLE_FIELD(int, "int", detail::ReadInt(n))
ENG_SIMPLE_FIELD(float, "float", detail::ReadFloat(n))
ENG_SIMPLE_FIELD(double, "double", detail::ReadFloat(n))
ENG_SIMPLE_FIELD(std::string, "string", detail::ReadString(n))
ENG_SIMPLE_FIELD(Vec2, "vector2", detail::ReadVec(n, 2, 2).xy())
ENG_SIMPLE_FIELD(Vec3, "vector3", detail::ReadVec(n, 2, 3))
ENG_SIMPLE_FIELD(Color, "colour", detail::ReadColor(n))
ENG_SIMPLE_FIELD(Quat, "rotation", Quat::Euler(detail::ReadVec(n, 1, 3)))
#undef ENG_SIMPLE_FIELD

template <class E> struct FieldIO<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr bool kHasRefs = false;
    static std::string Name() { return "enum"; }
    static void Read(E& v, const Yaml& n, FieldReader&) { v = static_cast<E>(detail::ReadEnum(n, typeid(E))); }
    static void Remap(E&, const ObjectMap&) {}
};

template <class V> struct FieldIO<std::vector<V>> {
    static constexpr bool kHasRefs = FieldIO<V>::kHasRefs;
    static std::string Name() { return "array of " + FieldIO<V>::Name(); }
    static void Read(std::vector<V>& v, const Yaml& n, FieldReader& r) {
        if (n.IsNull()) {
            v.clear();
            return;
        }
        if (!n.IsSequence()) throw FieldError("expected a list, got " + detail::Describe(n));
        // Sized first, so deferred reference slots stay put.
        v.assign(n.size(), V{});
        for (size_t i = 0; i < n.size(); ++i) FieldIO<V>::Read(v[i], n[i], r);
    }
    static void Remap(std::vector<V>& v, const ObjectMap& m) {
        for (auto& e : v) FieldIO<V>::Remap(e, m);
    }
};

template <> struct FieldIO<Handle<GameObject>> {
    static constexpr bool kHasRefs = true;
    static std::string Name() { return "object"; }
    static void Read(Handle<GameObject>& v, const Yaml& n, FieldReader& r) { detail::ReadObjectRef(v, n, r); }
    static void Remap(Handle<GameObject>& v, const ObjectMap& m) { v = detail::RemapObject(v.get(), m); }
};

// A reference to a component: the first component of that type on the
// object at the given path.
template <class T> struct FieldIO<Handle<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr bool kHasRefs = true;
    static std::string Name() { return "component"; }
    static void Read(Handle<T>& v, const Yaml& n, FieldReader& r) {
        Handle<T>* slot = &v;
        detail::ReadComponentRef(
            n, r,
            [slot](GameObject* go) {
                T* c = go ? go->template GetComponent<T>() : nullptr;
                *slot = c;
                return c != nullptr || go == nullptr;
            },
            typeid(T).name());
    }
    static void Remap(Handle<T>& v, const ObjectMap& m) {
        if (auto* c = v.get()) v = static_cast<T*>(detail::RemapComponent(c, m));
    }
};

// A reference to an asset by its path under the assets folder.
template <class A> struct FieldIO<std::shared_ptr<A>, std::enable_if_t<std::is_base_of_v<Asset, A>>> {
    static constexpr bool kHasRefs = false;
    static std::string Name() { return "asset"; }
    static void Read(std::shared_ptr<A>& v, const Yaml& n, FieldReader&) {
        if (n.IsNull()) {
            v.reset();
            return;
        }
        v = std::dynamic_pointer_cast<A>(LoadAssetForField(detail::ReadString(n), typeid(A)));
    }
    static void Remap(std::shared_ptr<A>&, const ObjectMap&) {}
};

// A drawn field reads like its value; loading one is a visible change.
template <class T> struct FieldIO<Visible<T>> {
    static constexpr bool kHasRefs = FieldIO<T>::kHasRefs;
    static std::string Name() { return FieldIO<T>::Name(); }
    static void Read(Visible<T>& v, const Yaml& n, FieldReader& r) {
        FieldIO<T>::Read(v.v_, n, r);
        Redraw::Mark();
    }
    static void Remap(Visible<T>& v, const ObjectMap& m) {
        FieldIO<T>::Remap(v.v_, m);
        Redraw::Mark();
    }
};

template <> struct FieldIO<EventList> {
    static constexpr bool kHasRefs = true;
    static std::string Name() { return "event"; }
    static void Read(EventList& v, const Yaml& n, FieldReader& r) { detail::ReadEventList(v, n, r); }
    static void Remap(EventList& v, const ObjectMap& m) {
        for (auto& c : v.calls) {
            c.target = detail::RemapObject(c.target.get(), m);
            if (auto* h = std::get_if<Handle<GameObject>>(&c.arg.value)) *h = detail::RemapObject(h->get(), m);
        }
    }
};

template <class A> A MethodArg::As() const {
    if constexpr (std::is_same_v<A, GameObject*>) {
        if (auto* h = std::get_if<Handle<GameObject>>(&value)) return h->get();
        return nullptr;
    } else if constexpr (std::is_same_v<A, std::string>) {
        if (auto* s = std::get_if<std::string>(&value)) return *s;
        return {};
    } else if constexpr (std::is_same_v<A, Vec3>) {
        if (auto* v = std::get_if<Vec3>(&value)) return *v;
        return {};
    } else if constexpr (std::is_arithmetic_v<A>) {
        if (auto* b = std::get_if<bool>(&value)) return static_cast<A>(*b);
        if (auto* i = std::get_if<int>(&value)) return static_cast<A>(*i);
        if (auto* f = std::get_if<float>(&value)) return static_cast<A>(*f);
        return A{};
    } else {
        static_assert(sizeof(A) == 0, "unsupported method argument type");
    }
}

}  // namespace eng
