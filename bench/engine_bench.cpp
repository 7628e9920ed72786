// Frame cost of a synthetic scene, load time of a large scene file, and
// how fast a hostile one is rejected.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <string>

#include "engine/app/app.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/objects/yaml.h"

using namespace eng;

namespace {

struct BenchSpin : Component {
    float _speed = 0.01f;
    void Update() override {
        Vec3 p = transform().localPosition();
        p.x += _speed;
        if (p.x > 10) p.x = -10;
        transform().SetLocalPosition(p);
    }
    template <class B> static void Describe(B& b) { b.field("_speed", &BenchSpin::_speed); }
};
ENG_COMPONENT(BenchSpin)

// Polls a condition every frame, the shape of most waiting routines.
struct BenchPoll : Component {
    int _i = 0;
    bool _poll = false;
    int hits = 0;
    void OnEnable() override {
        if (_poll) StartRoutine("_IE", _IE());
    }
    Routine _IE() {
        for (;;) {
            co_await NextFrame{};
            if (transform().localPosition().x > 9.99f) ++hits;
        }
    }
    template <class B> static void Describe(B& b) { b.field("_i", &BenchPoll::_i).field("_poll", &BenchPoll::_poll); }
};
ENG_COMPONENT(BenchPoll)

// One object of the synthetic scene: a spinner and a poller that polls
// when its running number is odd.
std::string ObjectText(const std::string& indent, const std::string& name, const std::string& position,
                       const char* speed, int n) {
    return indent + "- name: " + name + "\n" + indent + "  position: " + position + "\n" + indent + "  components:\n" +
           indent + "    - BenchSpin: { _speed: " + speed + " }\n" + indent +
           "    - BenchPoll: { _i: " + std::to_string(n) + ", _poll: " + (n % 2 ? "true" : "false") + " }\n";
}

// Roots with 19 children each (100 roots: 2,000 objects, 4,000
// components), every other BenchPoll polling (a quarter of all components).
std::string SceneText(int roots = 100) {
    std::string s = "objects:\n";
    int n = 0;
    for (int r = 0; r < roots; ++r) {
        s += ObjectText("  ", "group" + std::to_string(r), "[0, " + std::to_string(r % 10) + ", 0]", "0.02", n++);
        s += "    children:\n";
        for (int c = 0; c < 19; ++c)
            s += ObjectText("      ", "item" + std::to_string(c), "[" + std::to_string(c) + ", 0.5, 0]", "0.01", n++);
    }
    return s;
}

struct Fixture {
    BenchFolder folder;
    explicit Fixture(int objects = 2000) {
        folder.Write("scenes/big.yaml", SceneText(objects / 20));
        folder.StartEngine("[big]");
    }
};

void BM_Frame2000Objects(benchmark::State& state) {
    Fixture f;
    Scenes::LoadNow("big");
    App::RunFrames(10);      // past the starts
    DrawEveryFrame drawing;  // as before frames were drawn only on change
    for (auto _ : state) App::RunFrames(1);
    state.counters["routines"] = static_cast<double>(Routines::RunningCount());
}
BENCHMARK(BM_Frame2000Objects)->Unit(benchmark::kMicrosecond);

// Each load replaces the previous copy, so a round is one teardown and one
// build; 16,000 objects against 2,000 shows whether both stay linear (a
// ratio near 8).
void BM_LoadObjectScene(benchmark::State& state) {
    Fixture f(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (!Scenes::LoadNow("big")) state.SkipWithError("load failed");
    }
}
BENCHMARK(BM_LoadObjectScene)->Arg(2000)->Arg(16000)->Unit(benchmark::kMillisecond);

// A file of N nested '[' (never closed) is rejected in time that does not
// grow with N: the reader stops at the nesting limit.
void BM_RejectNestedLists(benchmark::State& state) {
    const std::string text = "v: " + std::string(static_cast<size_t>(state.range(0)), '[') + "\n";
    for (auto _ : state) {
        try {
            Yaml::Parse(text);
            state.SkipWithError("accepted");
        } catch (const YamlError&) {
        }
    }
}
BENCHMARK(BM_RejectNestedLists)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
