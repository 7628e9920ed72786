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

Texture::~Texture() {
    // A texture of an earlier renderer went with that renderer.
    if (native_ && nativeGeneration_ == render::Dev().generation && render::Dev().renderer)
        SDL_DestroyTexture(static_cast<SDL_Texture*>(native_));
}

void Texture::SetImage(Image image) {
    image_ = std::move(image);
    opaque_ = AllOpaque(image_);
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
    // is the zoom to prepare for when no camera exists yet.
    float ortho = 5;
    if (Camera* cam = Camera::main()) ortho = std::max(0.5f, cam->orthographicSize);
    // Exactly one texture pixel per screen pixel at that zoom: sharp, and
    // drawn without resampling every frame.
    return std::clamp(Screen::height() / (2 * ortho * 100), 0.25f, 4.0f);
}

namespace {

bool IsSvg(const std::string& path) {
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), ::tolower);
    return ext == ".svg";
}


std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, std::string& error) {
    auto bytes = Files::ReadAll(fullPath);
    if (!bytes) {
        error = "cannot read " + fullPath;
        return nullptr;
    }
    auto open = [&] { return SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())); };
    // The SVG readers leave their stream open.
    auto readSvg = [&](bool sized, int w, int h) {
        SDL_RWops* rw = open();
        if (!rw) return static_cast<SDL_Surface*>(nullptr);
        SDL_Surface* s = sized ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        return s;
    };
    float scale = 1;
    std::optional<Image> img;
    if (IsSvg(fullPath)) {
        // First at the drawing's own size, to learn it; then at the scale
        // the screen needs.
        SDL_Surface* natural = readSvg(false, 0, 0);
        if (!natural) {
            error = std::string("not a readable SVG: ") + SDL_GetError();
            return nullptr;
        }
        int w = natural->w, h = natural->h;
        scale = SvgRasterScale();
        if (scale != 1) {
            SDL_FreeSurface(natural);
            natural = readSvg(true, static_cast<int>(std::lround(w * scale)), static_cast<int>(std::lround(h * scale)));
        }
        img = render::ImageFromSurface(natural, error);
    } else {
        img = render::ImageFromSurface(IMG_Load_RW(open(), 1), error);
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
