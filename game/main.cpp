// The game's entry point: the engine's application loop over our assets.
#include "engine/app/app.h"
#include "game/core/config.h"
#include "game/devtools/kiv_log_output.h"

int main(int argc, char** argv) {
    eng::AppConfig config;
    config.gameName = "pawprints";
    config.defaultAssets = PAWPRINTS_ASSETS;
    config.builtAssets = PAWPRINTS_BUILT_ASSETS;
    // --scene NAME still boots (saves, input, the game manager), then enters NAME.
    config.bootScene = "LoadingDataScene";
    config.catalogueParts = [] { return Config::CatalogueParts(); };
    KivLogOutput::CreateAtStartWhenWanted();
    return eng::App::Main(argc, argv, config);
}
