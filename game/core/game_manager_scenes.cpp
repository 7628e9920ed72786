#include "game/core/game_manager.h"

// The manager's scene changes and its own windows: the quit question and
// the pause menu.
#include "engine/app/app.h"
#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "game/core/scene_change.h"

namespace {

// The boot, the logos and the loading scene are passed through, never
// entered: a change that fails does not go back to them.
bool IsEnterable(const std::string& scene) {
    return scene != "LoadingDataScene" && scene != "Logo" && scene != "load" && scene != "gameManager";
}

}  // namespace

void gameManager::ChangScene(const std::string& sceneId) {
    eng::GameObject* black = eng::GameObject::Find("black2");
    scene_change::PlayStand(eng::GameObject::Find(_playerName));
    scene_change::Cover(black);
    scene_change::OpenLoading(this, sceneId, std::nullopt);  // the door stays as callers set it
}

void gameManager::Quit() {
    if (ActiveSceneName() != "0") ChangScene("0");
    else eng::App::Quit();
    QuiteWindowsActiveControl(false);
}

void gameManager::QuiteWindowsActiveControl(bool isShow) {
    quitWindowShow = isShow;
    if (ActiveSceneName() == "0") {
        eng::GameObject* canvas = eng::GameObject::Find("Canvas_Start");
        if (eng::GameObject* w = canvas ? canvas->FindChild("QuitWindows0") : nullptr) w->SetActive(isShow);
    } else if (quiteWindow) {
        quiteWindow->SetActive(isShow);
    }
}

void gameManager::Back() {
    if (!_canClick) return;
    // A window that holds the key (a page of the pause menu, a picker)
    // closes itself and nothing else happens.
    if (!_ItemBig && OnClickBack) {
        bool toggle = OnClickBack();
        eng::Log::Message(toggle ? "True" : "False");
        if (!toggle) return;
    }
    if (_gamePauseWindow && _gamePauseWindow->activeSelf()) {
        _gamePauseWindow->SetActive(false);
        return;
    }
    if (_ItemBig || _pauseOn) return;
    ShowQuiteWindows();
    _canClick = false;
    Invoke("_v_canClick", 0.3f);
}

bool gameManager::PauseOffered() const {
    // Not over the boot, the logos, the title, loading or the end screens
    // (the demo's, and the full game's ending with its credits): an end
    // screen is a menu of its own, and a slot saved there would only reopen
    // it. The engine's sample is no room of the game either.
    std::string scene = ActiveSceneName();
    return _playerCanMove && scene != "LoadingDataScene" && scene != "Logo" && scene != "0" && scene != "load" &&
           scene != "DemoVersion" && scene != "68" && scene != "sample";
}

void gameManager::OpenPauseMenu() {
    if (!_gamePauseWindow) return;
    if (_gamePauseWindow->activeSelf()) _gamePauseWindow->SetActive(false);
    else if (PauseOffered() && !quitWindowShow && !_ItemBig) _gamePauseWindow->SetActive(true);
}

void gameManager::TrackEnteredScenes() {
    // The scene under the manager counts as entered (a test that starts in
    // a room); in the game it is the logos, which do not.
    if (IsEnterable(ActiveSceneName())) {
        enteredScene_ = ActiveSceneName();
        enteredDoor_ = _doorNum;
    }
    if (sceneLoadedHook_ < 0)
        sceneLoadedHook_ = eng::Scenes::OnSceneLoaded([this](eng::Scene& scene, eng::LoadMode mode) {
            if (mode != eng::LoadMode::Single || !IsEnterable(scene.name())) return;
            enteredScene_ = scene.name();
            enteredDoor_ = _doorNum;
        });
}
