/*
 * Keeps a list of screen passes sorted by order and turns the rectangles they ask for into draw
 * commands for render::Submit. RunPasses calls the passes from lowest order to highest; Rectangle
 * and SpriteQuad only fill in a ScreenQuad, and Quad does the conversion. Callers measure y
 * upwards from the bottom while the device measures it downwards, so Quad and ApplyClip flip y
 * against the output height.
 */
#include "engine/render/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/objects/redraw.h"
#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/render/pass_list.h"
#include "engine/render/texture.h"

namespace eng {

namespace {
struct Pass {
    int id;
    int order;
    std::function<void()> draw;
};
std::vector<Pass>& Passes() {
    static std::vector<Pass> p;
    return p;
}
// Ids count up and are not handed out again after a removal, so RemovePass with an old id matches
// nothing.
int gNextPass = 1;

// A draw's own clip as device pixels; screen rectangles have y up.
void ApplyClip(const std::optional<Rect>& clip, render::DrawCommand& c) {
    if (!clip) return;
    int w, h;
    render::OutputSize(w, h);
    // With an output 720 high, a clip at y 100 and 50 high has its top at 150, which becomes
    // device y 570.
    c.clipped = true;
    c.clip = {static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(h - clip->yMax())),
              static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
}
}  // namespace

int ScreenDraw::AddPass(int order, std::function<void()> draw) {
    auto& list = Passes();
    // upper_bound lands after equal orders: with 0, 5, 5 in the list, a new 5 goes last and a new
    // 3 goes second.
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Pass& p) { return o < p.order; });
    int id = gNextPass++;
    list.insert(at, Pass{id, order, std::move(draw)});
    Redraw::Mark();
    return id;
}

void ScreenDraw::RemovePass(int id) {
    auto& list = Passes();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Pass& p) { return p.id == id; }), list.end());
    Redraw::Mark();
}

void render::RunPasses() {
    // A pass may add or remove passes: run over a copy.
    auto list = Passes();
    // A pass removed during this run is still called from the copy, and one added waits for the
    // next run.
    for (auto& p : list)
        if (p.draw) p.draw();
}

void ScreenDraw::Quad(const ScreenQuad& q) {
    SDL_Renderer* ren = render::Dev().renderer;
    if (!ren || q.color.a <= 0 || q.rect.width == 0 || q.rect.height == 0) return;
    SDL_Texture* tex = q.texture ? static_cast<SDL_Texture*>(q.texture->Native()) : nullptr;
    // Falling through here would paint a solid tinted block where the picture belongs.
    if (q.texture && !tex) return;
    if (q.clip && (q.clip->width <= 0 || q.clip->height <= 0)) return;
    int w, h;
    render::OutputSize(w, h);
    SDL_Color col = render::ToSdl(q.color);
    SDL_FRect dst{q.rect.x, h - q.rect.yMax(), q.rect.width, q.rect.height};
    render::DrawCommand c;
    if (tex) {
        float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
        Rect s = q.source.width > 0 && q.source.height > 0 ? q.source : Rect(0, 0, tw, th);
        SDL_Rect src{static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.width),
                     static_cast<int>(s.height)};
        // Measured from the top left of dst: a pivot.y of 0.25 on a height of 40 is 30 pixels
        // down.
        SDL_FPoint pivot{q.pivot.x * q.rect.width, (1 - q.pivot.y) * q.rect.height};
        int flip = (q.flipX ? SDL_FLIP_HORIZONTAL : 0) | (q.flipY ? SDL_FLIP_VERTICAL : 0);
        // Clockwise on the y-down device; ours turn counter-clockwise.
        c = render::CopyCommand(tex, q.texture->revision(), q.texture->opaque(), col, src, dst, -q.rotation, pivot,
                                static_cast<SDL_RendererFlip>(flip));
    } else if (q.rotation == 0) {
        c.kind = render::DrawCommand::Kind::Fill;
        c.color = col;
        c.dest = dst;
    } else {
        // A turned plain rectangle: two untextured triangles about the pivot.
        c.kind = render::DrawCommand::Kind::Triangles;
        // The corners are turned while y still points up, so the angle keeps its sign here; only
        // the final h - y flips them.
        float px = q.rect.x + q.pivot.x * q.rect.width, py = q.rect.y + q.pivot.y * q.rect.height;
        float x0 = q.rect.x - px, x1 = q.rect.xMax() - px, y0 = q.rect.y - py, y1 = q.rect.yMax() - py;
        float rad = q.rotation * kDeg2Rad, co = std::cos(rad), sn = std::sin(rad);
        const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
        for (int i = 0; i < 4; ++i) {
            float x = px + lx[i] * co - ly[i] * sn, y = py + lx[i] * sn + ly[i] * co;
            c.corners[i] = SDL_Vertex{{x, h - y}, col, {0, 0}};
        }
    }
    ApplyClip(q.clip, c);
    render::Submit(c);
}

void ScreenDraw::Rectangle(const Rect& rect, Color color, std::optional<Rect> clip) {
    ScreenQuad q;
    q.rect = rect;
    q.color = color;
    q.clip = clip;
    Quad(q);
}

void ScreenDraw::SpriteQuad(const Sprite& sprite, const Rect& rect, Color tint, std::optional<Rect> clip) {
    ScreenQuad q;
    q.texture = sprite.texture.get();
    q.source = sprite.rect;
    q.rect = rect;
    q.color = tint;
    q.clip = clip;
    // Quad takes a null texture for a plain rectangle, so a sprite without one must stop here.
    if (q.texture) Quad(q);
}

}  // namespace eng
