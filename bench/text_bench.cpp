// Cost of a language change (both tables parsed again) at the game's full
// table size, of one dialogue lookup, and of fitting a long sentence into a
// speech bubble by character and by word.
#include <benchmark/benchmark.h>

#include "bench/bench_support.h"
#include "engine/objects/game_object.h"
#include "engine/objects/resources.h"
#include "engine/text/text_mesh.h"
#include "game/text/ng_text_mesh.h"
#include "engine/app/app.h"
#include "game/text/ng_text_mesh_mgr.h"

using namespace eng;

namespace {

// Every dialogue id with three sentences and every label id, seven
// languages of sentence-sized text each.
struct FullTables {
    BenchFolder folder;
    FullTables() {
        std::string language = "id*n*cn*en*jp*fr*es*de*kr\n", property = language;
        const std::string words = "这是一句用来测量的对话文字*A sentence of ordinary length for measuring";
        for (int id = 1; id <= 165; ++id)
            for (int n = 1; n <= 3; ++n)
                language += std::to_string(id) + "*" + std::to_string(n) + "*" + words + "*" + words + "*" + words +
                            "*" + words.substr(0, words.find('*')) + "\n";
        for (int id = 1; id <= 100; ++id)
            property += std::to_string(id) + "*x*标签*Label*ラベル*Étiquette*Etiqueta*Etikett*라벨\n";
        folder.Write("Language.txt", language);
        folder.Write("Property.txt", property);
        folder.StartEngine();
        Resources::ClearCache();
        NgTextMeshMgr::Internal_Reset();
    }
    ~FullTables() {
        NgTextMeshMgr::Internal_Reset();
        Resources::ClearCache();
    }
};

void BM_TextTablesChangeLanguage(benchmark::State& state) {
    FullTables tables;
    int language = 0;
    for (auto _ : state) {
        NgTextMeshMgr::Init(language);
        language = (language + 1) % 7;
    }
}
BENCHMARK(BM_TextTablesChangeLanguage)->Unit(benchmark::kMicrosecond);

void BM_TextTablesDialogLookup(benchmark::State& state) {
    FullTables tables;
    NgTextMeshMgr::Init(1);
    int id = 1;
    for (auto _ : state) {
        std::string longest;
        benchmark::DoNotOptimize(NgTextMeshMgr::GetText(static_cast<DialogIndex>(id), longest));
        id = id % 165 + 1;
    }
}
BENCHMARK(BM_TextTablesDialogLookup);

// One bubble's text as the game lays it out: break a 120-character
// sentence to the bubble's width (measuring as it goes), then shape it.
void BM_BubbleFit120Characters(benchmark::State& state) {
    const bool byCharacter = state.range(0) == 0;
    BenchFolder folder;
    folder.StartEngine();
    auto* go = GameObject::Create("bubble");
    auto* ng = go->AddComponent<NgTextMesh>();
    auto* text = GameObject::Create("text", go)->AddComponent<TextMesh>();
    text->fontSize = 30;
    ng->textMesh = text;
    ng->width = 2.2f;
    NgTextMeshMgr::LanguageType = byCharacter ? 0 : 1;
    std::string sentence;
    if (byCharacter) {
        const char* chunk = "小猫沿着花园的小路慢慢走，";  // 13 characters
        while (sentence.size() < 120 * 3) sentence += chunk;
        sentence.resize(120 * 3);  // whole three-byte characters
    } else {
        while (sentence.size() < 120) sentence += "The cat walks slowly along the garden path. ";
        sentence.resize(120);
    }
    for (auto _ : state) {
        int lines = 1;
        text->text = ng->FillContent(lines, sentence);
        benchmark::DoNotOptimize(text->layout().width());
    }
    NgTextMeshMgr::Internal_Reset();
}
BENCHMARK(BM_BubbleFit120Characters)->Arg(0)->Arg(1)->ArgNames({"byWord"})->Unit(benchmark::kMicrosecond);

}  // namespace
