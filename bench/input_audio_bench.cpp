// Cost of one input frame, of reading an input script, and of moving many
// playing sounds on by a frame.
#include <benchmark/benchmark.h>

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/input_script.h"
#include "engine/objects/scene.h"
#include "engine/objects/world.h"

using namespace eng;

namespace {

// A busy frame: pointer moves, a key and a pad axis change, and the reads a
// few input controllers make.
void BM_InputFrame(benchmark::State& state) {
    Input::Reset();
    float x = 0;
    bool down = false;
    for (auto _ : state) {
        InputFeed::MouseMove({x, 100});
        InputFeed::MouseMove({x + 1, 101});
        InputFeed::Key(32, down = !down);
        InputFeed::PadAxisEvent(1, PadAxis::LeftX, down ? 0.5f : -0.5f);
        InputFeed::BeginFrame();
        float sum = 0;
        for (const char* axis : {"Horizontal", "Vertical", "4th Axis", "5th Axis", "6th Axis", "7th Axis", "3rd Axis"})
            sum += Input::GetAxis(axis);
        benchmark::DoNotOptimize(sum + Input::GetKeyDown(350) + Input::anyKeyDown());
        x += 1;
    }
    Input::Reset();
}
BENCHMARK(BM_InputFrame);

void BM_InputScriptParse(benchmark::State& state) {
    std::string text;
    for (int f = 1; f <= 10000; ++f)
        text += std::to_string(f) + (f % 3 ? " pointer move 640.5 360\n" : " key down space # tap\n");
    for (auto _ : state) {
        InputScript script;
        std::string error;
        benchmark::DoNotOptimize(script.Parse(text, "bench", error));
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_InputScriptParse)->Unit(benchmark::kMillisecond);

void BM_AudioAdvance(benchmark::State& state) {
    auto clip = std::make_shared<AudioClip>();
    clip->length = 1e6f;
    std::vector<AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        s->Play();
        sources.push_back(s);
    }
    for (auto _ : state) AudioSource::AdvanceAll(1.0 / 60);
    World::Get().Clear();
}
BENCHMARK(BM_AudioAdvance)->Arg(100);

}  // namespace
