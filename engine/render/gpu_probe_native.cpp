// --renderer auto without a GL context: whether this machine has a GPU the
// GL driver could use at all. Asking GL itself loads its whole stack (about
// 100 MB and a thread per core for Mesa's llvmpipe), which a process keeps
// even after it settles on the software renderer.
#include <glob.h>

#include <cstdlib>
#include <string>

#include "engine/render/present.h"

namespace eng::render {

namespace {
bool Truthy(const char* v) {
    if (!v || !*v) return false;
    std::string s(v);
    return s != "0" && s != "false" && s != "no";
}

bool AnyFile(const char* pattern) {
    glob_t g{};
    bool any = glob(pattern, 0, nullptr, &g) == 0 && g.gl_pathc > 0;
    globfree(&g);
    return any;
}
}  // namespace

std::string SoftwareOnlyReason() {
    if (Truthy(std::getenv("LIBGL_ALWAYS_SOFTWARE"))) return "LIBGL_ALWAYS_SOFTWARE is set";
    if (const char* gallium = std::getenv("GALLIUM_DRIVER"); gallium && IsSoftwareGlDriver(gallium))
        return std::string("GALLIUM_DRIVER is ") + gallium;
    // A GPU shows as a DRM device (Mesa and most drivers) or, for NVIDIA's
    // own driver, as its device files. Without either, GL could only
    // rasterise in software.
    if (!AnyFile("/dev/dri/renderD*") && !AnyFile("/dev/dri/card*") && !AnyFile("/dev/nvidia[0-9]*"))
        return "no GPU device (/dev/dri, /dev/nvidia*)";
    return {};
}

}  // namespace eng::render
