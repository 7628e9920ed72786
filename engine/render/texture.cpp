#include "engine/render/texture.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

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
    if (Camera* cam = Camera::main()) ortho = std::max(0.5f, cam->orthographicSize.value());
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


// The quoted value of an attribute of the <svg> element; none when absent.
std::optional<std::string> SvgAttribute(std::string_view head, std::string_view name) {
    for (size_t at = head.find(name); at != std::string_view::npos; at = head.find(name, at + 1)) {
        bool word = at > 0 && std::isspace(static_cast<unsigned char>(head[at - 1]));
        size_t eq = at + name.size();
        if (!word || eq + 1 >= head.size() || head[eq] != '=' || (head[eq + 1] != '"' && head[eq + 1] != '\'')) continue;
        return std::string(head.substr(eq + 2, head.find(head[eq + 1], eq + 2) - (eq + 2)));
    }
    return std::nullopt;
}

// A length attribute ("2000", "2000px"); 0 when absent or in other units.
double SvgLength(std::string_view head, std::string_view name) {
    auto value = SvgAttribute(head, name);
    if (!value) return 0;
    char* end = nullptr;
    double v = std::strtod(value->c_str(), &end);
    std::string unit = end ? std::string(end) : "";
    return (unit.empty() || unit == "px") && v > 0 ? v : 0;
}

// The drawing's own size from its <svg> element (width and height, else
// the view box), so it is rasterised once, at the scale wanted; false when
// the element does not say.
bool SvgNaturalSize(std::string_view bytes, int& w, int& h) {
    size_t open = bytes.find("<svg");
    if (open == std::string_view::npos) return false;
    size_t close = bytes.find('>', open);
    if (close == std::string_view::npos) return false;
    std::string_view head = bytes.substr(open, close - open);
    double width = SvgLength(head, "width"), height = SvgLength(head, "height");
    if (width <= 0 || height <= 0) {
        auto box = SvgAttribute(head, "viewBox");
        if (!box) return false;
        std::replace(box->begin(), box->end(), ',', ' ');
        double x, y;
        if (std::sscanf(box->c_str(), "%lf %lf %lf %lf", &x, &y, &width, &height) != 4 || width <= 0 || height <= 0)
            return false;
    }
    w = static_cast<int>(std::ceil(width));
    h = static_cast<int>(std::ceil(height));
    return true;
}

// The scale a picture would be decoded at now. Only SVGs follow the
// screen, so other files prefetched at one zoom are still found at another.
float DecodeScale(const std::string& fullPath) { return IsSvg(fullPath) ? SvgRasterScale() : 1; }

// A picture file decoded at `scale` (SVG only; other files keep their
// pixels and scale 1). Touches no shared state, so prefetch workers run it.
struct Decoded {
    std::optional<Image> image;
    float scale = 1;
    std::string error;
};

Decoded DecodePicture(const std::string& fullPath, float svgScale) {
    Decoded out;
    auto bytes = Files::ReadAll(fullPath);
    if (!bytes) {
        out.error = "cannot read " + fullPath;
        return out;
    }
    if (!IsSvg(fullPath)) {
        out.image = Image::Decode(*bytes, &out.error);
        return out;
    }
    // The SVG readers leave their stream open.
    auto readSvg = [&](bool sized, int w, int h) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (!rw) return static_cast<SDL_Surface*>(nullptr);
        SDL_Surface* s = sized ? IMG_LoadSizedSVG_RW(rw, w, h) : IMG_LoadSVG_RW(rw);
        SDL_RWclose(rw);
        return s;
    };
    // At the scale the screen needs; a drawing that does not state its
    // size is read once at its own size first, to learn it.
    out.scale = svgScale;
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;
    if (!SvgNaturalSize(*bytes, w, h)) {
        surface = readSvg(false, 0, 0);
        if (surface) w = surface->w, h = surface->h;
    }
    if ((!surface || svgScale != 1) && w > 0 && h > 0) {
        if (surface) SDL_FreeSurface(surface);
        surface = readSvg(true, static_cast<int>(std::lround(w * svgScale)),
                          static_cast<int>(std::lround(h * svgScale)));
    }
    if (!surface) {
        out.error = std::string("not a readable SVG: ") + SDL_GetError();
        return out;
    }
    out.image = render::ImageFromSurface(surface, out.error);
    return out;
}

// Pictures being decoded ahead of their load, by a few worker threads.
class Prefetcher {
public:
    static Prefetcher& Get() {
        static Prefetcher p;
        return p;
    }
    ~Prefetcher() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }
    // One prefetch a file: asking again at another scale replaces the
    // earlier one, whose result no load would take.
    void Start(const std::string& fullPath, float scale) {
        std::lock_guard lock(mutex_);
        if (auto it = jobs_.find(fullPath); it != jobs_.end() && it->second.scale == scale) return;
        std::packaged_task<Decoded()> job([fullPath, scale] { return DecodePicture(fullPath, scale); });
        jobs_[fullPath] = Job{scale, job.get_future()};
        queue_.push_back(std::move(job));
        if (threads_.size() < kThreads) threads_.emplace_back([this] { Work(); });
        wake_.notify_one();
    }
    // The prefetched result (waiting for it when still in work), or none;
    // one made at another scale is dropped.
    std::optional<Decoded> Take(const std::string& fullPath, float scale) {
        std::future<Decoded> result;
        {
            std::lock_guard lock(mutex_);
            auto it = jobs_.find(fullPath);
            if (it == jobs_.end()) return std::nullopt;
            if (it->second.scale == scale) result = std::move(it->second.result);
            jobs_.erase(it);
        }
        if (!result.valid()) return std::nullopt;
        return result.get();
    }

private:
    static constexpr size_t kThreads = 2;
    struct Job {
        float scale;
        std::future<Decoded> result;
    };
    void Work() {
        for (;;) {
            std::packaged_task<Decoded()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (queue_.empty()) return;
                job = std::move(queue_.front());
                queue_.pop_front();
            }
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::packaged_task<Decoded()>> queue_;
    std::map<std::string, Job> jobs_;  // by full path
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, std::string& error) {
    float scale = DecodeScale(fullPath);
    std::optional<Decoded> d = Prefetcher::Get().Take(fullPath, scale);
    if (!d) d = DecodePicture(fullPath, scale);
    if (!d->image) {
        error = d->error;
        return nullptr;
    }
    return std::make_shared<Texture>(std::move(*d->image), d->scale);
}

const bool kLoaders = [] {
    std::vector<std::string> ext = {".png", ".jpg", ".jpeg", ".svg"};
    Resources::RegisterLoader(typeid(Texture), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(LoadTexture(full, error));
    });
    Resources::RegisterLoader(typeid(Sprite), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(Sprite::Create(LoadTexture(full, error)));
    });
    Resources::RegisterPrefetcher(ext,
                                  [](const std::string& full) { Prefetcher::Get().Start(full, DecodeScale(full)); });
    return true;
}();

}  // namespace

}  // namespace eng
