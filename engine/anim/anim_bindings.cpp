/*
 * Keeps the registered colour and sprite bindings in two program-wide lists and answers each
 * request by trying them in turn until one accepts the object.
 */
#include "engine/anim/anim_bindings.h"

#include <vector>

namespace eng {

namespace {
struct Store {
    std::vector<ColorBinding> colors;
    std::vector<SpriteBinding> sprites;
};
// Built on first use, so a binding may be registered during static initialisation, whatever order
// the source files run in.
Store& St() {
    static Store s;
    return s;
}
}  // namespace

void AnimBindings::AddColor(ColorBinding b) { St().colors.push_back(std::move(b)); }

bool AnimBindings::GetColor(GameObject& go, Color& out) {
    for (auto& b : St().colors)
        if (b.get(go, out)) return true;
    return false;
}

bool AnimBindings::SetColor(GameObject& go, Color c) {
    // get doubles as the test for whether a binding applies; the colour it reads is dropped.
    Color unused;
    for (auto& b : St().colors)
        if (b.get(go, unused)) {
            b.set(go, c);
            return true;
        }
    return false;
}

void AnimBindings::AddSprite(SpriteBinding b) { St().sprites.push_back(std::move(b)); }

bool AnimBindings::SetSprite(GameObject& go, const std::string& path) {
    for (auto& b : St().sprites)
        if (b(go, path)) return true;
    return false;
}

}  // namespace eng
