#pragma once
// Component types register their authored fields and callable methods under
// their exact names, so scene files can set them, instantiate can copy them
// and authored events and animation events can call them.
//
//   struct Door : Component {
//       int _doorNum = 1;
//       Handle<GameObject> _arrow;
//       void Open();
//       template <class B> static void Describe(B& b) {
//           b.field("_doorNum", &Door::_doorNum).field("_arrow", &Door::_arrow);
//           b.method("Open", &Door::Open);
//       }
//   };
//   ENG_COMPONENT(Door)
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/objects/field_io.h"
#include "engine/objects/game_object.h"

namespace eng {

struct FieldInfo {
    std::string name;
    std::string type;  // for tools and error messages
    std::function<void(Component&, const Yaml&, FieldReader&)> read;
    std::function<void(Component& dst, const Component& src)> copy;
    std::function<void(Component&, const ObjectMap&)> remap;  // empty: holds no references
};

struct MethodInfo {
    std::string name;
    std::function<void(Component&, const MethodArg&)> call;
};

struct RoutineInfo {
    std::string name;
    std::function<Routine(Component&)> make;
};

struct TypeInfo {
    std::string name;
    std::type_index index = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;  // registration order
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;

    const FieldInfo* FindField(std::string_view n) const;
    const MethodInfo* FindMethod(std::string_view n) const;
    const RoutineInfo* FindRoutine(std::string_view n) const;
};

template <class T> class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B, class M> TypeBuilder& field(const char* name, M B::*member) {
        static_assert(std::is_base_of_v<B, T>);
        FieldInfo f;
        f.name = name;
        f.type = FieldIO<M>::Name();
        f.read = [member](Component& c, const Yaml& n, FieldReader& r) {
            FieldIO<M>::Read(static_cast<T&>(c).*member, n, r);
        };
        f.copy = [member](Component& d, const Component& s) {
            static_cast<T&>(d).*member = static_cast<const T&>(s).*member;
        };
        if constexpr (FieldIO<M>::kHasRefs)
            f.remap = [member](Component& c, const ObjectMap& m) { FieldIO<M>::Remap(static_cast<T&>(c).*member, m); };
        Replace(info_.fields, std::move(f));
        return *this;
    }

    template <class B, class... A> TypeBuilder& method(const char* name, void (B::*fn)(A...)) {
        static_assert(std::is_base_of_v<B, T>);
        static_assert(sizeof...(A) <= 1, "authored methods take at most one argument");
        MethodInfo m;
        m.name = name;
        m.call = [fn](Component& c, const MethodArg& arg) {
            T& t = static_cast<T&>(c);
            if constexpr (sizeof...(A) == 0) {
                (t.*fn)();
            } else {
                (t.*fn)(arg.As<std::decay_t<A>...>());
            }
        };
        Replace(info_.methods, std::move(m));
        return *this;
    }

    template <class B> TypeBuilder& routine(const char* name, Routine (B::*fn)()) {
        static_assert(std::is_base_of_v<B, T>);
        Replace(info_.routines, RoutineInfo{name, [fn](Component& c) { return (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

private:
    // A derived type may re-register a base's name; the last one wins.
    template <class E> static void Replace(std::vector<E>& list, E e) {
        for (auto& x : list)
            if (x.name == e.name) {
                x = std::move(e);
                return;
            }
        list.push_back(std::move(e));
    }
    TypeInfo& info_;
};

class Registry {
public:
    template <class T> static bool Add(const char* name) {
        static_assert(std::is_base_of_v<Component, T>);
        AddType(
            name, typeid(T), [] { return std::unique_ptr<Component>(new T()); },
            [](TypeInfo& info) {
                if constexpr (requires(TypeBuilder<T> & b) { T::Describe(b); }) {
                    TypeBuilder<T> b(info);
                    T::Describe(b);
                }
            });
        return true;
    }
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(std::type_index index);
    static std::vector<const TypeInfo*> All();

private:
    static void AddType(const char* name, std::type_index index, std::function<std::unique_ptr<Component>()> create,
                        std::function<void(TypeInfo&)> describe);
};

}  // namespace eng

#define ENG_COMPONENT_CAT2(a, b) a##b
#define ENG_COMPONENT_CAT(a, b) ENG_COMPONENT_CAT2(a, b)
// Registers a component type under its class name (use at namespace scope
// in the type's .cpp file).
#define ENG_COMPONENT(T) \
    static const bool ENG_COMPONENT_CAT(eng_registered_, __COUNTER__) = ::eng::Registry::Add<T>(#T);
