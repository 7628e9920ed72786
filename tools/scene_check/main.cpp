// scene_check [--assets DIR] [--built-assets DIR]: prints the checker's findings; exits 1 when there are any.
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/app/app.h"
#include "engine/platform/paths.h"
#include <unistd.h>
#include "tools/scene_check/scene_check.h"

int main(int argc, char** argv) {
    std::string assets = "assets", built = PAWPRINTS_BUILT_ASSETS;
    // Each position is tested as an option name with the next argument as its value, so a last
    // option without a value is ignored.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--assets") assets = argv[i + 1];
        if (std::string(argv[i]) == "--built-assets") built = argv[i + 1];
    }
    if (!std::filesystem::exists(assets + "/settings/scenes.yaml")) {
        std::fprintf(stderr, "scene_check: no settings/scenes.yaml under %s (use --assets DIR)\n", assets.c_str());
        return 2;
    }
    // The process id in the name gives runs at the same time separate data folders.
    auto data = std::filesystem::temp_directory_path() / ("scene_check." + std::to_string(::getpid()));
    eng::Paths::SetBuiltAssetsPath(built);  // the synthesised sounds
    eng::App::InitHeadless(assets, data.string());
    auto findings = scene_check::CheckCatalogue(assets);
    eng::App::Reset();
    // The findings own their strings, so they can still be printed after the engine is reset and
    // this folder is gone.
    std::filesystem::remove_all(data);
    for (auto& f : findings) std::printf("%s: %s\n", f.scene.c_str(), f.what.c_str());
    std::printf("scene_check: %zu finding%s\n", findings.size(), findings.size() == 1 ? "" : "s");
    // 1 means findings, while the 2 returned above means the assets folder was not usable.
    return findings.empty() ? 0 : 1;
}
