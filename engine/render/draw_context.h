#pragma once
// How world renderers draw: textured quads in screen pixels, batched while
// the texture stays the same. Private to the render and text modules.
#include <vector>

#include "engine/render/device.h"
#include "engine/render/renderer.h"

namespace eng {

struct Renderer::DrawContext {
    int width = 0, height = 0;  // output pixels
    Vec3 camera;                // camera position
    float ppu = 100;            // output pixels per world unit
    Rect view;                  // world rectangle in view

    // World point to output pixels (y down, as the device wants).
    Vec2 ToDevice(Vec3 w) const { return {(w.x - camera.x) * ppu + width * 0.5f, height * 0.5f - (w.y - camera.y) * ppu}; }

    // Corners in world space, in the order bottom left, bottom right, top
    // right, top left; uv is the texture's 0..1 range for those corners
    // (u0, v0 at the top left of the texture).
    void Quad(const Texture* texture, const Vec3 corners[4], float u0, float v0, float u1, float v1, Color tint);
    void Flush();

    SDL_Texture* current = nullptr;
    bool any = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

namespace render {
// The corners of a local rectangle placed by a transform (position,
// rotation and the lossy scale), in the order of DrawContext::Quad.
void PlaceCorners(const Transform& t, float x0, float y0, float x1, float y1, Vec3 out[4]);
Rect BoundsOf(const Vec3 corners[4]);
}  // namespace render

}  // namespace eng
