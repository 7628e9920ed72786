// One headless frame with 200 running tweens of the compliance module (a
// fade and a glide each on 100 objects), next to the same frame without
// them: the difference is what the tweens cost.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/objects/game_object.h"
#include "engine/render/renderer.h"
#include "game/antiaddiction/anti_tweener.h"

static void RunFrames(benchmark::State& state, bool tweens) {
    BenchFolder folder;
    folder.StartEngine();
    for (int i = 0; i < 100; ++i) {
        eng::GameObject* go = eng::GameObject::Create("tweened");
        go->AddComponent<eng::SpriteRenderer>();
        if (!tweens) continue;
        AntiTweenAlpha::Begin(go, 2, 0)->SetLoopType(AntiTweener::Style::PingPong);
        AntiTweenPosition::Begin(go, 3, {5, 5, 0})->SetLoopType(AntiTweener::Style::Loop);
    }
    eng::App::RunFrames(2);
    for (auto _ : state) eng::App::RunFrames(1);
}

static void BM_Frame200Tweens(benchmark::State& state) { RunFrames(state, true); }
static void BM_Frame100ObjectsNoTweens(benchmark::State& state) { RunFrames(state, false); }
BENCHMARK(BM_Frame200Tweens)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame100ObjectsNoTweens)->Unit(benchmark::kMicrosecond);
