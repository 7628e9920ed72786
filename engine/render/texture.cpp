#include "engine/render/texture.h"

#include <SDL2/SDL.h>

#include <utility>

#include "engine/render/device.h"

namespace eng {

Texture::Texture() = default;
namespace {
bool AllOpaque(const Image& img) {
    if (img.empty()) return false;
    for (size_t i = 3; i < img.pixels.size(); i += 4)
        if (img.pixels[i] != 255) return false;
    return true;
}
}  // namespace

Texture::Texture(Image image, float rasterScale)
    : image_(std::move(image)), rasterScale_(rasterScale), opaque_(AllOpaque(image_)) {}

Texture::~Texture() { DropNative(); }

void Texture::DropNative() {
    // A texture of an earlier renderer went with that renderer.
    if (native_ && nativeGeneration_ == render::Dev().generation && render::Dev().renderer)
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
    native_ = nullptr;
}

void Texture::Replace(Image image, float rasterScale) {
    DropNative();
    image_ = std::move(image);
    rasterScale_ = rasterScale;
    opaque_ = AllOpaque(image_);
}

void* Texture::Native() const {
    auto& dev = render::Dev();
    if (!dev.renderer || image_.empty()) return nullptr;
    if (native_ && nativeGeneration_ == dev.generation) return native_;
    // First use, or the renderer it was made on is gone.
    auto* tex = SDL_CreateTexture(dev.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width,
                                  image_.height);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    SDL_UpdateTexture(tex, nullptr, image_.pixels.data(), image_.width * 4);
    native_ = tex;
    nativeGeneration_ = dev.generation;
    return tex;
}

}  // namespace eng
