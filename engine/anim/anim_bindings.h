#pragma once
// How animation tracks reach the components they change. The animator knows
// transforms and activity itself; colours and sprite frames belong to other
// modules (sprite renderers, interface images, canvas groups), which
// register a binding here, so this module needs none of their headers.
#include <functional>
#include <string>

#include "engine/objects/math.h"

namespace eng {

class GameObject;

struct ColorBinding {
    // False when the object has nothing this binding colours.
    std::function<bool(GameObject&, Color& out)> get;
    std::function<void(GameObject&, Color)> set;
};

// Shows the sprite at a path (loaded through Resources, which caches and
// logs a missing file); false when the object has no renderer for it.
using SpriteBinding = std::function<bool(GameObject&, const std::string& path)>;

class AnimBindings {
public:
    // Colour bindings are tried in registration order; the first that
    // finds something on the object wins.
    static void AddColor(ColorBinding b);
    static bool GetColor(GameObject& go, Color& out);
    static bool SetColor(GameObject& go, Color c);

    static void AddSprite(SpriteBinding b);
    // False when nothing on the object shows sprites.
    static bool SetSprite(GameObject& go, const std::string& path);
};

}  // namespace eng
