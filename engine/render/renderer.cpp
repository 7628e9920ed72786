#include "engine/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/objects/redraw.h"
#include "engine/objects/world.h"
#include "engine/objects/yaml.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"

namespace eng {

ENG_COMPONENT(SpriteRenderer)

// ---- sorting layers -----------------------------------------------------

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::string loadedFrom;  // the assets folder the list was read from
    bool overridden = false;
    uint64_t version = 1;
    std::set<std::string> warned;  // unknown names already reported for this list
};
LayerState& L() {
    static LayerState s;
    return s;
}

void EnsureLoaded() {
    auto& s = L();
    if (s.overridden || s.loadedFrom == Paths::AssetsPath()) return;
    SortingLayers::Reload();
}

// Takes a new list ("Default" added when missing); renderers re-resolve.
void Store(std::vector<std::string> names) {
    auto& s = L();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    if (names != s.names) Redraw::Mark();  // the same list read again draws the same
    s.names = std::move(names);
    s.warned.clear();
    ++s.version;
}

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return L().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Names();
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    for (size_t i = 0; i < names.size(); ++i)
        if (SameIgnoringCase(names[i], name)) return static_cast<int>(i);
    return -1;
}

void SortingLayers::Set(std::vector<std::string> names) {
    Store(std::move(names));
    L().overridden = true;
}

void SortingLayers::Reload() {
    auto& s = L();
    s.overridden = false;
    s.loadedFrom = Paths::AssetsPath();
    std::vector<std::string> names;
    std::string file = s.loadedFrom + "/settings/sorting_layers.yaml";
    if (std::filesystem::is_regular_file(file)) {
        try {
            Yaml doc = Yaml::ParseFile(file);
            for (Yaml item : doc["layers"]) names.push_back(item.Scalar());
        } catch (const std::exception& e) {
            Log::Error("SortingLayers: " + file + ": " + e.what());
        }
    }
    Store(std::move(names));
}

// ---- renderers ------------------------------------------------------------

int Renderer::sortingLayerIndex() const {
    auto& s = L();
    EnsureLoaded();
    if (!resolved_ || resolvedName_ != sortingLayerName || resolvedVersion_ != s.version) {
        int i = SortingLayers::IndexOf(sortingLayerName);
        if (i < 0) {
            if (s.warned.insert(sortingLayerName).second)
                Log::Warning("SortingLayers: unknown sorting layer '" + sortingLayerName.value() + "' on " +
                             (gameObject() ? gameObject()->Path() : std::string("?")) + "; drawing it on Default");
            i = SortingLayers::IndexOf("Default");
        }
        resolvedName_ = sortingLayerName;
        resolvedIndex_ = i;
        resolvedVersion_ = s.version;
        resolved_ = true;
    }
    return resolvedIndex_;
}

long long Renderer::SortKey() const {
    return (static_cast<long long>(sortingLayerIndex()) << 32) + static_cast<long long>(sortingOrder);
}

namespace render {

void PlaceCorners(const Transform& t, float x0, float y0, float x1, float y1, Vec3 out[4]) {
    Vec3 p = t.position(), s = t.lossyScale();
    Quat q = t.rotation();
    const Vec2 local[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    bool turned = q.x != 0 || q.y != 0 || q.z != 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 v{local[i].x * s.x, local[i].y * s.y, 0};
        out[i] = p + (turned ? q.Rotate(v) : v);
    }
}

Rect BoundsOf(const Vec3 c[4]) {
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x), x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y), y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace render

namespace {
// The span a..b mirrored about zero, still with a <= b.
void Mirror(float& a, float& b) {
    std::swap(a, b);
    a = -a, b = -b;
}

// The sprite's rectangle around the pivot, in local units.
void SpriteBox(const Sprite& sp, float& x0, float& y0, float& x1, float& y1) {
    Vec2 size = sp.size();
    x0 = -sp.pivot.x * size.x, x1 = x0 + size.x;
    y0 = -sp.pivot.y * size.y, y1 = y0 + size.y;
}

// That rectangle placed in the world; flips mirror it about the pivot.
bool SpriteCorners(const SpriteRenderer& r, Vec3 out[4]) {
    const Sprite* sp = r.sprite.get();
    if (!sp || !r.gameObject()) return false;
    float x0, y0, x1, y1;
    SpriteBox(*sp, x0, y0, x1, y1);
    if (r.flipX) Mirror(x0, x1);
    if (r.flipY) Mirror(y0, y1);
    render::PlaceCorners(r.gameObject()->transform(), x0, y0, x1, y1, out);
    return true;
}
}  // namespace

Rect SpriteRenderer::bounds() const {
    Vec3 c[4];
    if (!SpriteCorners(*this, c)) {
        Vec3 p = gameObject() ? gameObject()->transform().position() : Vec3{};
        return {p.x, p.y, 0, 0};
    }
    return render::BoundsOf(c);
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    const Sprite* sp = sprite.get();
    if (!sp || !sp->texture || color->a <= 0 || !gameObject()) return;
    float x0, y0, x1, y1;
    SpriteBox(*sp, x0, y0, x1, y1);
    ctx.Image(*sp->texture, sp->rect, gameObject()->transform(), x0, y0, x1, y1, flipX, flipY, color);
}

// ---- placing images -------------------------------------------------------

void Renderer::DrawContext::Image(const Texture& texture, const Rect& source, const Transform& t, float x0, float y0,
                                  float x1, float y1, bool flipX, bool flipY, Color tint) {
    SDL_Renderer* ren = render::Dev().renderer;
    auto* tex = static_cast<SDL_Texture*>(texture.Native());
    if (!ren || !tex) return;
    Vec3 s = t.lossyScale();
    bool mirrorX = flipX != (s.x < 0), mirrorY = flipY != (s.y < 0);
    x0 *= std::abs(s.x), x1 *= std::abs(s.x), y0 *= std::abs(s.y), y1 *= std::abs(s.y);
    if (mirrorX) Mirror(x0, x1);
    if (mirrorY) Mirror(y0, y1);
    Vec2 o = ToDevice(t.position());
    SDL_FRect dst{o.x + x0 * ppu, o.y - y1 * ppu, (x1 - x0) * ppu, (y1 - y0) * ppu};
    if (dst.w <= 0 || dst.h <= 0) return;
    // A picture rasterised for this zoom comes out a hair off its own size
    // in floats (2591.9998 for 2592), which the device truncates to a pixel
    // less and then stretches: slower, and drawn differently when clipped.
    auto snap = [](float& v, float size) {
        if (std::abs(v - size) < 0.01f) v = size;
    };
    snap(dst.w, source.width);
    snap(dst.h, source.height);
    float angle = t.rotation().EulerAngles().z;
    if (angle > 180) angle -= 360;
    // Out of view? With a turn, any corner lies within the box's reach of the origin.
    float reach = angle == 0 ? 0 : std::max(std::hypot(x0, y0), std::hypot(x1, y1)) * ppu * 1.5f;
    float left = angle == 0 ? dst.x : o.x - reach, right = angle == 0 ? dst.x + dst.w : o.x + reach;
    float top = angle == 0 ? dst.y : o.y - reach, bottom = angle == 0 ? dst.y + dst.h : o.y + reach;
    if (right < 0 || bottom < 0 || left > width || top > height) return;
    SDL_Rect src{static_cast<int>(source.x), static_cast<int>(source.y), static_cast<int>(source.width),
                 static_cast<int>(source.height)};
    SDL_FPoint pivot{o.x - dst.x, o.y - dst.y};
    int flip = (mirrorX ? SDL_FLIP_HORIZONTAL : 0) | (mirrorY ? SDL_FLIP_VERTICAL : 0);
    // The device turns clockwise on a y-down screen; our angles turn
    // counter-clockwise with y up.
    render::Submit(render::CopyCommand(tex, texture.revision(), texture.opaque(), render::ToSdl(tint), src, dst, -angle,
                                       pivot, static_cast<SDL_RendererFlip>(flip)));
}

}  // namespace eng
