#pragma once
// Screen-space drawing, in pixels (origin bottom left, y up), for the
// interface layer and debug overlays. Calls draw at once, so make them from
// inside a pass: passes run after all world renderers, lowest order first
// (interface canvases by their sorting order, the debug GUI on top).
#include <functional>
#include <optional>

#include "engine/render/rect.h"

namespace eng {

class Texture;
class Sprite;

struct ScreenQuad {
    const Texture* texture = nullptr;  // nullptr: a plain rectangle
    Rect source;                       // texture pixels, y from the top; empty: all
    Rect rect;                         // destination
    Color color;                       // tint, alpha included
    float rotation = 0;                // degrees, counter-clockwise about the pivot
    Vec2 pivot{0.5f, 0.5f};            // 0..1 of rect, from its bottom left
    bool flipX = false, flipY = false;
    std::optional<Rect> clip;  // draw only inside this rectangle
};

class ScreenDraw {
public:
    static void Quad(const ScreenQuad& quad);
    static void Rectangle(const Rect& rect, Color color, std::optional<Rect> clip = {});
    static void SpriteQuad(const Sprite& sprite, const Rect& rect, Color tint, std::optional<Rect> clip = {});

    // Returns an id for RemovePass. Passes of equal order run in the order
    // they were added. A pass runs only in frames that draw: one whose
    // picture changes by itself calls render::MarkDirty() (render/present.h).
    static int AddPass(int order, std::function<void()> draw);
    static void RemovePass(int id);

    static constexpr int kDebugGuiOrder = 1 << 30;
};

}  // namespace eng
