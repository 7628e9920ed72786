#include "engine/render/renderer.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>

#include "engine/objects/world.h"
#include "engine/objects/yaml.h"
#include "engine/platform/log.h"
#include "engine/platform/paths.h"
#include "engine/render/camera.h"
#include "engine/render/draw_context.h"

namespace eng {

ENG_COMPONENT(SpriteRenderer)

// ---- sorting layers -----------------------------------------------------

namespace {
struct LayerState {
    std::vector<std::string> names{"Default"};
    std::string loadedFrom;  // the assets folder the list was read from
    bool overridden = false;
    uint64_t version = 1;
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
    auto& s = L();
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    s.names = std::move(names);
    s.overridden = true;
    ++s.version;
}

void SortingLayers::Reload() {
    auto& s = L();
    s.overridden = false;
    s.loadedFrom = Paths::AssetsPath();
    std::vector<std::string> names;
    std::string file = Paths::AssetsPath() + "/settings/sorting_layers.yaml";
    if (std::filesystem::is_regular_file(file)) {
        try {
            Yaml doc = Yaml::ParseFile(file);
            for (Yaml item : doc["layers"]) names.push_back(item.Scalar());
        } catch (const std::exception& e) {
            Log::Error("SortingLayers: " + file + ": " + e.what());
        }
    }
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    s.names = std::move(names);
    ++s.version;
}

// ---- renderers ------------------------------------------------------------

int Renderer::sortingLayerIndex() const {
    auto& s = L();
    EnsureLoaded();
    if (!resolved_ || resolvedName_ != sortingLayerName || resolvedVersion_ != s.version) {
        int i = SortingLayers::IndexOf(sortingLayerName);
        if (i < 0) {
            static std::set<std::string> warned;
            if (warned.insert(sortingLayerName).second)
                Log::Warning("SortingLayers: unknown sorting layer '" + sortingLayerName + "' on " +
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
// The sprite's rectangle around the pivot, in local units; flips mirror
// it about the pivot.
bool SpriteCorners(const SpriteRenderer& r, Vec3 out[4]) {
    const Sprite* sp = r.sprite.get();
    if (!sp || !r.gameObject()) return false;
    Vec2 size = sp->size();
    float x0 = -sp->pivot.x * size.x, x1 = x0 + size.x;
    float y0 = -sp->pivot.y * size.y, y1 = y0 + size.y;
    if (r.flipX) std::swap(x0, x1), x0 = -x0, x1 = -x1;
    if (r.flipY) std::swap(y0, y1), y0 = -y0, y1 = -y1;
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
    if (!sp || !sp->texture || color.a <= 0) return;
    Vec3 c[4];
    if (!SpriteCorners(*this, c)) return;
    Rect b = render::BoundsOf(c);
    if (Rect::Intersect(b, ctx.view).width <= 0) return;  // out of view
    float tw = static_cast<float>(sp->texture->width()), th = static_cast<float>(sp->texture->height());
    if (tw <= 0 || th <= 0) return;
    // The corners of a flipped sprite were mirrored about the pivot; the
    // texture edges swap with them, so the picture mirrors too.
    float u0 = sp->rect.x / tw, u1 = sp->rect.xMax() / tw;
    float v1 = sp->rect.y / th, v0 = sp->rect.yMax() / th;  // v0 for the bottom edge
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    ctx.Quad(sp->texture.get(), c, u0, v0, u1, v1, color);
}

// ---- batching -------------------------------------------------------------

void Renderer::DrawContext::Quad(const Texture* texture, const Vec3 corners[4], float u0, float v0, float u1,
                                 float v1, Color tint) {
    auto* tex = texture ? static_cast<SDL_Texture*>(texture->Native()) : nullptr;
    if (texture && !tex) return;
    if (any && tex != current) Flush();
    current = tex;
    any = true;
    SDL_Color col = render::ToSdl(tint);
    const float us[4] = {u0, u1, u1, u0}, vs[4] = {v0, v0, v1, v1};
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
        Vec2 d = ToDevice(corners[i]);
        vertices.push_back(SDL_Vertex{{d.x, d.y}, col, {us[i], vs[i]}});
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

void Renderer::DrawContext::Flush() {
    if (!vertices.empty() && render::Dev().renderer)
        SDL_RenderGeometry(render::Dev().renderer, current, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
    any = false;
    current = nullptr;
}

}  // namespace eng
