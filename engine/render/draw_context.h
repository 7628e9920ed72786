#pragma once
// How world renderers draw: textured rectangles placed by a transform.
// Private to the render and text modules.
#include <vector>

#include "engine/render/device.h"
#include "engine/render/renderer.h"

namespace eng {

struct Renderer::DrawContext {
    int width = 0, height = 0;  // output pixels
    Vec3 camera;                // camera position
    float ppu = 100;            // output pixels per world unit

    // World point to output pixels (y down, as the device wants).
    Vec2 ToDevice(Vec3 w) const {
        return {(w.x - camera.x) * ppu + width * 0.5f, height * 0.5f - (w.y - camera.y) * ppu};
    }

    // Draws `source` (texture pixels, y from the top) of a texture over the
    // local box x0..x1, y0..y1 (units, around the transform's origin),
    // placed by the transform's position, rotation about z and scale.
    // Flips and negative scales mirror the box about the origin.
    void Image(const Texture& texture, const Rect& source, const Transform& t, float x0, float y0, float x1, float y1,
               bool flipX, bool flipY, Color tint);
};

namespace render {
// The corners of a local rectangle placed by a transform (position,
// rotation and the lossy scale), in the order of DrawContext::Quad.
void PlaceCorners(const Transform& t, float x0, float y0, float x1, float y1, Vec3 out[4]);
Rect BoundsOf(const Vec3 corners[4]);
}  // namespace render

}  // namespace eng
