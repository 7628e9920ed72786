// The title screen's buttons, the edition switches and a delayed fade-in.
// Each button component acts when its object is enabled, so a button
// simply shows the object that carries it.
#include <charconv>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/scene.h"
#include "engine/render/renderer.h"
#include "engine/routines/time.h"
#include "game/core/game_manager.h"
#include "game/save/save_data_manager.h"

// These components turn enabling or starting an object into reads and writes of the shared
// gameManager, followed in some cases by a scene change. continueGame acts only when _sceneNum is
// filled, the same test that ifNoSaveDataNoContinue uses before showing its _continue object. What
// the next scene needs is stored on the manager first and the load is requested last. The edition
// components read a manager flag once per hook and do not follow later changes.
// startWaitingAlphaShow stands apart from the manager and chains two named routines that share
// _alpha.
class StartNewGame : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override {
        if (gameManager* gm = gameManager::FindByName(_gameManager)) gm->_GM();
        eng::Scenes::Load("1");
    }
};
ENG_COMPONENT(StartNewGame)

namespace {

// The door the saved scene was entered by; 0 when none was saved, and the
// first door when what was saved is not a number.
int SavedDoor() {
    // A missing key and unreadable text give different doors, so the key is tested before its text
    // is fetched.
    if (!SaveDataManager::HasData("doorNum")) return 0;
    const std::string text = SaveDataManager::GetData("doorNum", "");
    int door = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), door);
    // Both tests are needed because from_chars stops quietly at the first character it cannot use.
    // "12" gives 12, while "12a" parses 12 but leaves the "a" and so gives 1. Empty text, a
    // leading space and a number too large for int also give 1; "-3" is accepted as -3.
    return ec == std::errc() && end == text.data() + text.size() ? door : 1;
}

}  // namespace

class continueGame : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override {
        gameManager* gm = gameManager::FindByName(_gameManager);
        // This guard comes before the writes, so without a manager or a scene name nothing on the
        // manager changes and no scene is loaded.
        if (!gm || gm->_sceneNum.empty()) return;
        gm->_doorNum = SavedDoor();
        gm->_playerCanMove = true;
        // The scene loaded below is "load", not the saved one; the saved name travels in
        // _nexteName and must be set before the load.
        gm->_nexteName = gm->_sceneNum;
        eng::Scenes::Load("load");
    }
};
ENG_COMPONENT(continueGame)

class ifNoSaveDataNoContinue : public eng::Component {
public:
    eng::Handle<eng::GameObject> _continue;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b) { b.field("_continue", &ifNoSaveDataNoContinue::_continue); }

protected:
    void OnEnable() override {
        gameManager* gm = gameManager::FindByName(_gameManager);
        // This only ever shows the object. When the test fails, it keeps the active state it
        // already had.
        if (gm && !gm->_sceneNum.empty() && _continue) _continue->SetActive(true);
        // A new game opens the first room directly: decode its pictures
        // while the player looks at the title.
        eng::Scenes::Prefetch("1");
    }
};
ENG_COMPONENT(ifNoSaveDataNoContinue)

class ifBanShuShowHide : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    bool _show = false;
    bool _hide = false;
    template <class B> static void Describe(B& b) {
        b.field("_object", &ifBanShuShowHide::_object)
            .field("_show", &ifBanShuShowHide::_show)
            .field("_hide", &ifBanShuShowHide::_hide);
    }

protected:
    void OnEnable() override {
        if (!gameManager::ins || !gameManager::ins->_banshu || !_object) return;
        // With both flags set the object is shown and then hidden, so it ends inactive; with
        // neither set it is left alone.
        if (_show) _object->SetActive(true);
        if (_hide) _object->SetActive(false);
    }
};
ENG_COMPONENT(ifBanShuShowHide)

class CustomerBtn : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    // A missing manager counts as the flag being off, so the object hides itself in that case too.
    void Start() override { gameObject()->SetActive(gameManager::ins && gameManager::ins->_banshu); }
};
ENG_COMPONENT(CustomerBtn)

class s1_ifGoogle : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void Start() override {
        eng::Handle<eng::GameObject> slot;
        gameManager* gm = gameManager::FindByName(slot);
        if (!gm || !gm->_isGoogle) return;
        // Child 0 is passed over. The childCount test covers shorter lists: with 5 children, only
        // 1 to 4 are visited.
        for (int i = 1; i <= 7 && i < gameObject()->childCount(); ++i) {
            eng::GameObject* child = gameObject()->GetChild(i);
            if (eng::GameObject* pic = child->FindChild("pic")) pic->SetActive(false);
            if (eng::GameObject* text = child->FindChild("text")) text->SetActive(true);
        }
    }
};
ENG_COMPONENT(s1_ifGoogle)

class startWaitingAlphaShow : public eng::Component {
public:
    float _waitTime = 1;
    float _alpha = 0;

    template <class B> static void Describe(B& b) {
        b.field("_waitTime", &startWaitingAlphaShow::_waitTime);
        // The routines are started and stopped by these strings, so the names here must match
        // those used in _Start and Begin.
        b.routine("_Start", &startWaitingAlphaShow::_Start).routine("_show", &startWaitingAlphaShow::_show);
    }

    eng::Routine _Start() {
        _alpha = 0;
        co_await eng::WaitForSeconds{_waitTime};
        // The fade runs as a routine of its own, which is why Begin has to stop both names.
        StartRoutine("_show");
    }

    eng::Routine _show() {
        while (_alpha < 1) {
            SetColour(_alpha);
            _alpha += 0.05f;
            co_await eng::WaitForSeconds{0.05f};
        }
        // The last value set inside the loop lies below 1, about 0.95, so full opacity has to be
        // set separately.
        SetColour(1);
    }

protected:
    void OnEnable() override { Begin(); }
    void Start() override { Begin(); }
    void OnDisable() override { StopAllRoutines(); }

private:
    // Enabling and starting both begin the fade; one run at a time keeps it
    // at 20 steps.
    void Begin() {
        StopRoutine("_Start");
        StopRoutine("_show");
        _alpha = 0;
        // The sprite is made transparent before the routine starts, so it stays invisible
        // throughout _waitTime.
        SetColour(0);
        StartRoutine("_Start");
    }
    // The whole colour is replaced, so any tint on the sprite becomes white. Without a sprite
    // renderer the call does nothing.
    void SetColour(float alpha) {
        if (auto* sprite = gameObject()->GetComponentInChildren<eng::SpriteRenderer>())
            sprite->color = eng::Color{1, 1, 1, alpha};
    }
};
ENG_COMPONENT(startWaitingAlphaShow)
