// Scene and template files, read as the loader and the prefetch read them,
// with every authored field read into its component.
#include <stdlib.h>
#include <unistd.h>

#include "engine/objects/game_object.h"
#include "engine/objects/scene_file.h"
#include "engine/objects/yaml.h"
#include "engine/platform/paths.h"
#include "fuzz_support.h"

namespace {
// Every walk a reader may make, down every alias.
size_t Walk(const eng::Yaml& n) {
    size_t count = 1;
    for (eng::Yaml item : n) count += Walk(item);
    return count;
}

// Paths named by fields lead into an empty assets folder: nothing loads.
char gAssets[] = "/tmp/pawprints-fuzz-XXXXXX";
bool EmptyAssets() {
    if (!mkdtemp(gAssets)) return true;
    eng::Paths::SetAssetsPath(gAssets);
    std::atexit([] { rmdir(gAssets); });
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = fuzz::Quiet() && EmptyAssets();
    (void)quiet;
    std::string text(fuzz::Text(data, size));
    try {
        eng::Yaml doc = eng::Yaml::Parse(text);
        fuzz::Require(Walk(doc) <= 8 * (size + 1) + eng::Yaml::kMaxAliasNodes, "a walk stays within the alias limit");
    } catch (const eng::YamlError&) {
    }
    try {
        auto desc = eng::ParseSceneText(text, "fuzz.yaml");
        (void)eng::BuildObjects(*desc);
    } catch (const eng::SceneFileError& e) {
        fuzz::Require(std::string_view(e.what()).starts_with("fuzz.yaml"), "a scene error names the file");
    }
    return 0;
}
