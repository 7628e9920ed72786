// The two editions on the shipped assets: the demo's catalogue is its 21
// scenes (and the engine's sample), the full edition's the whole game's 75;
// the game started on a full-edition room plays it in the full edition and
// refuses it in the demo.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/app/app.h"
#include "engine/objects/scene.h"
#include "game/core/config.h"
#include "support/game_process.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> CatalogueOf(const std::vector<std::string>& parts) {
    testing_support::TempDir data;
    eng::App::InitHeadless(PAWPRINTS_ASSETS, data.path());
    eng::Scenes::SetCatalogueParts(parts);
    eng::Scenes::LoadCatalogue();
    std::vector<std::string> names = eng::Scenes::Catalogue();
    eng::Scenes::SetCatalogueParts({});
    eng::App::Reset();
    names.erase(std::remove(names.begin(), names.end(), "sample"), names.end());
    return names;
}

// Scene names: a path's last part.
std::vector<std::string> Names(std::vector<std::string> paths) {
    for (std::string& p : paths) p = p.substr(p.rfind('/') + 1);
    return paths;
}

TEST(Editions, EachCatalogueIsItsEditionsSceneList) {
    EXPECT_EQ(CatalogueOf({}), Names(Config::DemoVersionSceneExtend()));
    EXPECT_EQ(Config::DemoVersionSceneExtend().size(), 21u);
    EXPECT_EQ(CatalogueOf({"full"}), Names(Config::AllSceneName()));
    EXPECT_EQ(Config::AllSceneName().size(), 75u);
}

TEST(Editions, TheLastChapterPlaysInTheFullEditionOnly) {
    testing_support::TempDir data;
    for (const char* scene : {"54", "66", "68"}) {
        SCOPED_TRACE(scene);
        auto full = testing_support::RunGame(
            {"--headless", "--frames", "5", "--edition", "full", "--scene", scene, "--data-dir", data.path()});
        EXPECT_EQ(full.exitCode, 0) << full.output;
        auto demo = testing_support::RunGame(
            {"--headless", "--frames", "5", "--edition", "demo", "--scene", scene, "--data-dir", data.path()});
        EXPECT_NE(demo.exitCode, 0) << demo.output;
        EXPECT_NE(demo.output.find("in the catalogue"), std::string::npos) << demo.output;
    }
}

}  // namespace
