// Animation frames and colour tracks on world sprites.
#include "engine/anim/anim_bindings.h"
#include "engine/render/renderer.h"

namespace eng {

namespace {
// Initialising this constant at static start-up is what registers the bindings; its value carries
// no information.
const bool kBindings = [] {
    AnimBindings::AddSprite([](GameObject& go, const std::string& path) {
        auto* r = go.GetComponent<SpriteRenderer>();
        // The sprite is loaded after the renderer check, so an object without one costs no load
        // and reports false, which the animator turns into a warning.
        if (r) r->sprite = Resources::Load<Sprite>(path);
        return r != nullptr;
    });
    AnimBindings::AddColor({[](GameObject& go, Color& out) {
                                auto* r = go.GetComponent<SpriteRenderer>();
                                if (r) out = r->color;
                                return r != nullptr;
                            },
                            [](GameObject& go, Color c) { go.GetComponent<SpriteRenderer>()->color = c; }});
    return true;
}();
}  // namespace

}  // namespace eng
