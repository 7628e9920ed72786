#include "engine/render/texture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/platform/files.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/screen.h"

namespace eng {

Texture::Texture() = default;
Texture::Texture(Image image, float rasterScale) : image_(std::move(image)), rasterScale_(rasterScale) {}

Texture::~Texture() {
    // A texture of an earlier renderer went with that renderer.
    if (native_ && nativeGeneration_ == render::Dev().generation && render::Dev().renderer)
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    dirty_ = true;
}

void* Texture::Native() const {
    auto& dev = render::Dev();
    if (!dev.renderer || image_.empty()) return nullptr;
    auto* tex = static_cast<SDL_Texture*>(native_);
    if (tex && nativeGeneration_ != dev.generation) tex = nullptr;  // that renderer is gone
    if (tex && dirty_) {
        int w = 0, h = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &w, &h);
        if (w != image_.width || h != image_.height) {
            SDL_DestroyTexture(tex);
            tex = nullptr;
        }
    }
    if (!tex) {
        tex = SDL_CreateTexture(dev.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image_.width,
                                image_.height);
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
        native_ = tex;
        nativeGeneration_ = dev.generation;
        dirty_ = true;
    }
    if (dirty_) {
        SDL_UpdateTexture(tex, nullptr, image_.pixels.data(), image_.width * 4);
        dirty_ = false;
    }
    return tex;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture) {
    if (!texture) return nullptr;
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    return Create(texture, Rect(0, 0, w, h), {0.5f, 0.5f}, 100 * texture->rasterScale());
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    if (texture) s->path = texture->path;
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    return s;
}

float SvgRasterScale() {
    // Scene cameras are fitted to at least 5 units of half height, so that
    // is the closest zoom to prepare for when no camera exists yet.
    float ortho = 5;
    if (Camera* cam = Camera::main()) ortho = std::max(0.5f, cam->orthographicSize);
    float need = Screen::height() / (2 * ortho * 100);
    // Never below the authored size, in steps of a quarter so that nearly
    // equal screens share results.
    return std::clamp(std::ceil(std::max(1.0f, need) * 4) / 4, 1.0f, 4.0f);
}

namespace {

bool IsSvg(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".svg";
}

std::optional<Image> FromSurface(SDL_Surface* s, std::string& error) {
    if (!s) {
        error = std::string("not a readable image: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    if (!rgba) {
        error = std::string("pixel conversion failed: ") + SDL_GetError();
        return std::nullopt;
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&img.pixels[static_cast<size_t>(y) * img.width * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch, img.width * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, std::string& error) {
    auto bytes = Files::ReadAll(fullPath);
    if (!bytes) {
        error = "cannot read " + fullPath;
        return nullptr;
    }
    auto open = [&] { return SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())); };
    float scale = 1;
    std::optional<Image> img;
    if (IsSvg(fullPath)) {
        // First at the drawing's own size, to learn it; then at the scale
        // the screen needs.
        SDL_Surface* natural = IMG_LoadSVG_RW(open());
        if (!natural) {
            error = std::string("not a readable SVG: ") + SDL_GetError();
            return nullptr;
        }
        int w = natural->w, h = natural->h;
        scale = SvgRasterScale();
        if (scale != 1) {
            SDL_FreeSurface(natural);
            natural = IMG_LoadSizedSVG_RW(open(), static_cast<int>(std::lround(w * scale)),
                                          static_cast<int>(std::lround(h * scale)));
        }
        img = FromSurface(natural, error);
    } else {
        img = FromSurface(IMG_Load_RW(open(), 1), error);
    }
    if (!img) return nullptr;
    return std::make_shared<Texture>(std::move(*img), scale);
}

const bool kLoaders = [] {
    std::vector<std::string> ext = {".png", ".jpg", ".jpeg", ".svg"};
    Resources::RegisterLoader(typeid(Texture), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(LoadTexture(full, error));
    });
    Resources::RegisterLoader(typeid(Sprite), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(Sprite::Create(LoadTexture(full, error)));
    });
    return true;
}();

}  // namespace

}  // namespace eng
