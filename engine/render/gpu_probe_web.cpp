// --renderer auto in a browser: the GPU renderer draws through WebGL, and
// the browser itself decides whether its GPU process rasterises in
// software; no device file here says anything about it. SDL's software
// renderer would draw at the page's CSS size, not at the device's pixels.
#include <string>

#include "engine/render/present.h"

namespace eng::render {

std::string SoftwareOnlyReason() { return {}; }

}  // namespace eng::render
