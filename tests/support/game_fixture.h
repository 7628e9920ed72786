#pragma once
// A headless world with the game manager on top of a small scene, a file
// save container in the test's data folder, and a way to restart the game
// with the same folder.
#include <cmath>
#include <string>

#include "engine/input/input_feed.h"
#include "engine/objects/scene.h"
#include "engine/app/app.h"
#include "game/core/anti_addiction_host.h"
#include "game/core/game_manager.h"
#include "game/core/loading_data.h"
#include "game/input/input_manager.h"
#include "game/input/tips_icons.h"
#include "game/input/tips_registry.h"
#include "game/save/file_save_data.h"
#include "game/save/save_data_manager.h"
#include "game/save/save_slots.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/game_settings.h"
#include "support/engine_fixture.h"

namespace game_test {

// What a relaunch of the game starts without: every static of the game.
inline void ResetGameState() {
    SaveSlotManager::Internal_Reset();
    SaveDataManager::Internal_Reset();
    InputManager::Internal_Reset();
    NgTipsIconManager::Internal_Reset();
    NgTextMeshMgr::Internal_Reset();
    NgTipsShowGo::tipsCache.clear();
    gameManager::_bgmOn = true;
    gameManager::_tipsOn = false;
    LoadingData::isInit = false;
    AntiAddictionHost::Internal_Reset();
    // The settings a first start runs with.
    GameSettings::platformOverride.clear();
    GameSettings::Current() = GameSettings{};
    GameSettings::Current().Apply();
}

// The manager's scene with what the manager looks for, without art: eight
// music players, the quit and pause windows, the in-game button root.
inline const char* kManagerScene = R"(
objects:
  - name: gameManager
    components:
      - gameManager:
          quiteWindow: gameManager/Canvas_UI/quitWindow
          _gamePauseWindow: gameManager/Canvas_UI/pauseWindow
          gameUI: gameManager/Canvas_UI/menu
          savingBlock: gameManager/Canvas_UI/savingBlock
          saving: gameManager/savingRoot/saving
    children:
      - name: savingRoot
        children:
          - name: saving
            active: false
            components:
              - SpriteRenderer: {}
              - Saving: { target: . }
      - name: bgm
        children:
          - { name: "1", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "2", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "3", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "4", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "5", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "6", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "7", active: false, components: [ { AudioSource: { loop: true } } ] }
          - { name: "8", active: false, components: [ { AudioSource: { loop: true } } ] }
      - name: Canvas_UI
        children:
          - { name: menu }
          - { name: quitWindow, active: false }
          - { name: pauseWindow, active: false }
          - { name: savingBlock, active: false }
          - { name: test, active: false }
)";

// A scene with a camera, the black cover and, for the title, its quit window.
inline std::string PlainScene(const std::string& name) {
    std::string s = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5 }
  - name: black2
    components:
      - SpriteRenderer: { enabled: false }
)";
    if (name == "0") s += "  - name: Canvas_Start\n    children:\n      - { name: QuitWindows0, active: false }\n";
    if (name == "load") s += "  - name: loading\n    components:\n      - loading: {}\n";
    return s;
}

class GameTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WriteScenes();
    }
    void TearDown() override {
        ResetGameState();
        EngineTest::TearDown();
    }

    virtual void WriteScenes() {
        for (const char* name : {"0", "load", "Logo", "1", "2", "8", "35_2", "68", "69"})
            AddScene(name, PlainScene(name));
        AddScene("gameManager", kManagerScene);
        assets.Write("UI/clickCircle.yaml", "objects:\n  - name: clickCircle\n");
        // The game ships both text tables; the manager loads them at start.
        assets.Write("Language.txt", "id*n*cn*en\n");
        assets.Write("Property.txt", "id*x*cn*en\n");
    }

    // Signs in to the save folder and opens `scene` with the manager on top.
    void Boot(const std::string& scene) {
        auto file = BaseSaveData::New<SaveDataForFile>("", data.path(), "savedata", nullptr);
        file->LoadData(nullptr, nullptr);
        SaveDataManager::SetDefault(file);
        ASSERT_TRUE(eng::Scenes::LoadNow(scene));
        ASSERT_TRUE(eng::Scenes::LoadNow("gameManager", eng::LoadMode::Additive));
        Frames(1);
    }
    // Quits and starts again on the same folders, as a player relaunching.
    void Restart() {
        ResetGameState();
        eng::App::Reset();
        eng::Input::Reset();
        eng::App::InitHeadless(assets.path(), data.path());
        eng::Scenes::SetCatalogue(catalogue);
    }
    void LoadScene(const std::string& name) {
        eng::Scenes::Load(name);
        Frames(1);
    }
    void Seconds(float s) { Frames(static_cast<int>(std::ceil(s * 60 - 1e-3))); }
    void Escape() {
        eng::InputFeed::Key(27, true);
        Frames(1);
        eng::InputFeed::Key(27, false);
        Frames(1);
    }
    static bool QuitRequested() { return eng::App::quitRequested(); }
};

}  // namespace game_test
