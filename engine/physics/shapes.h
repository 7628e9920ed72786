#pragma once
// Plane geometry for collider outlines: cleaning authored points and
// splitting free-hand polygons into the small convex pieces a physics
// shape can hold.
#include <vector>

#include "engine/objects/math.h"

namespace eng::shapes {

// Twice the signed area; positive when counter-clockwise.
float TwiceArea(const std::vector<Vec2>& points);

// Drops points closer than `weld` to the one kept before them (and, for a
// closed outline, the last when it meets the first).
std::vector<Vec2> Weld(const std::vector<Vec2>& points, float weld, bool closed);

// A simple polygon of either winding as counter-clockwise convex pieces of
// at most `maxVertices` points. Concave outlines are cut into triangles by
// ear clipping, then neighbouring triangles are merged back while the
// result stays convex. Empty when the outline has no area (fewer than
// three distinct points, or all on one line).
std::vector<std::vector<Vec2>> ConvexPieces(const std::vector<Vec2>& points, int maxVertices, float weld);

}  // namespace eng::shapes
