#include "game/core/game_manager.h"

// The manager's start and end: it listens to the save, loads the table and
// the achievements, sets the language and the save prompts, starts the
// autosave and the music, and draws the cursor.
#include "engine/objects/scene.h"
#include "engine/render/screen.h"
#include "engine/render/screen_draw.h"
#include "engine/routines/time.h"
#include "game/core/config.h"
#include "game/save/save_data_manager.h"
#include "game/save/saving.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/save_error_prompts.h"
#include "game/ui/scene_error_prompt.h"

void gameManager::Start() {
    _gameManager = gameObject();
    _canClick = true;
    _ControlType = Config::_ControlType;

    if (saving) saving->Listen(SaveDataManager::DefaultShared());

    eng::DontDestroyOnLoad(gameObject());
    eng::Screen::SetCursorVisible(false);
    _ItemBig = _ItemsOn = _SaveLoadOn = false;

    _GM();
    _achiev();
    _sceneNum = SaveDataManager::GetData("sceneNum", "");
    auto& t = table();
    for (int i = 0; i < kTableSize; ++i) t[i] = SaveDataManager::GetData(TableKey(i), 0);

    // The boot has usually settled the language already; asking the system
    // again would only log it twice.
    Changelanguage(NgTextMeshMgr::LanguageType >= 0 ? NgTextMeshMgr::LanguageType : StartLanguage());
    save_error_prompts::Install(SaveDataManager::Default());
    scene_error_prompt::Install();

    StartRoutine("_SaveData");
    StartRoutine("_IE");
    _itemList.assign(12, std::string());
    eng::Time::targetFrameRate = 60;

    if (IsDesktop() && cursorPass_ < 0)
        cursorPass_ = eng::ScreenDraw::AddPass(eng::ScreenDraw::kDebugGuiOrder + 1, [this] { DrawCursor(); });

    TrackEnteredScenes();
}

void gameManager::OnDestroy() {
    if (saving) saving->StopListening();
    if (cursorPass_ >= 0) eng::ScreenDraw::RemovePass(cursorPass_);
    cursorPass_ = -1;
    if (sceneLoadedHook_ >= 0) eng::Scenes::RemoveSceneLoaded(sceneLoadedHook_);
    sceneLoadedHook_ = -1;
    if (ins.get() == this) {
        ins.reset();
        eng::Scenes::SetCameraSizeRule({});
    }
}
