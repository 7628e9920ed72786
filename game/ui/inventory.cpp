/*
 * Decides which items are carried, where their icons stand, and how the pad, keyboard or pointer
 * handles one. UI_itemsIcon turns the manager's table into active icons through ItemTable and
 * Carried, and the layout components stack whichever children are active. itemsChose copies the
 * names of active icons into the manager's _itemList and picks from it by index, while
 * clickIconFollowMouse serves a single icon. The flights carry an object to a point measured from
 * the camera. _ItemsOn and _ItemBig on the manager link the parts: both ways of enlarging an item
 * refuse while _ItemBig is set.
 */
#include "game/ui/inventory.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_source.h"
#include "engine/input/key_codes.h"
#include "engine/input/pointer.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/render/screen.h"
#include "engine/routines/routine.h"
#include "engine/routines/time.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

ENG_COMPONENT(UI_itemsIcon)
ENG_COMPONENT(UI_itemsList)
ENG_COMPONENT(itemsList)
ENG_COMPONENT(itemsChose)
ENG_COMPONENT(clickIconFollowMouse)
ENG_COMPONENT(OnEn_itemMoveToUI)
ENG_COMPONENT(OnEn_itemMoveToCenter)
ENG_COMPONENT(UI_ItemsOpen)
ENG_COMPONENT(UI_ItemsOpenUp)
ENG_COMPONENT(UI_ShowBigOpen)
ENG_COMPONENT(itemFocus)
ENG_COMPONENT(OnEn_loadSprite)

const std::array<ItemRow, 62>& ItemTable() {
    // Each row is an icon's child name, the index into the manager's table, and the value there
    // that means carried. "011_drum" shows while table[15] is 2 and hides at 1 or 3; "005_money"
    // shows while table[105] is 0. The size 62 is written out by hand: a further row without
    // raising it does not compile, and raising it without a row leaves a blank entry at the end.
    static const std::array<ItemRow, 62> rows{{
        {"005_key", 2, 1},
        {"008_switch2", 7, 1},
        {"008_earplugBig", 10, 1},
        {"011_drum", 15, 2},
        {"011_coint", 12, 2},
        {"011_toiletPaper", 14, 1},
        {"011_cigarette", 19, 1},
        {"011_light", 18, 2},
        {"009_money", 20, 1},
        {"009_key2", 6, 2},
        {"014_core1", 44, 1},
        {"014_core2", 45, 1},
        {"014_core3", 46, 1},
        {"014_core4", 47, 1},
        {"014_core5", 48, 1},
        {"014_core6", 49, 1},
        {"014_core7", 50, 1},
        {"015_ladder", 52, 1},
        {"020_antenna", 58, 1},
        {"020_fishPole", 59, 2},
        {"020_rope", 60, 1},
        {"020_key", 61, 1},
        {"020_magnet", 63, 1},
        {"019_controler", 64, 1},
        {"021_brick", 73, 1},
        {"021_switch", 90, 1},
        {"021_pipe", 88, kAnyPositive},
        {"025_bulb", 98, 1},
        {"024_crowbar", 100, 1},
        {"009_earPlug", 11, 2},
        {"005_money", 105, 0},
        {"015_Joystick", 107, 1},
        {"012_propeller", 110, 1},
        {"030_bottle", 114, 1},
        {"030_bottle2", 116, 1},
        {"030_pillBottle", 117, 1},
        {"030_syringe", 124, 1},
        {"029_key", 127, 1},
        {"035_board", 128, 1},
        {"035_shovel", 132, 2},
        {"035_drink", 143, 1},
        {"035_hook", 148, 1},
        {"041_key", 152, 1},
        {"043_toyCar", 154, 1},
        {"043_switch", 155, 1},
        {"043_IdCard", 157, 1},
        {"043_IdCard2", 159, 1},
        {"043_toyCarHandle", 164, 1},
        {"043_boardIcon", 172, 1},
        {"043_screwDriverIcon", 173, 1},
        {"044_hookIcon", 175, 1},
        {"043_SecurityUniformIcon", 176, 2},
        {"045_leverIcon", 177, 2},
        {"046_appleIcon", 187, 1},
        {"051_pupuStartIcon", 188, 2},
        {"053_flashlightIcon", 200, 1},
        {"053_DivingHelmetIcon", 202, 1},
        {"061_boxIcon", 209, 1},
        {"057_leverIcon", 210, 3},
        {"058_RedLeverIcon", 211, 1},
        {"063_CarKeyIcon", 212, 1},
        {"059_controlUnitIcon", 217, 1},
    }};
    return rows;
}

bool Carried(const ItemRow& row, const std::vector<int>& table) {
    // A table shorter than a row's index counts the item as not carried instead of reading past
    // the end.
    if (row.entry < 0 || row.entry >= static_cast<int>(table.size())) return false;
    int v = table[row.entry];
    return row.carried == kAnyPositive ? v > 0 : v == row.carried;
}

namespace {

// Accepts null, so a FindChild result can be passed straight in, and leaves an object alone when
// it already has the wanted state.
void SetActive(eng::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

// Tries the handle first and searches by name only when that yields nothing.
gameManager* Manager(eng::Handle<eng::GameObject>& holder) {
    if (gameManager* gm = gameManager::Of(holder)) return gm;
    return gameManager::FindByName(holder);
}

}  // namespace

// ---- refresh and layout ----------------------------------------------------------

void UI_itemsIcon::OnEnable() {
    // Icons start hidden, so nothing from an earlier opening shows until the first refresh 0.1 s
    // later. The routine then refreshes every 0.2 s, the two waits together, and stopping "_IE"
    // first keeps a second loop from running beside it.
    for (auto& child : gameObject()->children()) child->SetActive(false);
    gameManager::FindByName(_gameManager);
    StopRoutine("_IE");
    StartRoutine("_IE", [](UI_itemsIcon* self) -> eng::Routine {
        for (;;) {
            co_await eng::WaitForSeconds{0.1f};
            self->ReFreshItemList();
            co_await eng::WaitForSeconds{0.1f};
        }
    }(this));
}

void UI_itemsIcon::ReFreshItemList() {
    gameManager* gm = Manager(_gameManager);
    if (!gm) return;
    const std::vector<int>& table = gm->table();
    if (table.empty()) return;
    for (const ItemRow& row : ItemTable())
        SetActive(gameObject()->FindChild(row.id), Carried(row, table));  // a missing icon is skipped
}

// Stacks active children downwards from the container's own position and parks the others at (-10,
// -10). An inactive child uses up no step: with the middle one of three hidden, the third stands
// one kStep below the first. _y shifts the stack for one frame only, as it is cleared at the end.
void UI_itemsList::Update() {
    eng::GameObject* c = _gameObject.get();
    if (!c) return;
    eng::Vec3 at = c->transform().position();
    float offset = _y;
    for (auto& child : c->children()) {
        eng::Transform& t = child->transform();
        if (child->activeInHierarchy()) {
            t.SetPosition({at.x, at.y - offset, at.z});
            offset += kStep;
        } else {
            t.SetPosition({-10, -10, t.position().z});
        }
    }
    _y = 0;
}

void itemsList::Update() {
    eng::GameObject* c = _gameObject.get();
    if (!c) return;
    float x = gameObject()->transform().position().x;
    // The limit of nine counts children, not visible icons, so a hidden one among the first nine
    // still takes up one of them, though it leaves no gap in the column.
    int n = std::min(9, c->childCount());
    for (int i = 0; i < n; ++i) {
        eng::GameObject* child = c->GetChild(i);
        if (!child->activeSelf()) continue;
        child->transform().SetPosition({x, _y, 0});
        _y -= _ySubtract;
    }
    // _y is the running cursor of the loop and has to go back to the top for the next frame. With
    // a _ySubtract of 2 the visible icons would stand at 9, 7 and 5.
    _y = 9;
}

// ---- the pad's chooser ---------------------------------------------------------------

gameManager* itemsChose::Manager() const { return gameManager::Of(_gameManager); }

void itemsChose::Start() {
    gameManager::FindByName(_gameManager);
    _chose = gameObject()->FindChild("chose");
    _itemNum = _count = 0;
    eng::GameObject* parent = gameObject()->parent();
    _items = parent ? parent->FindChild("itemsList") : nullptr;
    if (!Manager()) return;
    Fill();
    if (_itemNum > 0) {
        Rearm();
    } else {
        SetActive(_chose.get(), false);
        ShowLayout();
    }
}

void itemsChose::OnEnable() {
    if (gameManager* gm = gameManager::FindByName(_gameManager))
        gm->OnClickBack += BindResult(this, &itemsChose::OnClickBack);
    _buttonDown = false;
    _chose = gameObject()->FindChild("chose");
    eng::GameObject* parent = gameObject()->parent();
    _items = parent ? parent->FindChild("itemsList") : nullptr;
    _itemNum = _count = 0;
    // Reopened, the frame starts again on the first icon with the selection.
    PlaceFrame();
    // Opened before its first start, it still needs the manager.
    if (!Manager() && !gameManager::FindByName(_gameManager)) return;
    // The wait gives icons time to be switched on: UI_itemsIcon hides its children when enabled
    // and refreshes them first after 0.1 s, so a fill at once could find none. Fill counts only
    // icons active in the hierarchy.
    StartRoutine("_IEFill", [](itemsChose* self) -> eng::Routine {
        co_await eng::WaitForSeconds{0.15f};
        self->Fill();
        if (self->_itemNum > 0) {
            SetActive(self->_chose.get(), true);
        } else {
            SetActive(self->_chose.get(), false);
            self->ShowLayout();
        }
    }(this));
}

void itemsChose::OnDisable() {
    // Stopping the routines keeps a pending late fill from writing names back after the slots are
    // cleared below. It also drops Rearm's timer, which is why OnEnable resets _buttonDown itself.
    StopAllRoutines();
    gameManager* gm = Manager();
    if (!gm) return;
    gm->OnClickBack -= BindResult(this, &itemsChose::OnClickBack);
    // Slots 10 and 11 are not the chooser's to clear.
    for (int i = 0; i < 10 && i < static_cast<int>(gm->_itemList.size()); ++i) gm->_itemList[i].clear();
}

void itemsChose::Fill() {
    gameManager* gm = Manager();
    if (!gm || !_items) return;
    _itemNum = 0;  // start and the enabling's late fill may both run
    for (auto& icon : _items->children()) {
        if (!icon->activeInHierarchy()) continue;
        if (_itemNum >= static_cast<int>(gm->_itemList.size())) break;  // the first twelve
        gm->_itemList[_itemNum++] = icon->name;
    }
}

// Blocks stepping for 0.1 s, so a stick held down moves the frame one icon at a time. The old
// timer is stopped first; otherwise it could lift the block early.
void itemsChose::Rearm() {
    _buttonDown = true;
    StopRoutine("_IE");
    StartRoutine("_IE", [](itemsChose* self) -> eng::Routine {
        co_await eng::WaitForSeconds{0.1f};
        self->_buttonDown = false;
    }(this));
}

void itemsChose::ShowLayout() {
    if (_itemsListRefresh) {
        SetActive(_itemsListRefresh.get(), true);
        return;
    }
    eng::GameObject* items = eng::GameObject::Find("items");
    SetActive(items ? items->FindChild("itemsListRefresh") : nullptr, true);
}

void itemsChose::Step(int by) {
    if (auto* sound = GetComponent<eng::AudioSource>()) sound->Play();
    _count += by;
    PlaceFrame();
    Rearm();
}

void itemsChose::PlaceFrame() {
    if (!_chose) return;
    eng::Transform& t = _chose->transform();
    // The frame's home is recorded once, before its first move, and each placement starts from it.
    // For _count 3 the frame stands three kStep below home, however it got there, so no error
    // builds up.
    if (!frameHome_) frameHome_ = t.localPosition();
    t.SetLocalPosition(*frameHome_);
    t.Translate({0, -kStep * static_cast<float>(_count), 0});
}

void itemsChose::Update() {
    gameManager* gm = Manager();
    if (!gm) return;
    // The pad's chooser, or the keyboard's: the arrow keys step and move,
    // Enter or Space takes, Escape puts back, V shows an item big.
    const bool keys = gm->KeyboardInUse();
    // When neither pad nor keyboard is in use, the chooser brings the layout back and closes
    // itself.
    if (gm->_ControlType != 1 && !keys) {
        ShowLayout();
        gameObject()->SetActive(false);
        return;
    }
    const bool confirm = InputManager::IsConfirmDown() || (keys && InputManager::IsKeyboardConfirmDown());
    const bool cancel =
        InputManager::IsCancelDown() || InputManager::GetKeyDown(static_cast<int>(eng::KeyCode::Escape));
    bool browsing = _itemsListRefresh && _itemsListRefresh->activeSelf();
    bool backShown = _back && _back->activeSelf();
    // The big view closes with any of those; the chooser stays open under it.
    if (backShown) {
        if (confirm || cancel) components::SetChildrenActive(_itemsCheck.get(), false);
        return;
    }
    float v1 = InputManager::Vertical1(), v2 = InputManager::Vertical2();
    if (browsing && !backShown && !_buttonDown) {
        // Down is negative on both sticks. The bounds stop at the ends without wrapping: with
        // three icons _count stays within 0 to 2, and with none neither branch can step.
        if ((v1 < 0 || v2 < 0) && _count < _itemNum - 1) Step(1);
        else if ((v1 > 0 || v2 > 0) && _count > 0) Step(-1);
    }
    // A hidden layout together with a set _getItems means an item is being carried, so the axes
    // now move that item and no longer the frame.
    if (_itemsListRefresh && !_itemsListRefresh->activeSelf() && _getItems) {
        eng::Transform& t = _getItems->transform();
        t.Translate({InputManager::Horizontal1() / 7, InputManager::Vertical1() / 7, 0});
        eng::Vec3 p = t.localPosition();
        // The lower limit follows the window's height over its width, and the max keeps a width of
        // 0 from dividing by zero.
        float bottom = kBottomPerAspect * eng::Screen::height() / std::max(1, eng::Screen::width());
        p.y = std::clamp(p.y, bottom, kTopY);
        p.x = std::clamp(p.x, kLeftX, kRightX);
        t.SetLocalPosition(p);
    }
    const std::string& chosen =
        _count >= 0 && _count < static_cast<int>(gm->_itemList.size()) ? gm->_itemList[_count] : "";
    // An empty slot has no name, so the length test keeps a press on it from taking anything.
    // Taking hides the frame and the layout, which switches the next Update from browsing to
    // carrying.
    if (confirm && _chose && _chose->activeSelf() && chosen.size() > 1) {
        SetActive(_chose.get(), false);
        SetActive(_itemsListRefresh.get(), false);
        _getItems = _items ? _items->FindChild(chosen) : nullptr;
        if (_getItems) _getItems->transform().Translate({-1, 0, 0});
    }
    if (cancel) {
        SetActive(_chose.get(), false);
        ShowLayout();
        gameObject()->SetActive(false);
        return;
    }
    const bool showBig = InputManager::IsUpTriggerDown() || (keys && InputManager::IsKeyboardBigViewDown());
    if (showBig && !gm->_ItemBig && _itemsListRefresh && _itemsListRefresh->activeSelf() && chosen.size() >= 2 &&
        _itemsCheck) {
        if (eng::GameObject* big = _itemsCheck->FindChild(chosen)) {
            big->SetActive(true);
            SetActive(_itemsCheck->FindChild("back"), true);
        }
    }
}

// ---- the pointer's drag and double tap ----------------------------------------------------

void clickIconFollowMouse::Start() {
    eng::GameObject* parent = gameObject()->parent();
    _parentOfAStartPoint = parent;
    eng::GameObject* grand = parent ? parent->parent() : nullptr;
    _itemsList = grand ? grand->FindChild("itemsListRefresh") : nullptr;
    gameManager::FindByName(_gameManager);
    _itemsCheck = eng::GameObject::Find("itemsCheck");
    if (!_itemsCheck) {  // usually hidden: look under the bar's root
        eng::GameObject* root = gameObject()->root();
        _itemsCheck = root ? root->FindChild("itemsCheck") : nullptr;
    }
}

void clickIconFollowMouse::OnMouseDown() {
    gameObject()->transform().SetLocalScale({1.1f, 1.1f, 1.1f});
    SetActive(_itemsList.get(), false);
    ++_clickCount;
    // Only the first tap starts the timer; later taps within it just raise _clickCount, which _IE
    // reads when the time is up.
    if (!_clickDown) {
        _clickDown = true;
        StartRoutine("_IE", _IE());
    }
}

void clickIconFollowMouse::OnMouseDrag() {
    // Dragging needs the engine's screen-to-world conversion; until one is set, the icon stays
    // put. Its depth is kept, as only x and y follow the pointer.
    if (!eng::Pointer::screenToWorld) return;
    eng::Vec3 world = eng::Pointer::screenToWorld(eng::Pointer::Current().position);
    _pointPosition = {world.x, world.y};
    eng::Transform& t = gameObject()->transform();
    t.SetPosition({world.x, world.y, t.position().z});
}

void clickIconFollowMouse::OnMouseUp() {
    SetActive(_itemsList.get(), true);
    gameObject()->transform().SetLocalScale({1, 1, 1});
}

void clickIconFollowMouse::OnDisable() {
    // An icon disabled in mid-drag may get no mouse-up, so the layout, scale and tap count are
    // restored here too.
    SetActive(_itemsList.get(), true);
    gameObject()->transform().SetLocalScale({1, 1, 1});
    _clickCount = 0;
    _clickDown = false;
}

// Judges the taps once kDoubleTap has passed. The panel's children are hidden even after a single
// tap, so an enlarged item closes; two or more taps then show the child bearing this icon's name,
// plus "back", if the player can move and neither _ItemsOn nor _ItemBig is set.
eng::Routine clickIconFollowMouse::_IE() {
    co_await eng::WaitForSeconds{kDoubleTap};
    if (eng::GameObject* panel = _itemsCheck.get()) {
        for (auto& child : panel->children()) child->SetActive(false);
        gameManager* gm = gameManager::Of(_gameManager);
        if (_clickCount > 1 && gm && gm->_playerCanMove && !gm->_ItemsOn && !gm->_ItemBig)
            if (eng::GameObject* big = panel->FindChild(gameObject()->name)) {
                big->SetActive(true);
                SetActive(panel->FindChild("back"), true);
            }
    }
    _clickCount = 0;
    _clickDown = false;
}

// ---- flights --------------------------------------------------------------------

void OnEn_itemMoveToUI::OnEnable() {
    _OnMove = true;
    gameManager::FindByName(_gameManager);
    _Camera = eng::GameObject::Find("Main Camera");
    Aim();
}

void OnEn_itemMoveToUI::Aim() {
    if (!_gameObject || !_Camera) {
        _OnMove = false;
        return;
    }
    eng::Vec3 cam = _Camera->transform().position();
    eng::Vec2 off = Offset();
    _UIPosition = {cam.x + off.x, cam.y + off.y, cam.z};
    eng::Vec3 at = _gameObject->transform().position();
    _originalPosition = at;
    _position = {_UIPosition.x - at.x, _UIPosition.y - at.y};
    if (_position.x > 0) _x = _speed;
    else if (_position.x < 0) _x = -_speed;
    else if (ToCentre()) _x = _speed;
    if (_position.y > 0) _y = _speed;
    else if (_position.y < 0) _y = -_speed;
    else if (ToCentre()) _y = _speed;
    // A straight line: the shorter side steps in proportion.
    // (Straight along one axis, the other step becomes 0.)
    float a = std::abs(_position.x), b = std::abs(_position.y);
    // For a target 4 right and 2 up at speed 0.1, _x stays 0.1 and _y becomes 0.1 * 2 / 4 = 0.05,
    // so both sides are covered in the same number of steps.
    if (a > b) _y *= b / a;
    else if (a < b) _x *= a / b;
}

// True once the object is strictly beyond the target on either axis, judged by the direction it
// set out in. An axis with no distance to cover never counts.
bool OnEn_itemMoveToUI::Passed() const {
    eng::Vec3 p = _gameObject->transform().position();
    bool x = (_position.x < 0 && p.x < _UIPosition.x) || (_position.x > 0 && p.x > _UIPosition.x);
    bool y = (_position.y < 0 && p.y < _UIPosition.y) || (_position.y > 0 && p.y > _UIPosition.y);
    return x || y;
}

void OnEn_itemMoveToUI::Update() {
    if (!_gameObject) return;
    if (_OnMove) {
        // Flights to the centre scale with frame time, so _speed is a step per 1/60 s; the others
        // move one full step per frame.
        float scale = ToCentre() ? eng::Time::deltaTime * 60 : 1;
        _gameObject->transform().Translate({_x * scale, _y * scale, 0});
        if (Passed()) _OnMove = false;
        return;
    }
    // Reached on the Update after the flight stops. An object flown to the centre stays where it
    // is.
    if (ToCentre()) {
        if (_hideSelf) gameObject()->SetActive(false);
        return;
    }
    _gameObject->SetActive(false);
    // Put back at its starting point while hidden, so the next time it is shown it begins from
    // there.
    _gameObject->transform().SetPosition(_originalPosition);
    if (_changeGM) components::Assign(gameManager::Of(_gameManager), _i1, _i1Num, _greatEqualLess, *this);
    if (_hideSelf) gameObject()->SetActive(false);
}

// ---- open flags -------------------------------------------------------------------

void UI_ItemsOpen::OnEnable() {
    if (gameManager* gm = gameManager::FindByName(_gameManager)) gm->_ItemsOn = true;
}

void UI_ItemsOpen::OnDisable() {
    // Without _onDis the flag stays raised after this object goes, and something else has to clear
    // it.
    if (gameManager* gm = gameManager::Of(_gameManager); gm && _onDis) gm->_ItemsOn = false;
}

void UI_ItemsOpenUp::Update() {
    // Raised again each frame, so a clear made elsewhere lasts only until this object's next
    // Update.
    if (gameManager* gm = gameManager::Of(_gameManager)) gm->_ItemsOn = true;
}

void UI_ShowBigOpen::OnEnable() {
    if (gameManager* gm = gameManager::FindByName(_gameManager)) gm->_ItemBig = true;
}

void UI_ShowBigOpen::OnDisable() {
    if (gameManager* gm = gameManager::Of(_gameManager); gm && _onDis) gm->_ItemBig = false;
}

void OnEn_loadSprite::OnEnable() {
    auto* r = GetComponent<eng::SpriteRenderer>();
    // Fills in a missing sprite only; one already set on the renderer is kept.
    if (!r || r->sprite || _sprite.empty()) return;
    if (auto sprite = eng::Resources::Load<eng::Sprite>(_sprite)) r->sprite = sprite;
    else eng::Log::Error("图片加载失败 " + _sprite);
}
