#pragma once
// Things drawn in the world, and their drawing order: sorting layer (in the
// order of assets/settings/sorting_layers.yaml), then order in layer, then
// depth (farther from the camera first), then tree order.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/registry.h"
#include "engine/render/texture.h"

namespace eng {

class SortingLayers {
public:
    // Layer names, back to front; "Default" is always among them.
    static const std::vector<std::string>& Names();
    // Index in Names(); an exact match first, then one ignoring case (so
    // "default" is "Default"). Unknown: -1.
    static int IndexOf(const std::string& name);
    // Re-reads the settings file (after the assets folder changed).
    static void Reload();
    static void Set(std::vector<std::string> names);  // tests and tools
};

// A world drawable with a place in the drawing order.
class Renderer : public Component {
public:
    Visible<std::string> sortingLayerName = std::string("Default");
    Visible<int> sortingOrder = 0;

    // The layer's index; an unknown name logs once and counts as Default.
    int sortingLayerIndex() const;
    // Layer and order in one number: a higher key draws in front.
    long long SortKey() const;
    // World-space bounds of what it draws (zero size when nothing).
    virtual Rect bounds() const = 0;

    struct DrawContext;  // the render module's own
    virtual void Draw(DrawContext& ctx) = 0;

    template <class B> static void Describe(B& b) {
        b.field("sortingLayerName", &Renderer::sortingLayerName).field("sortingOrder", &Renderer::sortingOrder);
    }

private:
    mutable std::string resolvedName_;
    mutable int resolvedIndex_ = 0;
    mutable uint64_t resolvedVersion_ = 0;
    mutable bool resolved_ = false;
};

// Simple draws the sprite at its own size. Sliced draws it at `size`,
// stretching only its middle: the `border` of the picture along each edge
// (its own pixels, 100 a world unit) keeps its size, so rounded corners
// and outlines stay as drawn however tall or wide it is made.
enum class SpriteDrawMode { Simple, Sliced };

class SpriteRenderer : public Renderer {
public:
    Visible<std::shared_ptr<Sprite>> sprite;
    Visible<Color> color;  // tint, alpha included
    Visible<bool> flipX = false;
    Visible<bool> flipY = false;
    Visible<SpriteDrawMode> drawMode = SpriteDrawMode::Simple;
    Visible<Vec2> size;         // Sliced: world units before the object's scale; zero: the sprite's own
    Visible<float> border = 0;  // Sliced: picture pixels kept at each edge

    Rect bounds() const override;
    void Draw(DrawContext& ctx) override;

    template <class B> static void Describe(B& b) {
        Renderer::Describe(b);
        b.field("sprite", &SpriteRenderer::sprite)
            .field("color", &SpriteRenderer::color)
            .field("flipX", &SpriteRenderer::flipX)
            .field("flipY", &SpriteRenderer::flipY)
            .field("drawMode", &SpriteRenderer::drawMode)
            .field("size", &SpriteRenderer::size)
            .field("border", &SpriteRenderer::border);
    }
    // The size drawn, in world units before the object's scale.
    Vec2 drawnSize() const;
};

}  // namespace eng
