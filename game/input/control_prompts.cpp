/*
 * Shows the prompts that fit the way the player controls the game, and moves a simple menu cursor.
 * Most of the components read _ControlType from the game manager, where 0 selects the PC hints, 1
 * the pad hints and 2 the touch hints. The hint and button picture components decide when they are
 * enabled, while the stick watcher and the menu cursor poll InputManager in Update. The pressed
 * look depends on mouse events alone.
 */
#include "game/input/control_prompts.h"

#include <cctype>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/platform/log.h"
#include "engine/platform/system.h"
#include "engine/render/renderer.h"
#include "engine/routines/routine.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

ENG_COMPONENT(OnEn_ControlTypeShow)
ENG_COMPONENT(OnEn_platformShow)
ENG_COMPONENT(OnEn_handleTypeShow)
ENG_COMPONENT(AxisShowObject)
ENG_COMPONENT(whenButtondown)
ENG_COMPONENT(_001_buttonManager)

namespace {
// Accepts null, and leaves an object alone that is already in the wanted state, so calling it
// every frame does not switch anything needlessly.
void SetActive(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace

// ---- hints by input style and platform ---------------------------------------------

void OnEn_ControlTypeShow::Start() {
    gameManager::FindByName(_gameManager);
    // OnEnable may have run before the manager was looked up, which leaves all three hints hidden,
    // so the choice is made again here.
    Apply();
}

void OnEn_ControlTypeShow::OnEnable() { Apply(); }

void OnEn_ControlTypeShow::Apply() {
    // All three are hidden first, so a missing manager or an unlisted style leaves none showing.
    SetActive(_Pc.get(), false);
    SetActive(_XboxPsSwitch.get(), false);
    SetActive(_IphoneAndroid.get(), false);
    gameManager* gm = gameManager::Of(_gameManager);
    if (!gm) return;
    if (gm->_ControlType == 0) SetActive(_Pc.get(), true);
    else if (gm->_ControlType == 1) SetActive(_XboxPsSwitch.get(), true);
    else if (gm->_ControlType == 2) SetActive(_IphoneAndroid.get(), true);
}

void OnEn_ControlTypeShow::ChangeOrder(eng::GameObject* go) {
    if (!go) return;
    // Reaches the direct children that have a renderer; the object itself and deeper levels keep
    // their order.
    for (auto& child : go->children())
        if (auto* r = child->GetComponent<eng::Renderer>()) {
            r->sortingLayerName = std::string("scene");
            r->sortingOrder = -10;
        }
}

void OnEn_platformShow::OnEnable() {
    gameManager* gm = gameManager::FindByName(_gameManager);
    SetActive(_Pc.get(), false);
    SetActive(_IphoneAndroid.get(), false);
    SetActive(_XboxPsSwitch.get(), false);
    // Without a manager the style counts as touch, so a desktop then shows no hint at all.
    int style = gm ? gm->_ControlType : 2;
    std::string platform = platformOverride.empty() ? eng::System::Platform() : platformOverride;
    // Our desktop builds stand where the Windows player did.
    bool desktop = platform == "Windows" || platform == "Linux" || platform == "macOS";
    if (desktop && _Pc) {
        if (style == 0) SetActive(_Pc.get(), true);
        if (style == 1) SetActive(_XboxPsSwitch.get(), true);
    }
    if (platform == "Android" || platform == "iOS") SetActive(_IphoneAndroid.get(), true);
    // Tested apart from the platform, so the pad style shows the pad hints on a phone as well,
    // next to the touch ones.
    if (platform == "Xbox" || platform == "PS4" || style == 1) SetActive(_XboxPsSwitch.get(), true);
}

// ---- a pad button's picture ---------------------------------------------------------------

TipsIconType OnEn_handleTypeShow::IconFor(const std::string& objectName) {
    // The key is what follows the first underscore: "btn_LB" gives "LB", but "menu_btn_LB" gives
    // "btn_LB", which matches nothing. A name without an underscore is used whole.
    size_t at = objectName.find('_');
    std::string key = at == std::string::npos ? objectName : objectName.substr(at + 1);
    std::string lower;
    for (char c : key) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // "cross" matches in any case, whereas the names in the table must match exactly: "LB" is
    // found, "lb" ends in the error log.
    if (lower == "cross") return TipsIconType::Cross;
    static const std::pair<const char*, TipsIconType> kNames[] = {
        {"A", TipsIconType::Confirm},
        {"B", TipsIconType::Cancle},
        {"Y", TipsIconType::OppositeConfirm},
        {"X", TipsIconType::OppositeCancle},
        {"LB", TipsIconType::LB},
        {"LT", TipsIconType::LT},
        {"RB", TipsIconType::RB},
        {"RT", TipsIconType::RT},
    };
    for (auto [name, type] : kNames)
        if (key == name) return type;
    eng::Log::Error(objectName);
    return TipsIconType::None;
}

void OnEn_handleTypeShow::Awake() {
    iconType = IconFor(gameObject()->name);
    // The picture lives on the first child, so one is made when there is none; this also keeps
    // GetChild(0) below valid. Further children are hidden.
    if (gameObject()->childCount() == 0) eng::GameObject::Create("icon", gameObject());
    for (int i = 0; i < gameObject()->childCount(); ++i) SetActive(gameObject()->GetChild(i), i == 0);
    eng::GameObject* first = gameObject()->GetChild(0);
    spr = first->GetComponent<eng::SpriteRenderer>();
    if (!spr) spr = first->AddComponent<eng::SpriteRenderer>();
    spr->sprite = NgTipsIconManager::GetTipsIcon(iconType);
    _gameManager = eng::GameObject::FindObjectOfType<gameManager>(true);
}

void OnEn_handleTypeShow::OnEnable() {
    if (!spr) return;
    gameManager* gm = _gameManager.get();
    // The arrow keys drive the stick's axes and so make the pad the style;
    // a keyboard player sees no pad buttons all the same.
    bool pad = gm && gm->_ControlType == 1 && !gm->KeyboardInUse();
    spr->sprite = pad ? NgTipsIconManager::GetTipsIcon(iconType) : nullptr;
    if (gameObject()->childCount() > 0) SetActive(gameObject()->GetChild(0), pad);
}

// ---- the stick ------------------------------------------------------------------------

void AxisShowObject::Start() { gameManager::FindByName(_gameManager); }

void AxisShowObject::Update() {
    gameManager* gm = gameManager::Of(_gameManager);
    if (!gm || gm->_ControlType != 1) return;
    const std::pair<bool, const char*> axes[] = {{_Horizontal1, "Horizontal1"},
                                                 {_Vertical1, "Vertical1"},
                                                 {_Horizontal2, "Horizontal2"},
                                                 {_Vertical2, "Vertical2"}};
    for (auto [watched, name] : axes) {
        if (!watched) continue;
        float v = InputManager::GetAxis(name);
        // The sign of _GreaterOrLess picks the direction to watch, and 0 reacts to neither. The
        // push must go beyond kPush, so a slight lean does nothing.
        if ((_GreaterOrLess > 0 && v > kPush) || (_GreaterOrLess < 0 && v < -kPush)) {
            SetActive(_object.get(), _showOrHide);
            if (_hideSelf) gameObject()->SetActive(false);
        }
        // Needs exactly 0; between 0 and the threshold the object stays as it is.
        if (_WhenAxis0Hide && v == 0) SetActive(_object.get(), false);
    }
}

void AxisShowObject::OnMouseDown() { SetActive(_object.get(), _showOrHide); }

// ---- pressed look and the menu cursor ---------------------------------------------------------

void whenButtondown::Start() {
    eng::Vec3 p = gameObject()->transform().localPosition();
    _transfprm = {p.x, p.y};
}

void whenButtondown::OnMouseDown() {
    // Worked out from the position stored in Start, not the current one, so repeated presses do
    // not add up and OnMouseUp returns to the same spot. Both set z to 0.
    gameObject()->transform().SetLocalPosition({_transfprm.x + 0.05f, _transfprm.y - 0.1f, 0});
}

void whenButtondown::OnMouseUp() { gameObject()->transform().SetLocalPosition({_transfprm.x, _transfprm.y, 0}); }

void _001_buttonManager::Start() {
    gameManager::FindByName(_gameManager);
    _ButtonDown = false;
}

// Moves the cursor by one place and blocks further steps for kRepeat seconds, so a held stick
// repeats at that pace. _count starts from 1 and stops at the ends: with three buttons, a step
// forward from 3 stays at 3.
void _001_buttonManager::Step(int by) {
    _ButtonDown = true;
    int n = static_cast<int>(_button.size());
    if (by > 0 && _count < n) ++_count;
    if (by < 0 && _count > 1) --_count;
    // Ends a wait still running, which would otherwise lift the block too early for this new step.
    StopRoutine("_IE");
    // The object is passed as a parameter because a coroutine keeps its parameters, while the
    // captures of this temporary lambda would be gone by the time it resumes.
    StartRoutine("_IE", [](_001_buttonManager* self) -> eng::Routine {
        co_await eng::WaitForSeconds{kRepeat};
        self->_ButtonDown = false;
    }(this));
}

void _001_buttonManager::Update() {
    if (!_ButtonDown) {
        if (_Vertical) {
            float v1 = InputManager::Vertical1(), v2 = InputManager::Vertical2();
            if (v1 < 0 || v2 < 0) Step(1);
            else if (v1 > 0 || v2 > 0) Step(-1);
        }
        // Checks the block again since the vertical part may just have stepped; a diagonal push
        // then moves one place, not two.
        if (_Horizontal && !_ButtonDown) {
            float h1 = InputManager::Horizontal1(), h2 = InputManager::Horizontal2();
            if (h1 > 0 || h2 > 0) Step(1);
            else if (h1 < 0 || h2 < 0) Step(-1);
        }
    }
    gameManager* gm = gameManager::Of(_gameManager);
    if (!gm || gm->_ControlType != 1) return;
    // Lights the marker at the cursor and hides the rest: _count 2 is index 1. In other styles the
    // markers are left as they are, though the count still moves.
    for (size_t i = 0; i < _button.size(); ++i) SetActive(_button[i].get(), static_cast<int>(i) + 1 == _count);
}
