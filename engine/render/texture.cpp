#include "engine/render/texture.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <utility>

#include "engine/platform/log.h"
#include "engine/render/device.h"
#include "engine/render/svg_size.h"

namespace eng {

namespace {
uint64_t NextRevision() {
    static std::atomic<uint64_t> next{0};
    return ++next;
}
}  // namespace

Texture::Texture() : revision_(NextRevision()) {}

Texture::Texture(Image image, float rasterScale) : Texture(std::move(image), rasterScale, false) {
    opaque_ = image_.AllOpaque();
}

Texture::Texture(Image image, float rasterScale, bool opaque)
    : image_(std::move(image)),
      width_(image_.width),
      height_(image_.height),
      rasterScale_(rasterScale),
      opaque_(opaque && !image_.empty()),
      revision_(NextRevision()) {}

Texture::Texture(int width, int height, float rasterScale, std::shared_ptr<PendingPicture> pending)
    : width_(width),
      height_(height),
      rasterScale_(rasterScale),
      pending_(std::move(pending)),
      revision_(NextRevision()) {}

Texture::~Texture() { DropNative(); }

void Texture::DropNative() {
    // A texture of an earlier renderer went with that renderer.
    if (native_ && nativeGeneration_ == render::Dev().generation && render::Dev().renderer)
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
    native_ = nullptr;
}

void Texture::Replace(Image image, float rasterScale) {
    DropNative();
    pending_.reset();
    image_ = std::move(image);
    width_ = image_.width;
    height_ = image_.height;
    rasterScale_ = rasterScale;
    opaque_ = image_.AllOpaque();
    revision_ = NextRevision();
}

bool Texture::fromSvg() const { return !sourceFile_.empty() && render::IsSvg(sourceFile_); }

void* Texture::Native() const {
    auto& dev = render::Dev();
    if (!dev.renderer || width_ <= 0 || height_ <= 0) return nullptr;
    if (native_ && nativeGeneration_ == dev.generation) return native_;
    // First use, or the renderer it was made on is gone (which took the
    // only copy of a file's pixels with it: they are read again).
    if (image_.empty()) {
        std::string error;
        std::optional<Image> again;
        const bool first = pending_ != nullptr;
        if (auto pending = std::move(pending_)) again = TakePendingPicture(*pending, opaque_, error);
        else again = ReadPictureFile(sourceFile_, rasterScale_, error);
        // A first decode that came out otherwise than foreseen is taken as
        // it is (sprites cut from it keep their rectangles).
        if (again && first) width_ = again->width, height_ = again->height;
        if (again && (again->width != width_ || again->height != height_))
            error = "it changed size since it was loaded";
        if (!error.empty() || !again) {
            if (!warnedReread_) Log::Warning("cannot read " + sourceFile_ + (first ? ": " : " again: ") + error);
            warnedReread_ = true;
            return nullptr;
        }
        image_ = std::move(*again);
    }
    auto* tex = SDL_CreateTexture(dev.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width_, height_);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_UpdateTexture(tex, nullptr, image_.pixels.data(), width_ * 4);
    native_ = tex;
    nativeGeneration_ = dev.generation;
    // The device has its own copy now; a file can give the pixels again.
    if (!sourceFile_.empty()) image_ = Image();
    return tex;
}

}  // namespace eng
