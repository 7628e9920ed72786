/*
 * Converts between text and numbers and offers two helpers for the object tree. Both parsers trim
 * the text, drop one leading plus and then demand that from_chars use up everything left; ToInt
 * and ToFloat wrap them and turn failure into 0.
 */
#include "game/core/ng_class_extend.h"

#include <charconv>
#include <cmath>

namespace {

std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

// from_chars takes no leading '+', which players' hand-edited saves may have.
std::string_view DropPlus(std::string_view s) {
    // "+5" becomes "5", while "+-5" and "++5" keep their plus so that from_chars rejects them.
    if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
    return s;
}

}  // namespace

bool NgClassExtend::TryParseInt(std::string_view text, int* out) {
    std::string_view s = DropPlus(Trim(text));
    if (s.empty()) return false;
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // " +12 " gives 12, but "12a" and "12.5" fail because characters are left over, and a number
    // too big for int fails through ec. On failure *out is left untouched.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    *out = v;
    return true;
}

bool NgClassExtend::TryParseFloat(std::string_view text, float* out) {
    std::string_view s = DropPlus(Trim(text));
    if (s.empty()) return false;
    float v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    *out = v;
    return true;
}

int NgClassExtend::ToInt(std::string_view text) {
    int v = 0;
    return TryParseInt(text, &v) ? v : 0;
}

float NgClassExtend::ToFloat(std::string_view text) {
    float v = 0;
    return TryParseFloat(text, &v) ? v : 0.0f;
}

std::string NgClassExtend::FloatToText(float value) {
    char buf[32];
    // Without a precision, to_chars writes the shortest text that reads back as the same float:
    // 0.1f gives "0.1".
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

eng::Transform* NgClassExtend::FindInAllChild(eng::Transform& t, std::string_view childName) {
    eng::GameObject* go = t.gameObject();
    if (!go) return nullptr;
    eng::GameObject* direct = go->FindChild(childName);
    // A name with a slash is looked up from the starting object alone, never from its descendants.
    if (direct || childName.find('/') != std::string_view::npos) return direct ? &direct->transform() : nullptr;
    // Depth first in child order: a match anywhere under the first child wins over one under the
    // second.
    for (auto& child : go->children())
        if (eng::Transform* hit = FindInAllChild(child->transform(), childName)) return hit;
    return nullptr;
}

int NgClassExtend::CatchAsLastSibling(eng::Transform& t) {
    eng::GameObject* go = t.gameObject();
    if (!go) return -1;
    go->SetAsLastSibling();
    // Read after the move, so this is the new last position.
    return go->GetSiblingIndex();
}
