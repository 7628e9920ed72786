// Reading the frame back: screenshots for the game, tests and --screenshot.
#include "engine/render/screen_capture.h"

#include <string>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/render/device.h"

namespace eng {

Image render::ReadPixels() {
    auto& d = Dev();
    if (!d.renderer) return {};
    int w, h;
    OutputSize(w, h);
    Image img(w, h);
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, img.pixels.data(), w * 4) != 0) {
        Log::Error(std::string("ScreenCapture: reading the frame failed: ") + SDL_GetError());
        return {};
    }
    // The back buffer has no meaningful alpha: a screenshot is opaque.
    for (size_t i = 3; i < img.pixels.size(); i += 4) img.pixels[i] = 255;
    return img;
}

Image ScreenCapture::CaptureScreenshotAsImage() {
    render::DrawFrame();  // no-op when asked from inside a drawing pass
    return render::ReadPixels();
}

bool render::WriteScreenshot(const std::string& path) {
    Image img = render::ReadPixels();
    std::string png = img.empty() ? std::string() : img.EncodePNG();
    if (png.empty() || !Files::WriteAllAtomic(path, png)) {
        Log::Error("screenshot: could not write " + path);
        return false;
    }
    Log::Message("screenshot written to " + path);
    return true;
}

}  // namespace eng
