#pragma once
// Render-internal: what an SVG file says of its own size, read from its
// <svg> element without rasterising it.
#include <string>
#include <string_view>

namespace eng::render {

// By the file name's extension, in any case.
bool IsSvg(const std::string& path);

// The drawing's own size from its <svg> element (width and height, else
// the view box), so it is rasterised once, at the scale wanted; false when
// the element does not say.
bool SvgNaturalSize(std::string_view bytes, int& w, int& h);

}  // namespace eng::render
