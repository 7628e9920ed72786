#include "game/core/loading_data.h"

#include "engine/app/app.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/core/anti_addiction_host.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/input/tips_icons.h"
#include "game/input/tips_registry.h"
#include "game/save/login_flow.h"
#include "game/save/save_data_manager.h"
#include "game/text/ng_text_mesh_mgr.h"

ENG_COMPONENT(LoadingData)

void LoadingData::Start() {
    eng::DontDestroyOnLoad(gameObject());
    InputManager::Init();
    NgTipsIconManager::Init();
    // The tips of the scene left go before the new scene wakes: tips that
    // register as the new scene's objects are enabled must stay registered.
    sceneLoadedHook_ = eng::Scenes::OnSceneWaking([](eng::Scene&, eng::LoadMode) { NgTipsShowGo::LoadScene(); });
    // The logos' pictures (the notice shows from their first frame) are
    // decoded while the save is read and the texts load.
    if (eng::App::startScene().empty()) eng::Scenes::Prefetch("Logo", eng::PrefetchFor::NextScene);
    LoadData();
    AntiAddictionHost::Boot();
    isInit = true;
}

void LoadingData::OnDestroy() {
    if (sceneLoadedHook_ >= 0) eng::Scenes::RemoveSceneLoaded(sceneLoadedHook_);
    sceneLoadedHook_ = -1;
}

void LoadingData::Update() {
    InputManager::OnUpdate();
    EnterStartScene();
    // A failed sign-in is tried again here, one frame later, rather than from
    // inside its own failure callback: a store that keeps failing at once
    // would otherwise nest one call per attempt until the stack runs out.
    if (retryLogin_) {
        retryLogin_ = false;
        StartLogin();
    }
}

void LoadingData::LateUpdate() { InputManager::OnLateUpdate(); }

void LoadingData::LoadData() {
    baseLoginFlow = createLoginFlow ? createLoginFlow(false) : LoginFlow::CreateLoginFlow(false);
    StartLogin();
}

void LoadingData::StartLogin() {
    if (!baseLoginFlow) return;
    eng::Handle<LoadingData> self(this);
    baseLoginFlow->StartLogin(
        [self] {
            if (self) self->LoginSuccess();
        },
        [self](const std::string& reason) {
            if (self) self->LoginFail(reason);
        });
}

void LoadingData::LoginSuccess() { StartGame(); }

void LoadingData::LoginFail(const std::string& reason) {
    // A few more tries on later frames cover a store that is slow to come
    // up; a save that cannot be read at all must not hold the game on this
    // scene. The container that failed never writes, so the file stays as
    // it is for the next launch.
    if (++loginFailures_ < kLoginTries) {
        retryLogin_ = true;
        return;
    }
    eng::Log::Error("save data could not be loaded (" + std::to_string(kLoginTries) + " tries): " + reason +
                    "; the game goes on, and nothing is saved until the next launch");
    StartGame();
}

void LoadingData::StartGame() {
    // The texts are settled before the logos' labels show; the manager
    // confirms the same language when it starts.
    const int language = gameManager::StartLanguage();
    NgTextMeshMgr::Init(language);
    NgTextMeshMgr::ChangeLanguage(language);
    // --scene NAME: no logos; the room is entered once the manager is up.
    enterScene_ = eng::App::startScene();
    if (enterScene_ == "gameManager") enterScene_.clear();  // brought in anyway, never entered
    if (enterScene_.empty()) eng::Scenes::Load("Logo");
    if (!gameManager::ins) eng::Scenes::Load("gameManager", eng::LoadMode::Additive);
}

void LoadingData::EnterStartScene() {
    gameManager* gm = gameManager::Ins();
    // Started: it has marked itself persistent and read the save.
    if (enterScene_.empty() || !gm || !gameManager::_gameManager) return;
    // As a player finds it: the saved progress, else a new game's table,
    // arriving by door 1 through the loading scene.
    if (!SaveDataManager::HasData("sceneNum")) gm->_GM();
    gm->_doorNum = 1;
    gm->ChangScene(enterScene_);
    enterScene_.clear();
}

void LoadingData::delayGotoScene() { eng::Scenes::Load(editorGotoScene); }

void LoadingData::Init() {
    if (eng::GameObject::FindObjectOfType<LoadingData>(true)) return;
    eng::GameObject* go = eng::GameObject::Create("LoadingData");
    go->AddComponent<LoadingData>();
    eng::DontDestroyOnLoad(go);
}
