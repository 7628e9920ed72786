/*
 * Turns authored outlines into counter-clockwise convex pieces small enough for a physics shape.
 * ConvexPieces runs the whole path: weld close points, drop straight corners, fix the winding,
 * then either keep or fan a convex outline, or clip a concave one into triangles and merge these
 * greedily. The order matters, because the later turn tests accept left turns only and would
 * refuse a clockwise outline or a straight corner. Nothing here keeps state between calls.
 */
#include "engine/physics/shapes.h"

#include <algorithm>
#include <cmath>

namespace eng::shapes {

namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float Cross(Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); }

// Whether b turns left from a to c by more than rounding noise.
bool TurnsLeft(Vec2 a, Vec2 b, Vec2 c) {
    // The cross product divided by both lengths is the sine of the turn, so the tolerance is an
    // angle and works alike for tiny and huge outlines.
    float len = (b - a).Length() * (c - b).Length();
    return Cross(a, b, c) > 1e-6f * len;
}

bool Collinear(Vec2 a, Vec2 b, Vec2 c) {
    float len = (b - a).Length() * (c - b).Length();
    return std::fabs(Cross(a, b, c)) <= 1e-6f * len;
}

// Drops points lying on the line through their neighbours.
std::vector<Vec2> DropCollinear(std::vector<Vec2> p) {
    // Dropping a point gives its neighbours a new line to be judged by, so passes repeat until one
    // drops nothing. A spike that runs out and straight back goes too, since its cross product is
    // also zero.
    bool changed = true;
    while (changed && p.size() >= 3) {
        changed = false;
        for (size_t i = 0; i < p.size() && p.size() >= 3; ++i) {
            size_t n = p.size();
            if (Collinear(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                p.erase(p.begin() + static_cast<long>(i));
                changed = true;
                // At index 0 this wraps around, and the loop's increment brings it back to 0, so
                // the point that moved into the gap is tested next.
                --i;
            }
        }
    }
    return p;
}

bool IsConvex(const std::vector<Vec2>& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (!TurnsLeft(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) return false;
    return true;
}

// Needs a counter-clockwise triangle. Points on the border count as inside, so an ear is not cut
// while another corner touches its edge.
bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

// Ear clipping of a counter-clockwise simple polygon.
std::vector<std::vector<Vec2>> Triangulate(const std::vector<Vec2>& p) {
    std::vector<std::vector<Vec2>> tris;
    std::vector<size_t> idx(p.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    size_t guard = 0;
    while (idx.size() > 3 && guard++ < p.size() * p.size()) {
        size_t n = idx.size();
        bool clipped = false;
        for (size_t i = 0; i < n; ++i) {
            Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
            if (!TurnsLeft(a, b, c)) continue;
            bool empty = true;
            for (size_t j = 0; j < n && empty; ++j) {
                size_t k = idx[j];
                // Corners are skipped by index, not position, so a different point at the same
                // place as a corner still blocks the ear.
                if (k == idx[(i + n - 1) % n] || k == idx[i] || k == idx[(i + 1) % n]) continue;
                if (InTriangle(p[k], a, b, c)) empty = false;
            }
            if (!empty) continue;
            tris.push_back({a, b, c});
            idx.erase(idx.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        // A self-crossing outline may have no ear left: cut a convex corner
        // anyway rather than give up on the rest.
        if (!clipped) {
            for (size_t i = 0; i < n; ++i) {
                Vec2 a = p[idx[(i + n - 1) % n]], b = p[idx[i]], c = p[idx[(i + 1) % n]];
                if (!TurnsLeft(a, b, c)) continue;
                tris.push_back({a, b, c});
                idx.erase(idx.begin() + static_cast<long>(i));
                clipped = true;
                break;
            }
            if (!clipped) break;
        }
    }
    if (idx.size() == 3 && TurnsLeft(p[idx[0]], p[idx[1]], p[idx[2]]))
        tris.push_back({p[idx[0]], p[idx[1]], p[idx[2]]});
    return tris;
}

// Merges `tri` into `piece` across a shared edge when the result stays
// convex and small enough.
bool TryMerge(std::vector<Vec2>& piece, const std::vector<Vec2>& tri, int maxVertices) {
    if (static_cast<int>(piece.size()) >= maxVertices) return false;
    size_t n = piece.size();
    for (size_t i = 0; i < n; ++i) {
        Vec2 a = piece[i], b = piece[(i + 1) % n];
        for (int k = 0; k < 3; ++k) {
            // The triangle runs the shared edge the other way: b -> a -> apex.
            if (!(tri[k] == b && tri[(k + 1) % 3] == a)) continue;
            std::vector<Vec2> merged = piece;
            // The apex goes between a and b. Piece (0,0) (1,0) (1,1) and triangle (0,0) (1,1)
            // (0,1) share the edge from (1,1) to (0,0), so (0,1) is added at the end and makes the
            // unit square. The exact comparison of points works because both sides are copies from
            // the same outline.
            merged.insert(merged.begin() + static_cast<long>(i) + 1, tri[(k + 2) % 3]);
            if (!IsConvex(merged)) return false;
            piece = std::move(merged);
            return true;
        }
    }
    return false;
}

}  // namespace

// A unit square listed counter-clockwise gives 2, listed clockwise -2, and an empty list 0.
float TwiceArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) a += Cross(p[i], p[(i + 1) % n]);
    return a;
}

std::vector<Vec2> Weld(const std::vector<Vec2>& points, float weld, bool closed) {
    std::vector<Vec2> out;
    // Each point is measured from the last one kept, so a long run of tiny steps is thinned, not
    // lost: with a weld of 5, the points 0, 4, 8 on a line become 0, 8.
    for (Vec2 p : points)
        if (out.empty() || (p - out.back()).Length() > weld) out.push_back(p);
    if (closed)
        while (out.size() > 1 && (out.back() - out.front()).Length() <= weld) out.pop_back();
    return out;
}

std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& points, int maxVertices, float weld) {
    std::vector<Vec2> p = DropCollinear(Weld(points, weld, true));
    if (p.size() < 3) return {};
    if (TwiceArea(p) < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p)) {
        if (static_cast<int>(p.size()) <= maxVertices) return {p};
        // A fan of convex slices sharing the first point.
        std::vector<std::vector<Vec2>> out;
        // Each slice starts at the last point of the one before, so no gap opens between them.
        // With ten points and a limit of 8 the slices are 0 to 7, then 0, 7, 8, 9. The limit must
        // be at least 3, or the step would not advance.
        for (size_t i = 1; i + 1 < p.size(); i += static_cast<size_t>(maxVertices) - 2) {
            std::vector<Vec2> slice{p[0]};
            for (size_t j = i; j < p.size() && slice.size() < static_cast<size_t>(maxVertices); ++j)
                slice.push_back(p[j]);
            out.push_back(std::move(slice));
        }
        return out;
    }
    std::vector<std::vector<Vec2>> out;
    for (auto& tri : Triangulate(p)) {
        if (std::fabs(TwiceArea(tri)) < 1e-9f) continue;
        bool merged = false;
        // The triangle joins the first piece that takes it, so the result depends on clipping
        // order and need not be the fewest pieces possible.
        for (auto& piece : out)
            if (TryMerge(piece, tri, maxVertices)) {
                merged = true;
                break;
            }
        if (!merged) out.push_back(tri);
    }
    return out;
}

}  // namespace eng::shapes
