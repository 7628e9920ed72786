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

namespace {
const bool kDrawModes =
    RegisterEnum<SpriteDrawMode>({{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}});
}  // namespace

// ---- sorting layers -----------------------------------------------------

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::string loadedFrom;  // the assets folder the list was read from
    // While set, a change of assets folder does not replace the list; Reload clears it.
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
    // Added at the front, so it is the backmost layer with index 0; a list that already names it
    // keeps its own order.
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

// Refers to the live list, whose contents change with the next Set or Reload.
const std::vector<std::string>& SortingLayers::Names() {
    EnsureLoaded();
    return L().names;
}

int SortingLayers::IndexOf(const std::string& name) {
    // Two passes, so an exact match later in the list beats an earlier one that differs in case:
    // with "ui", "UI", the name "UI" gives 1.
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
    // Recorded before reading, so a missing or broken file is not tried again on every lookup.
    // Names gathered before an exception are still stored.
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
    // Must come before the version is compared, since loading may raise it.
    EnsureLoaded();
    if (!resolved_ || resolvedName_ != sortingLayerName || resolvedVersion_ != s.version) {
        int i = SortingLayers::IndexOf(sortingLayerName);
        if (i < 0) {
            if (s.warned.insert(sortingLayerName).second)
                Log::Warning("SortingLayers: unknown sorting layer '" + sortingLayerName.value() + "' on " +
                             (gameObject() ? gameObject()->Path() : std::string("?")) + "; drawing it on Default");
            // Cannot fail, because Store keeps "Default" in every list.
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
    // The layer fills the upper 32 bits. Adding lets a negative order count down from its layer:
    // layer 2 with order -1 gives 8589934591, still above layer 1 with the largest order,
    // 6442450943.
    return (static_cast<long long>(sortingLayerIndex()) << 32) + static_cast<long long>(sortingOrder);
}

namespace render {

// Scales, turns, then moves each corner. The corners go round the rectangle from (x0, y0), and a
// negative scale reverses their direction.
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

// The upright box around the corners, ignoring z; for a turned picture it is larger than the
// picture.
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
    // Swapping before negating keeps the order: -1..3 becomes -3..1.
    std::swap(a, b);
    a = -a, b = -b;
}

// The drawn rectangle around the pivot, in local units.
void SpriteBox(const SpriteRenderer& r, const Sprite& sp, float& x0, float& y0, float& x1, float& y1) {
    Vec2 size = r.drawnSize();
    x0 = -sp.pivot.x * size.x, x1 = x0 + size.x;
    y0 = -sp.pivot.y * size.y, y1 = y0 + size.y;
}

// That rectangle placed in the world; flips mirror it about the pivot.
bool SpriteCorners(const SpriteRenderer& r, Vec3 out[4]) {
    const Sprite* sp = r.sprite.get();
    if (!sp || !r.gameObject()) return false;
    float x0, y0, x1, y1;
    SpriteBox(r, *sp, x0, y0, x1, y1);
    if (r.flipX) Mirror(x0, x1);
    if (r.flipY) Mirror(y0, y1);
    render::PlaceCorners(r.gameObject()->transform(), x0, y0, x1, y1, out);
    return true;
}
}  // namespace

Rect SpriteRenderer::bounds() const {
    Vec3 c[4];
    if (!SpriteCorners(*this, c)) {
        // With nothing to draw, the bounds shrink to the object's position, or to zero without an
        // object.
        Vec3 p = gameObject() ? gameObject()->transform().position() : Vec3{};
        return {p.x, p.y, 0, 0};
    }
    return render::BoundsOf(c);
}

Vec2 SpriteRenderer::drawnSize() const {
    const Sprite* sp = sprite.get();
    if (!sp) return {};
    if (drawMode == SpriteDrawMode::Sliced && size->x > 0 && size->y > 0) return size;
    return sp->size();
}

void SpriteRenderer::Draw(DrawContext& ctx) {
    const Sprite* sp = sprite.get();
    if (!sp || !sp->texture || color->a <= 0 || !gameObject()) return;
    float x0, y0, x1, y1;
    SpriteBox(*this, *sp, x0, y0, x1, y1);
    const Transform& t = gameObject()->transform();
    if (drawMode != SpriteDrawMode::Sliced || border <= 0) {
        ctx.Image(*sp->texture, sp->rect, t, x0, y0, x1, y1, flipX, flipY, color);
        return;
    }
    // Nine pieces: the border in whole texture pixels, at most half of
    // the picture and of the box, so that the pieces meet exactly.
    const Rect& src = sp->rect;
    float edge = std::round(border * sp->pixelsPerUnit / 100);
    edge = std::min({edge, std::floor(src.width / 2), std::floor(src.height / 2)});
    float world = std::min({edge / sp->pixelsPerUnit, (x1 - x0) / 2, (y1 - y0) / 2});
    const float wx[4] = {x0, x0 + world, x1 - world, x1};
    const float wy[4] = {y0, y0 + world, y1 - world, y1};  // up
    // Unturned, the pieces are placed on whole output pixels: the device
    // truncates each rectangle, and float edges would leave seams between them.
    const Vec3 s = t.lossyScale();
    const bool snap = t.rotation().EulerAngles().z == 0 && s.x != 0 && s.y != 0;
    const Vec2 o = ctx.ToDevice(t.position());
    const bool mirrorX = flipX != (s.x < 0), mirrorY = flipY != (s.y < 0);
    const float kx = ctx.ppu * std::abs(s.x), ky = ctx.ppu * std::abs(s.y);
    // A local span a..b whose rectangle starts and ends on the whole pixels
    // nearest to where a0..b0 would fall (a quarter pixel in, for the truncation).
    auto onPixels = [](float origin, float k, int sign, bool firstIsA, float a0, float b0, float& a, float& b) {
        float d0 = std::round(origin + sign * (firstIsA ? a0 : b0) * k);
        float d1 = std::round(origin + sign * (firstIsA ? b0 : a0) * k);
        float len = (std::abs(d1 - d0) + 0.25f) / k;
        float first = (std::min(d0, d1) + 0.25f - origin) / (sign * k);
        if (firstIsA) a = first, b = first + len;
        else b = first, a = first - len;
    };
    const float tx[4] = {src.x, src.x + edge, src.x + src.width - edge, src.x + src.width};
    const float ty[4] = {src.y + src.height, src.y + src.height - edge, src.y + edge, src.y};  // down from the top
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            if (wx[col + 1] <= wx[col] || wy[row + 1] <= wy[row]) continue;
            Rect piece(tx[col], ty[row + 1], tx[col + 1] - tx[col], ty[row] - ty[row + 1]);
            float a = wx[col], b = wx[col + 1], c = wy[row], d = wy[row + 1];
            if (snap) {
                // Output x grows with local x unless mirrored; output y falls with it.
                onPixels(o.x, kx, mirrorX ? -1 : 1, !mirrorX, wx[col], wx[col + 1], a, b);
                onPixels(o.y, ky, mirrorY ? 1 : -1, mirrorY, wy[row], wy[row + 1], c, d);
            }
            ctx.Image(*sp->texture, piece, t, a, c, b, d, flipX, flipY, color);
        }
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
