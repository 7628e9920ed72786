#pragma once
// Small static helpers shared by components.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/objects/game_object.h"
#include "engine/objects/math.h"
#include "engine/objects/transform.h"

class NgClassExtend {
public:
    template <class T> static T* GetOrAddComponent(eng::GameObject* go) {
        if (!go) return nullptr;
        if (T* c = go->GetComponent<T>()) return c;
        return go->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(eng::Transform& t) { return GetOrAddComponent<T>(t.gameObject()); }

    template <class E>
        requires std::is_enum_v<E>
    static int ToInt(E value) { return static_cast<int>(value); }
    // Decimal text, surrounding white space allowed; 0 when it does not parse.
    static int ToInt(std::string_view text);
    static float ToFloat(std::string_view text);
    // Strict forms for callers that must tell "0" from garbage.
    static bool TryParseInt(std::string_view text, int* out);
    static bool TryParseFloat(std::string_view text, float* out);
    // Shortest text that reads back as the same float.
    static std::string FloatToText(float value);

    // A direct (or "/" path) lookup first; a plain name not found directly is
    // searched for depth first among the children.
    static eng::Transform* FindInAllChild(eng::Transform& t, std::string_view childName);
    static eng::Color SetAlpha(eng::Color c, float alpha) {
        c.a = alpha;
        return c;
    }
    // Moves to the last sibling place (drawn on top) and returns the new index.
    static int CatchAsLastSibling(eng::Transform& t);
};
