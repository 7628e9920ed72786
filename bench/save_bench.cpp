// The game's save of about 270 keys: serialising, parsing, and a whole
// automatic save (serialise, atomic write, flush to disk).
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"

#include <filesystem>
#include <stdlib.h>

#include "engine/platform/log.h"
#include "game/save/file_save_data.h"

namespace {

// The keys of the game's main save: scene, door, the 251-entry game-state
// table and a handful of achievement records.
StringTable GameSave() {
    StringTable t;
    t.Set("sceneNum", "35_2");
    t.Set("doorNum", "2");
    for (int i = 0; i <= 250; ++i)
        t.Set("_sceneManager[0][" + std::to_string(i) + "]", std::to_string((i * 37) % 1000));
    for (int i = 0; i < 13; ++i) t.Set("Achievement_" + std::to_string(i), i % 2 ? "100" : "35.5");
    return t;
}

void BM_SaveSerialise(benchmark::State& state) {
    const StringTable t = GameSave();
    for (auto _ : state) {
        std::string json = t.ToJson();
        benchmark::DoNotOptimize(json);
    }
    state.counters["keys"] = static_cast<double>(t.size());
    state.counters["bytes"] = static_cast<double>(t.ToJson().size());
}
BENCHMARK(BM_SaveSerialise)->Unit(benchmark::kMicrosecond);

void BM_SaveParse(benchmark::State& state) {
    const std::string json = GameSave().ToJson();
    for (auto _ : state) {
        StringTable t;
        std::string error;
        bool ok = BaseFileSaveData::ParseSaveBytes(json, &t, &error);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_SaveParse)->Unit(benchmark::kMicrosecond);

// One changed key, then the save the autosave would run: the whole table
// serialised and written through the atomic, synced file write.
void BM_AutoSaveToDisk(benchmark::State& state) {
    eng::Log::SetConsoleEcho(false);
    BenchFolder folder;
    auto d = BaseSaveData::New<SaveDataForFile>("", folder.path(), "savedata");
    d->LoadData(nullptr, nullptr);
    const StringTable save = GameSave();
    for (auto& [k, v] : save.entries()) d->SetString(k, v);
    int n = 0;
    for (auto _ : state) {
        d->SetInt("doorNum", ++n % 8);
        d->SaveDataNow();
    }
    d->Dispose();
    eng::Log::SetConsoleEcho(true);
}
BENCHMARK(BM_AutoSaveToDisk)->Unit(benchmark::kMicrosecond);

}  // namespace
