#include "engine/render/copy_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/device.h"

namespace eng::render {

namespace {

// Copies not drawn for this many frames drawn are let go; large ones as
// soon as a frame is drawn without them (a veil closed on a still screen
// would hold its megabytes until the next change otherwise).
constexpr uint64_t kKeepFrames = 30;
constexpr size_t kLargeBytes = size_t{1} << 20;
// At most this much pixel memory is kept; a copy past it is drawn as before.
constexpr size_t kMostBytes = size_t{64} << 20;

struct Key {
    SDL_Texture* texture;
    uint64_t revision;
    SDL_Rect source;
    int width, height;  // drawn, in whole pixels as the device takes them
    SDL_RendererFlip flip;
    Uint32 format;
    bool operator==(const Key& o) const {
        return texture == o.texture && revision == o.revision && std::memcmp(&source, &o.source, sizeof source) == 0 &&
               width == o.width && height == o.height && flip == o.flip && format == o.format;
    }
};

struct Kept {
    Key key;
    SDL_Texture* made = nullptr;  // null: seen once, not made yet
    uint64_t lastFrame = 0;
    size_t bytes = 0;
};

struct CacheState {
    bool enabled = true;
    std::vector<Kept> kept;
    uint64_t frame = 1;
    uint64_t generation = 0;
    size_t bytes = 0;
};
CacheState& C() {
    static CacheState c;
    return c;
}

// A new renderer took the old one's textures with it.
void FollowGeneration() {
    auto& c = C();
    if (c.generation == Dev().generation) return;
    c.kept.clear();
    c.bytes = 0;
    c.generation = Dev().generation;
}

void Release(Kept& k) {
    if (!k.made) return;
    SDL_DestroyTexture(k.made);
    C().bytes -= k.bytes;
    k.made = nullptr;
}

// The pixel format of the kept texture whose 1:1 copy blends exactly as
// SDL's own copy does (the device picks its blitter by the two formats;
// found by comparing both ways over thousands of random copies): a
// mirrored copy goes through ARGB8888, except a whole picture mirrored at
// its own size and blended, which SDL mirrors in the picture's format.
Uint32 KeptFormat(const DrawCommand& c, int textureW, int textureH, bool stretched) {
    if (c.flip == SDL_FLIP_NONE) return SDL_PIXELFORMAT_RGBA32;
    bool whole = c.source.x == 0 && c.source.y == 0 && c.source.w == textureW && c.source.h == textureH;
    if (!stretched && whole && c.blend == SDL_BLENDMODE_BLEND) return SDL_PIXELFORMAT_RGBA32;
    return SDL_PIXELFORMAT_ARGB8888;
}

// Makes room for `bytes` by letting go of the least recently drawn copies
// not drawn in this frame; false when there is not enough.
bool MakeRoom(size_t bytes) {
    auto& c = C();
    while (c.bytes + bytes > kMostBytes) {
        Kept* oldest = nullptr;
        for (Kept& k : c.kept)
            if (k.made && k.lastFrame < c.frame && (!oldest || k.lastFrame < oldest->lastFrame)) oldest = &k;
        if (!oldest) return false;
        Release(*oldest);
    }
    return true;
}

// SDL stretches and mirrors the picture into the texture as it would for
// the copy itself, with nothing blended or tinted yet.
SDL_Texture* Make(const DrawCommand& c, const Key& key) {
    SDL_Renderer* ren = Dev().renderer;
    SDL_Texture* made = SDL_CreateTexture(ren, key.format, SDL_TEXTUREACCESS_TARGET, key.width, key.height);
    if (!made) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(ren);
    if (SDL_SetRenderTarget(ren, made) != 0) {
        SDL_DestroyTexture(made);
        return nullptr;
    }
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_SetTextureColorMod(c.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(c.texture, 255);
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
    SDL_RenderCopyEx(ren, c.texture, &c.source, nullptr, 0, nullptr, c.flip);
    SDL_SetRenderTarget(ren, target);
    return made;
}

}  // namespace

void CopyCache::Prepare(DrawCommand& c) {
    auto& s = C();
    const Device& d = Dev();
    if (!s.enabled || !d.software || !d.renderer || c.kind != DrawCommand::Kind::Copy || !c.texture || c.clipped ||
        c.angle != 0)
        return;
    const int w = static_cast<int>(c.dest.w), h = static_cast<int>(c.dest.h);
    const bool stretched = w != c.source.w || h != c.source.h;
    if ((!stretched && c.flip == SDL_FLIP_NONE) || w <= 0 || h <= 0) return;
    // SDL stretches in the same way into the kept texture only when it
    // filters (ours always do); nearest-pixel stretches sample otherwise.
    SDL_ScaleMode mode = SDL_ScaleModeNearest;
    int textureW = 0, textureH = 0;
    if (SDL_GetTextureScaleMode(c.texture, &mode) != 0 || mode != SDL_ScaleModeLinear ||
        SDL_QueryTexture(c.texture, nullptr, nullptr, &textureW, &textureH) != 0)
        return;
    FollowGeneration();
    const Key key{c.texture, c.textureRevision, c.source, w, h, c.flip, KeptFormat(c, textureW, textureH, stretched)};
    auto it = std::find_if(s.kept.begin(), s.kept.end(), [&](const Kept& k) { return k.key == key; });
    if (it == s.kept.end()) {
        s.kept.push_back({key, nullptr, s.frame, 0});
        return;
    }
    Kept& k = *it;
    const bool seenBefore = k.lastFrame + 1 == s.frame;
    k.lastFrame = s.frame;
    if (!k.made) {
        // Seen once only: a copy that changes size every frame (a zoom)
        // would make a texture a frame for nothing.
        const size_t bytes = static_cast<size_t>(w) * static_cast<size_t>(h) * 4;
        if (!seenBefore || !MakeRoom(bytes)) return;
        k.made = Make(c, key);
        if (!k.made) return;
        k.bytes = bytes;
        s.bytes += bytes;
    }
    c.texture = k.made;
    c.source = {0, 0, w, h};
    c.dest.w = static_cast<float>(w);
    c.dest.h = static_cast<float>(h);
    c.flip = SDL_FLIP_NONE;
}

void CopyCache::EndFrame() {
    auto& s = C();
    FollowGeneration();
    for (Kept& k : s.kept)
        if (k.lastFrame + kKeepFrames < s.frame || (k.bytes > kLargeBytes && k.lastFrame < s.frame)) Release(k);
    // Those seen once and not again, and those let go, are forgotten.
    s.kept.erase(
        std::remove_if(s.kept.begin(), s.kept.end(), [&](const Kept& k) { return !k.made && k.lastFrame < s.frame; }),
        s.kept.end());
    ++s.frame;
}

bool CopyCache::enabled() { return C().enabled; }

void CopyCache::SetEnabled(bool on) {
    auto& s = C();
    FollowGeneration();
    for (Kept& k : s.kept) Release(k);
    s.kept.clear();
    s.enabled = on;
}

size_t CopyCache::count() {
    FollowGeneration();
    size_t n = 0;
    for (const Kept& k : C().kept) n += k.made != nullptr;
    return n;
}

size_t CopyCache::bytes() {
    FollowGeneration();
    return C().bytes;
}

}  // namespace eng::render
