#pragma once
// A temporary folder for benchmark assets and data, removed with it, and a
// headless engine opened on it when asked.
#include <string>

#include "engine/app/app.h"
#include "engine/objects/scene.h"
#include "engine/render/present.h"
#include "tests/support/temp_dir.h"

// Draws every frame while alive: benchmarks of drawing measure it even
// though their scenes stand still.
class DrawEveryFrame {
public:
    DrawEveryFrame() { eng::render::SetRedrawMode(eng::render::RedrawMode::Always); }
    ~DrawEveryFrame() { eng::render::SetRedrawMode(eng::render::RedrawMode::OnChange); }
};

class BenchFolder : public testing_support::TempDir {
public:
    BenchFolder() : TempDir("pawprints-bench-") {}
    ~BenchFolder() {
        if (started_) eng::App::Reset();
    }
    // A headless engine on this folder, `scenes` (a YAML list) its catalogue.
    void StartEngine(const std::string& scenes = "[]") {
        Write("settings/scenes.yaml", "scenes: " + scenes + "\n");
        eng::App::Reset();
        eng::App::InitHeadless(path(), path() + "/data");
        started_ = true;
    }

    // A headless engine with the game manager up first, as in the game, then
    // the room `name` built from `yaml`; false when either fails to load.
    bool StartRoomWithManager(const std::string& name, const std::string& yaml) {
        Write("scenes/gameManager.yaml", "objects:\n  - name: gameManager\n    components: [ gameManager ]\n");
        Write("scenes/" + name + ".yaml", yaml);
        StartEngine("[gameManager, \"" + name + "\"]");
        if (!eng::Scenes::LoadNow("gameManager")) return false;
        eng::App::RunFrames(1);
        return eng::Scenes::LoadNow(name);
    }

private:
    bool started_ = false;
};
