/*
 * Computes the overlap of two rectangles; ones that merely touch or lie apart give zero width and
 * height.
 */
#include "engine/render/rect.h"

#include <algorithm>

namespace eng {

Rect Rect::Intersect(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    if (x1 <= x0 || y1 <= y0) return {x0, y0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace eng
