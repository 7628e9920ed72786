#include "engine/render/screen_draw.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/device.h"
#include "engine/render/pass_list.h"
#include "engine/render/texture.h"
#include "engine/text/text_layout.h"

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
int gNextPass = 1;

// Sets the device clip for one draw; screen rectangles have y up.
struct ClipScope {
    explicit ClipScope(const std::optional<Rect>& clip) : on(clip.has_value()) {
        if (!on) return;
        int w, h;
        render::OutputSize(w, h);
        SDL_Rect r{static_cast<int>(std::floor(clip->x)), static_cast<int>(std::floor(h - clip->yMax())),
                   static_cast<int>(std::ceil(clip->width)), static_cast<int>(std::ceil(clip->height))};
        SDL_RenderSetClipRect(render::Dev().renderer, &r);
    }
    ~ClipScope() {
        if (on) SDL_RenderSetClipRect(render::Dev().renderer, nullptr);
    }
    bool on;
};
}  // namespace

int ScreenDraw::AddPass(int order, std::function<void()> draw) {
    auto& list = Passes();
    auto at = std::upper_bound(list.begin(), list.end(), order, [](int o, const Pass& p) { return o < p.order; });
    int id = gNextPass++;
    list.insert(at, Pass{id, order, std::move(draw)});
    return id;
}

void ScreenDraw::RemovePass(int id) {
    auto& list = Passes();
    list.erase(std::remove_if(list.begin(), list.end(), [id](const Pass& p) { return p.id == id; }), list.end());
}

void render::RunPasses() {
    // A pass may add or remove passes: run over a copy.
    auto list = Passes();
    for (auto& p : list)
        if (p.draw) p.draw();
}

void ScreenDraw::Quad(const ScreenQuad& q) {
    SDL_Renderer* ren = render::Dev().renderer;
    if (!ren || q.color.a <= 0 || q.rect.width == 0 || q.rect.height == 0) return;
    SDL_Texture* tex = q.texture ? static_cast<SDL_Texture*>(q.texture->Native()) : nullptr;
    if (q.texture && !tex) return;
    if (q.clip && (q.clip->width <= 0 || q.clip->height <= 0)) return;
    ClipScope clip(q.clip);
    int w, h;
    render::OutputSize(w, h);
    // Corners about the pivot, rotated, then to device pixels (y down).
    float px = q.rect.x + q.pivot.x * q.rect.width, py = q.rect.y + q.pivot.y * q.rect.height;
    float x0 = q.rect.x - px, x1 = q.rect.xMax() - px, y0 = q.rect.y - py, y1 = q.rect.yMax() - py;
    float rad = q.rotation * kDeg2Rad, c = std::cos(rad), s = std::sin(rad);
    const float lx[4] = {x0, x1, x1, x0}, ly[4] = {y0, y0, y1, y1};
    float u0 = 0, v0 = 1, u1 = 1, v1 = 0;  // v0 at the bottom edge
    if (tex) {
        float tw = static_cast<float>(q.texture->width()), th = static_cast<float>(q.texture->height());
        Rect src = q.source.width > 0 && q.source.height > 0 ? q.source : Rect(0, 0, tw, th);
        u0 = src.x / tw, u1 = src.xMax() / tw, v1 = src.y / th, v0 = src.yMax() / th;
    }
    if (q.flipX) std::swap(u0, u1);
    if (q.flipY) std::swap(v0, v1);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    SDL_Color col = render::ToSdl(q.color);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) {
        float x = px + lx[i] * c - ly[i] * s, y = py + lx[i] * s + ly[i] * c;
        v[i] = SDL_Vertex{{x, h - y}, col, {us[i], vs[i]}};
    }
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(ren, tex, v, 4, idx, 6);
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
    if (q.texture) Quad(q);
}

void ScreenDraw::Text(const TextLayout& layout, Vec2 topLeft, Color tint, std::optional<Rect> clip) {
    auto tex = layout.Render();
    if (!tex) return;
    ScreenQuad q;
    q.texture = tex.get();
    q.rect = Rect(topLeft.x, topLeft.y - tex->height(), static_cast<float>(tex->width()),
                  static_cast<float>(tex->height()));
    q.color = tint;
    q.clip = clip;
    Quad(q);
}

}  // namespace eng
