// Drawing cost: 2,000 sprites a frame on the offscreen target, and the CPU
// share of the real play loop idling in the sample scene at 60 frames per
// second.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <sys/resource.h>

#include <chrono>

#include "engine/app/app.h"
#include "engine/objects/scene.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

using namespace eng;

namespace {

std::shared_ptr<Sprite> Solid(Color c) {
    Image img(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) img.SetPixel(x, y, {c.r, c.g, c.b, (x + y) % 7 ? 1.0f : 0.5f});
    return Sprite::Create(std::make_shared<Texture>(std::move(img)));
}

void BM_Draw2000Sprites(benchmark::State& state) {
    BenchFolder folder;
    folder.StartEngine();
    auto* cam = GameObject::Create("Main Camera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    std::shared_ptr<Sprite> sprites[4] = {Solid({1, 0, 0, 1}), Solid({0, 1, 0, 1}), Solid({0, 0, 1, 1}),
                                          Solid({1, 1, 0, 1})};
    // Sprites of 0.32 units spread over the view, orders mixed; with the
    // argument 1 every fifth is turned (the software renderer's slow path).
    for (int i = 0; i < 2000; ++i) {
        auto* go = GameObject::Create("s" + std::to_string(i));
        go->transform().SetPosition({(i % 50) * 0.35f - 8.5f, (i / 50) * 0.24f - 4.7f, (i % 3) * 0.1f});
        if (state.range(0) && i % 5 == 0) go->transform().SetEulerAngles({0, 0, float(i % 360)});
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = sprites[i % 4];
        r->sortingOrder = i % 17;
        r->color = {1, 1, 1, i % 4 == 0 ? 0.6f : 1.0f};
    }
    App::RunFrames(3);
    DrawEveryFrame drawing;  // the scene stands still
    for (auto _ : state) App::RunFrames(1);
}
BENCHMARK(BM_Draw2000Sprites)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

double CpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

// The real loop, paced by its sleep, for 180 frames (about 3 s). The video
// service is opened on the offscreen software target first, so the figure
// is the game's own work rather than a software GL driver's (which is what
// a machine without a GPU would otherwise pick for a window).
void BM_IdleLoopCpuShare(benchmark::State& state) {
    BenchFolder folder;
    const std::string& data = folder.path();
    std::string assets = PAWPRINTS_ASSETS;
    const char* argv[] = {"pawprints", "--assets", assets.c_str(), "--data-dir", data.c_str(), "--frames", "180"};
    double share = 0;
    for (auto _ : state) {
        App::Reset();
        App::InitHeadless(assets, data);
        double cpu0 = CpuSeconds();
        auto t0 = std::chrono::steady_clock::now();
        App::Main(7, const_cast<char**>(argv), AppConfig{});
        double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        share = (CpuSeconds() - cpu0) / wall;
        state.SetIterationTime(wall);
    }
    state.counters["core_share"] = share;
}
BENCHMARK(BM_IdleLoopCpuShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace
