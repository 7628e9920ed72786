// Scene changes: cover the screen with the scene's "black2", tell the game
// manager where to go and through which door, and open the loading scene,
// which opens the target half a second later.
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "game/core/game_manager.h"
#include "game/core/scene_change.h"

using scene_change::Cover;
using scene_change::OpenLoading;
using scene_change::PlayStand;

namespace {
// Searches by the manager's current _playerName; null while there is no game manager.
eng::GameObject* FindPlayer() {
    return gameManager::ins ? eng::GameObject::Find(gameManager::ins->_playerName) : nullptr;
}
}  // namespace

class clickToNextScene : public eng::Component {
public:
    std::string _sceneName;
    int _doorNum = 1;
    bool _mouseDown = false;
    eng::Handle<eng::GameObject> _black2, _gameManager, _player;

    template <class B> static void Describe(B& b) {
        b.field("_sceneName", &clickToNextScene::_sceneName).field("_doorNum", &clickToNextScene::_doorNum);
    }

protected:
    void Start() override {
        _black2 = eng::GameObject::Find("black2");
        _gameManager = eng::GameObject::Find("gameManager");
        _player = FindPlayer();
    }
    void OnMouseDown() override {
        // The flag stays set after the first click, so further clicks while the loading scene is
        // being opened do not start the change again.
        if (_mouseDown) return;
        _mouseDown = true;
        PlayStand(_player.get());
        Cover(_black2.get());
        OpenLoading(gameManager::Of(_gameManager), _sceneName, _doorNum);
    }
};
ENG_COMPONENT(clickToNextScene)

class colliderToNextScene : public eng::Component {
public:
    bool _nextOrPrivous = true;
    template <class B> static void Describe(B& b) { b.field("_nextOrPrivous", &colliderToNextScene::_nextOrPrivous); }

protected:
    void OnMouseDown() override {
        // Steps to the neighbour in build order, without cover, door or loading scene: from index
        // 4, true opens 5 and false opens 3.
        if (eng::Scene* s = eng::Scenes::ActiveScene()) eng::Scenes::Load(s->buildIndex() + (_nextOrPrivous ? 1 : -1));
    }
};
ENG_COMPONENT(colliderToNextScene)

class collTagToNextScene : public eng::Component {
public:
    // Despite its name this is compared with the other object's tag, not with its name.
    std::string _colliderName;
    std::string _sceneName;
    int _doorNum = 1;
    bool _collider = false;
    eng::Handle<eng::GameObject> _black2, _gameManager;

    template <class B> static void Describe(B& b) {
        b.field("_colliderName", &collTagToNextScene::_colliderName)
            .field("_sceneName", &collTagToNextScene::_sceneName)
            .field("_doorNum", &collTagToNextScene::_doorNum);
    }

protected:
    void Start() override {
        _black2 = eng::GameObject::Find("black2");
        _gameManager = eng::GameObject::Find("gameManager");
    }
    void OnTriggerEnter2D(eng::Collider2D& other) override {
        // The flag is set only after the tag has matched, so an object with another tag passing
        // through does not use up the exit.
        if (_collider || other.gameObject()->tag != _colliderName) return;
        _collider = true;
        Cover(_black2.get());
        OpenLoading(gameManager::Of(_gameManager), _sceneName, _doorNum);
    }
};
ENG_COMPONENT(collTagToNextScene)

class OnEn_toNextScene : public eng::Component {
public:
    std::string _scene;
    int _doorNum = 1;
    eng::Handle<eng::GameObject> _player, _black2, _gameManager;

    template <class B> static void Describe(B& b) {
        b.field("_scene", &OnEn_toNextScene::_scene).field("_doorNum", &OnEn_toNextScene::_doorNum);
    }

protected:
    // Being enabled is itself the trigger, so the lookups happen here, right before use, instead
    // of in a Start. The player is made to stand before the cover goes on and the loading scene
    // opens.
    void OnEnable() override {
        gameManager* gm = gameManager::FindByName(_gameManager);
        _player = FindPlayer();
        PlayStand(_player.get());
        _black2 = eng::GameObject::Find("black2");
        Cover(_black2.get());
        OpenLoading(gm, _scene, _doorNum);
    }
};
ENG_COMPONENT(OnEn_toNextScene)

class OnDis_toNextScene : public eng::Component {
public:
    std::string _sceneName;
    int _doorNum = 1;
    eng::Handle<eng::GameObject> _black2, _gameManager, _player;

    template <class B> static void Describe(B& b) {
        b.field("_sceneName", &OnDis_toNextScene::_sceneName).field("_doorNum", &OnDis_toNextScene::_doorNum);
    }

protected:
    void Start() override { FindTargets(); }
    // Repeated at each enabling, so OnDisable works with the objects found most recently, whether
    // or not Start has run yet.
    void OnEnable() override { FindTargets(); }
    void OnDisable() override {
        // Leaving the scene by another exit disables this one too; it must
        // not redirect the change already under way.
        if (eng::Scenes::isUnloading()) return;
        // Switching the component off is what opens the next scene. Unlike the click exit, this
        // one does not make the player stand first.
        Cover(_black2.get());
        OpenLoading(gameManager::Of(_gameManager), _sceneName, _doorNum);
    }

private:
    void FindTargets() {
        _black2 = eng::GameObject::Find("black2");
        _gameManager = eng::GameObject::Find("gameManager");
    }
};
ENG_COMPONENT(OnDis_toNextScene)

class SceneLoadTrigger : public eng::Component {
public:
    eng::Handle<OnDis_toNextScene> onDis_ToNextScene;
    eng::Handle<eng::BoxCollider2D> boxCollider2D;
    template <class B> static void Describe(B&) {}

protected:
    void Start() override {
        onDis_ToNextScene = GetComponent<OnDis_toNextScene>();
        boxCollider2D = GetComponent<eng::BoxCollider2D>();
        // OnTriggerEnter2D needs the box to be a trigger, so it is made one here whatever the
        // scene file says.
        if (boxCollider2D) boxCollider2D->isTrigger = true;
    }
    void OnTriggerEnter2D(eng::Collider2D&) override {
        // Any collider sets this off, as there is no tag check. Disabling the neighbouring
        // component runs its OnDisable, which covers the screen and opens the loading scene.
        if (onDis_ToNextScene) onDis_ToNextScene->SetEnabled(false);
    }
};
ENG_COMPONENT(SceneLoadTrigger)

class loading : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    eng::AsyncOp _async;
    // Registers the routine under the name that Start passes to StartRoutine; the two strings must
    // stay equal.
    template <class B> static void Describe(B& b) { b.routine("_IE", &loading::_IE); }

    eng::Routine _IE() {
        co_await eng::WaitForSeconds{0.5f};
        // Resolved after the wait rather than before it, so a manager that went away in the
        // meantime ends the routine here.
        gameManager* gm = gameManager::Of(_gameManager);
        if (!gm) co_return;
        // A copy, because the loop below overwrites _nexteName while still comparing each
        // candidate with the scene that failed.
        const std::string target = gm->_nexteName;
        _async = eng::Scenes::LoadAsync(target);
        co_await _async;
        // An empty error means the scene opened, and nothing is left to do.
        if (_async->error().empty()) co_return;
        // The engine has said which scene failed (not in the catalogue, or
        // its file does not load). Rather than a black screen for ever, go
        // back to where the change started, or to the title.
        const std::string back = gm->EnteredScene();
        // With target "7" entered from "3", this tries "3" and then "0". An empty entry scene goes
        // straight to "0", and the scene that has just failed is skipped.
        for (const std::string& scene : {back, std::string("0")}) {
            if (scene.empty() || scene == target) continue;
            eng::Log::Message("back to scene '" + scene + "': scene '" + target + "' could not be opened");
            // The door belongs to the scene the player came from, so it is put back together with
            // that scene; otherwise the player would arrive there at the door meant for the failed
            // target.
            if (scene == back) gm->_doorNum = gm->EnteredDoor();
            // Keeps the manager's record in step with the scene that is really being opened.
            gm->_nexteName = scene;
            _async = eng::Scenes::LoadAsync(scene);
            co_await _async;
            if (_async->error().empty()) co_return;
        }
    }

protected:
    void Start() override {
        _gameManager = eng::GameObject::Find("gameManager");
        // The half second on the loading scene decodes the next scene's
        // pictures in the background and puts them on the device, so the
        // change itself is quick.
        if (gameManager* gm = gameManager::Of(_gameManager))
            eng::Scenes::Prefetch(gm->_nexteName, eng::PrefetchFor::NextScene);
        // Started after the prefetch request, so the routine's half second is time the prefetch
        // can use. Both read the same _nexteName.
        StartRoutine("_IE");
    }
};
ENG_COMPONENT(loading)
