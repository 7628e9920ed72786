// Pictures decoded into textures for Resources, on the loading thread or
// ahead of time by prefetch workers.
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/objects/resources.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/workers.h"
#include "engine/render/device.h"
#include "engine/render/svg_size.h"
#include "engine/render/texture.h"

namespace eng {

namespace {

using render::IsSvg;
using render::SvgNaturalSize;

// SDL_image sets its PNG and JPEG readers up on first use, without a lock,
// so two workers decoding their first pictures would race for it: it is
// done once here, on the main thread, before any worker starts.
void InitPictureDecoders() {
    static bool done = false;
    if (done) return;
    done = true;
    constexpr int kWanted = IMG_INIT_PNG | IMG_INIT_JPG;
    if ((IMG_Init(kWanted) & kWanted) != kWanted) Log::Warning(std::string("picture decoders: ") + IMG_GetError());
}

// The scale a picture would be decoded at now. Only SVGs follow the
// screen, so other files prefetched at one zoom are still found at another.
float DecodeScale(const std::string& fullPath) { return IsSvg(fullPath) ? SvgRasterScale() : 1; }

// A picture file decoded at `scale` (SVG only; other files keep their
// pixels and scale 1). Touches no shared state, so prefetch workers run it.
struct Decoded {
    std::optional<Image> image;
    float scale = 1;
    bool opaque = false;  // found out here, not on the main thread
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
        out.opaque = out.image && out.image->AllOpaque();
        return out;
    }
    // The SVG readers leave their stream open.
    auto readSvg = [&](int w, int h) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        if (!rw) return static_cast<SDL_Surface*>(nullptr);
        SDL_Surface* s = IMG_LoadSizedSVG_RW(rw, w, h);
        SDL_RWclose(rw);
        return s;
    };
    // At the scale the screen needs. Its size is known before anything is
    // rasterised, so a drawing declaring a huge one is refused first; one
    // that states no size would have to be rasterised to learn it, and is
    // refused too.
    out.scale = svgScale;
    int w = 0, h = 0;
    if (!SvgNaturalSize(*bytes, w, h)) {
        out.error = "the SVG does not state its size (width and height, or a viewBox)";
        return out;
    }
    if (std::string big = Image::SizeProblem(std::max(w, 1) * static_cast<double>(std::max(svgScale, 1.0f)),
                                             std::max(h, 1) * static_cast<double>(std::max(svgScale, 1.0f)));
        !big.empty()) {
        out.error = big;
        return out;
    }
    SDL_Surface* surface = readSvg(std::max(1, static_cast<int>(std::lround(w * svgScale))),
                                   std::max(1, static_cast<int>(std::lround(h * svgScale))));
    if (!surface) {
        out.error = std::string("not a readable SVG: ") + SDL_GetError();
        return out;
    }
    out.image = render::ImageFromSurface(surface, out.error);
    out.opaque = out.image && out.image->AllOpaque();
    return out;
}

// The texture of a decoded picture file; nullptr and why when it did not
// decode.
std::shared_ptr<Texture> MakeTexture(const std::string& fullPath, Decoded d, std::string& error) {
    if (!d.image) {
        error = d.error;
        return nullptr;
    }
    auto texture = std::make_shared<Texture>(std::move(*d.image), d.scale, d.opaque);
    texture->SetSourceFile(fullPath);
    return texture;
}

}  // namespace

// A picture decoded for its first draw: whoever claims it first decodes it
// (a worker, or the draw that cannot wait for one).
struct PendingPicture {
    std::string path;
    float scale = 1;
    std::atomic<bool> claimed{false};
    // Set by whoever claimed it.
    std::optional<Image> image;
    bool opaque = false;
    std::string error;
    std::promise<void> decoded;
    std::future<void> done = decoded.get_future();

    void Decode() {
        Decoded d = DecodePicture(path, scale);
        image = std::move(d.image);
        opaque = d.opaque;
        error = std::move(d.error);
    }
};

namespace {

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
    void Start(const std::string& fullPath, float scale, bool onDevice) {
        InitPictureDecoders();
        std::lock_guard lock(mutex_);
        if (auto it = jobs_.find(fullPath); it != jobs_.end() && it->second.scale == scale) {
            it->second.onDevice = it->second.onDevice || onDevice;
            return;
        }
        Unqueue(fullPath);
        std::packaged_task<Decoded()> job([fullPath, scale] { return DecodePicture(fullPath, scale); });
        Job& j = jobs_[fullPath] = Job{};
        j.scale = scale;
        j.onDevice = onDevice;
        j.result = job.get_future();
        queue_.push_back({fullPath, std::move(job)});
        AddWorker();
        wake_.notify_one();
    }
    // The prefetched picture's texture (nullptr and why when it did not
    // decode), or none when nothing was prefetched at this scale; one made
    // at another scale is dropped. A job no worker has begun is decoded
    // here and now rather than waited for behind the others; one in work
    // is waited for.
    std::optional<std::shared_ptr<Texture>> Take(const std::string& fullPath, float scale, std::string& error) {
        std::future<Decoded> result;
        std::optional<std::packaged_task<Decoded()>> here;
        {
            std::lock_guard lock(mutex_);
            auto it = jobs_.find(fullPath);
            if (it == jobs_.end()) return std::nullopt;
            Job job = std::move(it->second);
            jobs_.erase(it);
            here = Unqueue(fullPath);
            if (job.scale != scale) return std::nullopt;
            if (job.made) {
                error = job.error;
                return job.texture;
            }
            result = std::move(job.result);
        }
        if (!result.valid()) return std::nullopt;
        if (here) (*here)();
        return MakeTexture(fullPath, result.get(), error);
    }
    // On the main thread: textures of finished jobs for the next scene,
    // until about `budget` bytes of pixels went to the device (at least
    // one picture). The workers go on meanwhile.
    void MakeReady(size_t budget) {
        if (!Workers::Available()) DecodeOneHere();
        size_t sent = 0;
        while (sent < budget) {
            std::string path;
            std::future<Decoded> result;
            {
                std::lock_guard lock(mutex_);
                auto it = std::find_if(jobs_.begin(), jobs_.end(), [](auto& kv) {
                    const Job& j = kv.second;
                    return j.onDevice && !j.made && j.result.valid() &&
                           j.result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
                });
                if (it == jobs_.end()) return;
                path = it->first;
                result = std::move(it->second.result);
            }
            // Only this thread adds or removes jobs, so the one found is
            // still there after the device work.
            std::string error;
            std::shared_ptr<Texture> texture = MakeTexture(path, result.get(), error);
            if (texture) {
                texture->Native();
                sent += static_cast<size_t>(texture->width()) * texture->height() * 4;
            }
            std::lock_guard lock(mutex_);
            Job& j = jobs_.at(path);
            j.made = true;
            j.texture = std::move(texture);
            j.error = std::move(error);
        }
    }
    // Queues a picture for its first draw, behind what is queued already.
    std::shared_ptr<PendingPicture> Pending(const std::string& fullPath, float scale) {
        InitPictureDecoders();
        auto pending = std::make_shared<PendingPicture>();
        pending->path = fullPath;
        pending->scale = scale;
        std::weak_ptr<PendingPicture> weak = pending;
        std::lock_guard lock(mutex_);
        // A texture freed meanwhile needs nothing decoded.
        queue_.push_back({std::string(), std::packaged_task<Decoded()>([weak] {
                              if (auto p = weak.lock(); p && !p->claimed.exchange(true)) {
                                  p->Decode();
                                  p->decoded.set_value();
                              }
                              return Decoded{};
                          })});
        AddWorker();
        wake_.notify_one();
        return pending;
    }
    size_t ReadyCount() {
        std::lock_guard lock(mutex_);
        return static_cast<size_t>(std::count_if(jobs_.begin(), jobs_.end(), [](auto& kv) { return kv.second.made; }));
    }
    // Forgets a prefetch no load took; a worker already on it finishes and
    // its result is freed. Decoded pixels are freed by a worker as well: a
    // scene change drops them in the frame that loads the next scene, which
    // giving megabytes back to the system would slow.
    void Drop(const std::string& fullPath) {
        std::shared_ptr<Texture> texture;  // a device texture goes here, after the lock
        std::lock_guard lock(mutex_);
        auto it = jobs_.find(fullPath);
        if (it == jobs_.end()) return;
        Unqueue(fullPath);
        // Without workers its pixels, if decoded, are freed here with the job.
        if (it->second.result.valid() && Workers::Available()) {
            auto release = [result = std::move(it->second.result)]() mutable {
                result = {};
                return Decoded{};
            };
            queue_.push_front({std::string(), std::packaged_task<Decoded()>(std::move(release))});
            wake_.notify_one();
        }
        texture = std::move(it->second.texture);
        jobs_.erase(it);
    }
    size_t Count() {
        std::lock_guard lock(mutex_);
        return jobs_.size();
    }
    void Hold(bool hold) {
        {
            std::lock_guard lock(mutex_);
            held_ = hold;
        }
        wake_.notify_all();
    }

private:
    static constexpr size_t kThreads = 2;
    struct Job {
        float scale = 1;
        bool onDevice = false;  // for the next scene: its texture is made ahead
        std::future<Decoded> result;
        // Once made ahead: the texture (already on the device), or why the
        // picture did not decode.
        bool made = false;
        std::shared_ptr<Texture> texture;
        std::string error;
    };
    struct Queued {
        std::string path;
        std::packaged_task<Decoded()> task;
    };
    // One more worker for the queue, up to kThreads, where there are any
    // (the lock held). Without them the main thread takes the queue.
    void AddWorker() {
        if (Workers::Available() && threads_.size() < kThreads) threads_.push_back(Workers::Start([this] { Work(); }));
    }
    // Takes a file's job off the queue (the lock held).
    std::optional<std::packaged_task<Decoded()>> Unqueue(const std::string& fullPath) {
        auto it = std::find_if(queue_.begin(), queue_.end(), [&](const Queued& q) { return q.path == fullPath; });
        if (it == queue_.end()) return std::nullopt;
        auto task = std::move(it->task);
        queue_.erase(it);
        return task;
    }
    // Without workers: the first waiting job, decoded on this thread.
    void DecodeOneHere() {
        std::packaged_task<Decoded()> job;
        {
            std::lock_guard lock(mutex_);
            if (held_ || queue_.empty()) return;
            job = std::move(queue_.front().task);
            queue_.pop_front();
        }
        job();
    }
    void Work() {
        for (;;) {
            std::packaged_task<Decoded()> job;
            {
                std::unique_lock lock(mutex_);
                // Workers done without (as the browser has it) leave the
                // queue to the main thread, ones started before included.
                wake_.wait(lock, [this] { return stop_ || (!held_ && Workers::Available() && !queue_.empty()); });
                if (stop_) return;
                job = std::move(queue_.front().task);
                queue_.pop_front();
            }
            job();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Queued> queue_;
    std::map<std::string, Job> jobs_;  // by full path
    std::vector<std::thread> threads_;
    bool stop_ = false;
    bool held_ = false;
};

// An SVG for its first draw: its size read from the file now, its pixels
// queued for the workers. Refused as a decode would refuse it.
std::shared_ptr<Texture> PendingTexture(const std::string& fullPath, float scale, std::string& error) {
    auto bytes = Files::ReadAll(fullPath);
    int w = 0, h = 0;
    if (!bytes) error = "cannot read " + fullPath;
    else if (!SvgNaturalSize(*bytes, w, h)) error = "the SVG does not state its size (width and height, or a viewBox)";
    else
        error = Image::SizeProblem(std::max(w, 1) * static_cast<double>(std::max(scale, 1.0f)),
                                   std::max(h, 1) * static_cast<double>(std::max(scale, 1.0f)));
    if (!error.empty()) return nullptr;
    // The size the rasteriser will make of the size DecodePicture asks for:
    // the picture scaled to fit it, each side rounded up.
    const int askW = std::max(1, static_cast<int>(std::lround(w * scale)));
    const int askH = std::max(1, static_cast<int>(std::lround(h * scale)));
    const float fit = std::min(static_cast<float>(askW) / std::max(w, 1), static_cast<float>(askH) / std::max(h, 1));
    auto texture = std::make_shared<Texture>(std::max(1, static_cast<int>(std::ceil(std::max(w, 1) * fit))),
                                             std::max(1, static_cast<int>(std::ceil(std::max(h, 1) * fit))), scale,
                                             Prefetcher::Get().Pending(fullPath, scale));
    texture->SetSourceFile(fullPath);
    return texture;
}

std::shared_ptr<Texture> LoadTexture(const std::string& fullPath, std::string& error) {
    InitPictureDecoders();
    float scale = DecodeScale(fullPath);
    if (auto prefetched = Prefetcher::Get().Take(fullPath, scale, error)) return *prefetched;
    if (Resources::decodeInBackground && IsSvg(fullPath)) return PendingTexture(fullPath, scale, error);
    return MakeTexture(fullPath, DecodePicture(fullPath, scale), error);
}

const bool kLoaders = [] {
    std::vector<std::string> ext = {".png", ".jpg", ".jpeg", ".svg"};
    Resources::RegisterLoader(typeid(Texture), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(LoadTexture(full, error));
    });
    Resources::RegisterLoader(typeid(Sprite), ext, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(Sprite::Create(LoadTexture(full, error)));
    });
    Resources::RegisterPrefetcher(
        ext,
        [](const std::string& full, PrefetchFor use) {
            Prefetcher::Get().Start(full, DecodeScale(full), use == PrefetchFor::NextScene);
        },
        [](const std::string& full) { Prefetcher::Get().Drop(full); });
    return true;
}();

}  // namespace

std::optional<Image> ReadPictureFile(const std::string& fullPath, float svgScale, std::string& error) {
    InitPictureDecoders();
    Decoded d = DecodePicture(fullPath, svgScale);
    if (!d.image) error = d.error;
    return std::move(d.image);
}

std::optional<Image> TakePendingPicture(PendingPicture& pending, bool& opaque, std::string& error) {
    if (pending.claimed.exchange(true)) pending.done.wait();  // a worker is on it
    else pending.Decode();
    opaque = pending.opaque;
    if (!pending.image) error = pending.error;
    return std::move(pending.image);
}

size_t PrefetchedPictureCount() { return Prefetcher::Get().Count(); }
size_t PrefetchedTexturesReady() { return Prefetcher::Get().ReadyCount(); }

void MakePrefetchedTexturesReady() {
    // A room's background is about 7 MB at a laptop's screen size: it goes
    // alone in its frame, smaller pictures several to a frame.
    constexpr size_t kBytesPerFrame = 4u << 20;
    if (render::Dev().renderer) Prefetcher::Get().MakeReady(kBytesPerFrame);
}
void HoldPrefetchWorkers(bool hold) { Prefetcher::Get().Hold(hold); }

void RasteriseSvgsForScreen() {
    const float scale = SvgRasterScale();
    // What each texture was before, for the sprites cut from it.
    struct Before {
        float scale;
        int width, height;
    };
    std::map<const Texture*, Before> before;
    auto redo = [&](Texture& t) {
        if (!t.fromSvg() || before.count(&t)) return;
        before[&t] = {t.rasterScale(), t.width(), t.height()};
        if (t.rasterScale() == scale) return;
        Decoded d = DecodePicture(t.sourceFile(), scale);
        if (d.image) t.Replace(std::move(*d.image), d.scale);
        // One that no longer reads keeps its old pixels (drawn resampled).
    };
    Resources::ForEachCached(typeid(Texture), [&](Asset& a) { redo(static_cast<Texture&>(a)); });
    Resources::ForEachCached(typeid(Sprite), [&](Asset& a) {
        auto& sprite = static_cast<Sprite&>(a);
        if (!sprite.texture) return;
        redo(*sprite.texture);
        auto it = before.find(sprite.texture.get());
        if (it == before.end() || it->second.scale <= 0) return;
        const Texture& t = *sprite.texture;
        const Before& was = it->second;
        float k = t.rasterScale() / was.scale;
        if (k == 1) return;
        Rect& r = sprite.rect;
        // A whole picture stays whole (the rasteriser rounds its size up);
        // a part of one scales with it.
        if (r.x == 0 && r.y == 0 && r.width == was.width && r.height == was.height)
            r = Rect(0, 0, static_cast<float>(t.width()), static_cast<float>(t.height()));
        else r = Rect(r.x * k, r.y * k, r.width * k, r.height * k);
        sprite.pixelsPerUnit *= k;
    });
}

}  // namespace eng
