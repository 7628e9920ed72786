/*
 * Keeps a frame's draw commands and repaints just the rectangles where they differ from the frame
 * before. Submit draws a command at once or, between Begin and End, stores it with its bounds, key
 * and clip sensitivity. End matches the new list with the previous one by key, merges the bounds
 * of what differs into a few rectangles, and replays into each the commands that meet it. It then
 * swaps the lists, so this frame is the base of the next comparison. All of this state sits in one
 * unlocked RecorderState, so the calls must not overlap between threads.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/copy_cache.h"
#include "engine/render/device.h"

namespace eng::render {

namespace {

// One recorded command, with what the comparison needs.
struct Recorded {
    DrawCommand command;
    SDL_Rect bounds;  // device pixels it may touch
    uint64_t key;     // equal keys draw the same pixels
    // Drawn differently under a clip than whole (SDL re-anchors a scaled
    // copy's sampling at the clip's edge): redrawn only whole.
    bool clipSensitive;
};

// Lives across frames. `previous` is compared against only while havePicture is set; `rects`,
// `whole` and `area` describe the last End.
struct RecorderState {
    bool enabled = true;
    bool recording = false;
    bool havePicture = false;  // the back buffer holds `previous`
    std::vector<Recorded> current, previous;
    SDL_Color background{};
    int width = 0, height = 0;
    bool whole = true;
    std::vector<SDL_Rect> rects;
    long long area = 0;
};
RecorderState& R() {
    static RecorderState r;
    return r;
}

// Draws one command now. `within` is the rectangle being repaired, null for no limit; a command
// with its own clip gets the intersection of the two. Clip, colour and blend mode are set on each
// call because the previous command may have left others.
void Execute(const DrawCommand& c, const SDL_Rect* within) {
    SDL_Renderer* ren = Dev().renderer;
    SDL_Rect clip;
    const SDL_Rect* use = c.clipped ? &c.clip : within;
    if (c.clipped && within) {
        if (!SDL_IntersectRect(&c.clip, within, &clip)) return;
        use = &clip;
    }
    SDL_RenderSetClipRect(ren, use);
    switch (c.kind) {
        case DrawCommand::Kind::Copy:
            SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_RenderCopyExF(ren, c.texture, &c.source, &c.dest, c.angle, &c.pivot, c.flip);
            break;
        case DrawCommand::Kind::Fill:
            SDL_SetRenderDrawBlendMode(ren, c.blend);
            SDL_SetRenderDrawColor(ren, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(ren, &c.dest);
            break;
        case DrawCommand::Kind::Triangles: {
            // Both triangles share the diagonal from corner 0 to corner 2, so the corners must run
            // around the outline, not row by row.
            static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
            SDL_SetRenderDrawBlendMode(ren, c.blend);
            SDL_RenderGeometry(ren, nullptr, c.corners, 4, kIndices, 6);
            break;
        }
    }
}

// FNV-1a over the raw bytes. Types passed here must have no padding, whose bytes could differ
// between equal values. 0.0 and -0.0 also hash apart, which costs no more than a needless redraw.
uint64_t Mix(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    return h;
}
template <class T> uint64_t Mix(uint64_t h, const T& v) { return Mix(h, &v, sizeof v); }

// The texture pointer is left out and textureRevision stands for the content, so a revision has to
// identify the pixels across textures. A field added to DrawCommand that affects the drawing must
// be mixed in here, or changes to it will not be repainted.
uint64_t KeyOf(const DrawCommand& c) {
    uint64_t h = 14695981039346656037ull;
    h = Mix(h, c.kind);
    h = Mix(h, c.textureRevision);
    h = Mix(h, c.source);
    h = Mix(h, c.dest);
    h = Mix(h, c.angle);
    h = Mix(h, c.pivot);
    h = Mix(h, c.flip);
    h = Mix(h, c.color);
    h = Mix(h, c.blend);
    h = Mix(h, c.clipped);
    // Mixed in only when it applies, so a leftover clip value in an unclipped command does not
    // count as a change.
    if (c.clipped) h = Mix(h, c.clip);
    if (c.kind == DrawCommand::Kind::Triangles)
        for (const SDL_Vertex& v : c.corners) h = Mix(Mix(Mix(h, v.position), v.color), v.tex_coord);
    return h;
}

SDL_Rect FromEdges(float x0, float y0, float x1, float y1) {
    // A pixel of slack on each side: the device rounds as it likes.
    int l = static_cast<int>(std::floor(x0)) - 1, t = static_cast<int>(std::floor(y0)) - 1;
    int r = static_cast<int>(std::ceil(x1)) + 1, b = static_cast<int>(std::ceil(y1)) + 1;
    // Edges 10.2 and 20.5 give l = 10 - 1 = 9 and r = 21 + 1 = 22, so the width is 13. Reversed
    // edges end at zero size instead of a negative one.
    return {l, t, std::max(0, r - l), std::max(0, b - t)};
}

SDL_Rect BoundsOf(const DrawCommand& c) {
    SDL_Rect r{};
    if (c.kind == DrawCommand::Kind::Triangles) {
        float x0 = c.corners[0].position.x, x1 = x0, y0 = c.corners[0].position.y, y1 = y0;
        for (const SDL_Vertex& v : c.corners) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        r = FromEdges(x0, y0, x1, y1);
    } else if (c.angle == 0) {
        r = FromEdges(c.dest.x, c.dest.y, c.dest.x + c.dest.w, c.dest.y + c.dest.h);
    } else {
        // The corners turned about the pivot.
        float rad = static_cast<float>(c.angle) * 0.017453292519943295f, co = std::cos(rad), si = std::sin(rad);
        float px = c.dest.x + c.pivot.x, py = c.dest.y + c.pivot.y;
        float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
        for (int i = 0; i < 4; ++i) {
            // Bit 0 of i picks the right edge and bit 1 the bottom one, measured from the pivot. A
            // 20 x 10 box turned 90 degrees about its centre comes out 10 wide and 20 high, before
            // the slack.
            float lx = (i & 1 ? c.dest.w : 0) - c.pivot.x, ly = (i & 2 ? c.dest.h : 0) - c.pivot.y;
            float x = px + lx * co - ly * si, y = py + lx * si + ly * co;
            x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
        r = FromEdges(x0, y0, x1, y1);
    }
    // A command wholly outside its own clip gets empty bounds, so Changes drops it and a partial
    // repaint skips it.
    if (c.clipped && !SDL_IntersectRect(&r, &c.clip, &r)) return {};
    return r;
}

bool ClipSensitive(const DrawCommand& c) {
    if (c.kind == DrawCommand::Kind::Triangles) return true;
    if (c.kind == DrawCommand::Kind::Fill) return false;
    if (c.angle != 0) return true;
    // Sizes are compared after truncation: a dest.w of 64.7 against a source.w of 64 counts as
    // unscaled.
    return static_cast<int>(c.dest.w) != c.source.w || static_cast<int>(c.dest.h) != c.source.h;
}

bool Touch(const SDL_Rect& a, const SDL_Rect& b) {
    // The comparisons include equality, so rectangles that merely share an edge, such as x 0..10
    // and 10..20, are merged too.
    return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}
long long Area(const SDL_Rect& r) { return static_cast<long long>(r.w) * r.h; }

// Merges rectangles that touch, and then the pair that grows least, until
// few enough are left for the window to take them cheaply.
void Merge(std::vector<SDL_Rect>& rects) {
    constexpr size_t kMostRects = 8;
    // One merge a pass, then a fresh scan: the erase shifts the indices, and the larger union may
    // now touch a rectangle already passed.
    for (bool merged = true; merged;) {
        merged = false;
        for (size_t i = 0; i < rects.size() && !merged; ++i)
            for (size_t j = i + 1; j < rects.size() && !merged; ++j)
                if (Touch(rects[i], rects[j])) {
                    rects[i] = Union(rects[i], rects[j]);
                    rects.erase(rects.begin() + static_cast<long>(j));
                    merged = true;
                }
    }
    while (rects.size() > kMostRects) {
        size_t bi = 0, bj = 1;
        // No two rectangles touch at this point, so growth cannot be negative and -1 is free to
        // mean that no pair was looked at yet. Two 10 x 10 squares 10 apart in a row grow by 300 -
        // 200 = 100.
        long long best = -1;
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                long long growth = Area(Union(rects[i], rects[j])) - Area(rects[i]) - Area(rects[j]);
                if (best < 0 || growth < best) best = growth, bi = i, bj = j;
            }
        rects[bi] = Union(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<long>(bj));
        Merge(rects);  // the union may touch others now
    }
}

// The rectangles where the current frame differs from the previous one.
std::vector<SDL_Rect> Changes(const std::vector<Recorded>& before, const std::vector<Recorded>& now) {
    std::vector<SDL_Rect> dirty;
    auto sorted = [](const std::vector<Recorded>& list) {
        std::vector<std::pair<uint64_t, size_t>> keys(list.size());
        for (size_t i = 0; i < list.size(); ++i) keys[i] = {list[i].key, i};
        // Equal keys sort by index, so repeated identical commands pair up first with first. Three
        // before and two now leave the last old one unmatched, and its place is repainted.
        std::sort(keys.begin(), keys.end());
        return keys;
    };
    auto a = sorted(before), b = sorted(now);
    std::vector<long> matchedBefore(now.size(), -1);
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
        // Both lists ascend by key, so the smaller of the two front keys can have no partner in
        // the other list.
        if (j == b.size() || (i < a.size() && a[i].first < b[j].first)) {
            dirty.push_back(before[a[i++].second].bounds);  // gone or changed: its old place
        } else if (i == a.size() || b[j].first < a[i].first) {
            dirty.push_back(now[b[j++].second].bounds);  // new or changed: its new place
        } else {
            matchedBefore[b[j++].second] = static_cast<long>(a[i++].second);
        }
    }
    // Unchanged commands that now draw in another order: wherever two of
    // them swapped, the later-found one's place covers their overlap.
    long latest = -1;
    for (size_t k = 0; k < now.size(); ++k) {
        if (matchedBefore[k] < 0) continue;
        // If the new order holds old positions 2, 0, 1, the second and third commands are marked.
        // The first need not be, since its overlap with either lies within their bounds.
        if (matchedBefore[k] < latest) dirty.push_back(now[k].bounds);
        latest = std::max(latest, matchedBefore[k]);
    }
    // Empty bounds hold no pixels, yet would count towards the limit in Merge.
    dirty.erase(std::remove_if(dirty.begin(), dirty.end(), [](const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }),
                dirty.end());
    return dirty;
}

// Grows the rectangles over every clip-sensitive command they cut, so each
// such command is drawn whole inside one rectangle.
void TakeInWhole(std::vector<SDL_Rect>& rects, const std::vector<Recorded>& now) {
    // Adding one command's bounds may make a rectangle cut into another command, so the scan
    // starts over after each addition and ends when a full pass adds nothing.
    for (bool grew = true; grew;) {
        Merge(rects);
        grew = false;
        for (const Recorded& r : now) {
            if (!r.clipSensitive || r.bounds.w <= 0) continue;
            bool cut = false, inside = false;
            for (const SDL_Rect& d : rects) {
                if (SDL_HasIntersection(&d, &r.bounds)) cut = true;
                if (Contains(d, r.bounds)) inside = true;
            }
            if (cut && !inside) {
                rects.push_back(r.bounds);
                grew = true;
                break;
            }
        }
    }
}

}  // namespace

DrawCommand CopyCommand(SDL_Texture* texture, uint64_t revision, bool opaque, SDL_Color tint, SDL_Rect source,
                        SDL_FRect dest, double angle, SDL_FPoint pivot, SDL_RendererFlip flip) {
    DrawCommand c;
    c.kind = DrawCommand::Kind::Copy;
    c.texture = texture;
    c.textureRevision = revision;
    c.color = tint;
    // Both conditions matter: an opaque texture tinted with alpha 128 must still let what lies
    // beneath show through.
    c.blend = opaque && tint.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    c.source = source;
    c.dest = dest;
    c.angle = angle;
    c.pivot = pivot;
    c.flip = flip;
    return c;
}

// A recorded command keeps the raw texture pointer, so the texture must live until End. The
// previous list is compared but not drawn, so its textures may be gone by then.
void Submit(const DrawCommand& command) {
    auto& r = R();
    DrawCommand c = command;
    // Compared as asked for: the kept copy draws the same pixels.
    const uint64_t key = r.recording ? KeyOf(c) : 0;
    CopyCache::Prepare(c);
    if (!r.recording) {
        Execute(c, nullptr);
        return;
    }
    // Bounds and clip sensitivity are taken after Prepare, because they must describe the command
    // that Execute will really draw.
    Recorded rec{c, BoundsOf(c), key, ClipSensitive(c)};
    r.current.push_back(rec);
}

bool FrameRecorder::enabled() { return R().enabled; }
void FrameRecorder::SetEnabled(bool on) {
    // Only stores the flag; Begin does not check it, so the caller has to ask enabled() first.
    R().enabled = on;
    R().havePicture = false;
}
void FrameRecorder::ForgetPicture() { R().havePicture = false; }

void FrameRecorder::Begin() {
    auto& r = R();
    // After the swap in End this holds the frame before last, which nothing needs any more.
    r.current.clear();
    r.recording = true;
}

void FrameRecorder::End(SDL_Color background, int width, int height) {
    auto& r = R();
    r.recording = false;
    SDL_Renderer* ren = Dev().renderer;
    const SDL_Rect screen{0, 0, width, height};
    std::vector<SDL_Rect> rects;
    // Without a valid picture of the same size and background there is nothing to patch, and the
    // comparison is skipped.
    bool whole = !r.havePicture || width != r.width || height != r.height ||
                 std::memcmp(&background, &r.background, sizeof background) != 0;
    if (!whole) {
        rects = Changes(r.previous, r.current);
        TakeInWhole(rects, r.current);
        long long area = 0;
        for (SDL_Rect& d : rects) {
            if (!SDL_IntersectRect(&d, &screen, &d)) d = {};
            // TakeInWhole leaves no two rectangles touching, so the sum counts no pixel twice. On
            // a 1920 x 1080 screen, more than 1036800 changed pixels make the frame whole.
            area += Area(d);
        }
        rects.erase(std::remove_if(rects.begin(), rects.end(), [](const SDL_Rect& d) { return d.w <= 0 || d.h <= 0; }),
                    rects.end());
        whole = area * 2 > Area(screen);
    }
    if (whole) rects = {screen};
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(ren, background.r, background.g, background.b, 255);
    // With nothing changed the list is empty and the back buffer stays as it is.
    for (const SDL_Rect& d : rects) {
        // Set again for each rectangle, since Execute changes the clip. The fill wipes unchanged
        // commands as well, so every command meeting the rectangle is replayed, in recorded order.
        SDL_RenderSetClipRect(ren, whole ? nullptr : &d);
        SDL_RenderFillRect(ren, whole ? nullptr : &d);
        for (const Recorded& c : r.current)
            if (whole || SDL_HasIntersection(&c.bounds, &d)) Execute(c.command, whole ? nullptr : &d);
    }
    SDL_RenderSetClipRect(ren, nullptr);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    r.area = 0;
    for (const SDL_Rect& d : rects) r.area += Area(d);
    r.rects = std::move(rects);
    r.whole = whole;
    r.width = width, r.height = height;
    r.background = background;
    r.havePicture = true;
    std::swap(r.previous, r.current);
}

bool FrameRecorder::wasWhole() { return R().whole; }
// The reference shows the next End's result once that has run. After a whole frame it holds the
// single screen rectangle.
const std::vector<SDL_Rect>& FrameRecorder::changedRects() { return R().rects; }
long long FrameRecorder::changedArea() { return R().area; }

}  // namespace eng::render
