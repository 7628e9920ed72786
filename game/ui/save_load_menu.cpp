/*
 * Copies the game's progress into numbered slots and back, and keeps the slot page in step with
 * them. Saving writes scene name, door and game-state table under the slot's keys; loading checks
 * that the scene exists, puts those values into the manager and opens the scene "load"; deleting
 * blanks the keys once the player has agreed. A slot is empty when its saved scene name is empty,
 * and loading, deleting, pictures and prompts decide by that through SavedScene. The display
 * components look it up themselves, on enabling or repeatedly, so saving and deleting need not
 * notify them.
 */
#include "game/ui/save_load_menu.h"

#include <charconv>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/routines/routine.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"
#include "game/input/handle_button_show_object.h"
#include "game/input/input_manager.h"
#include "game/save/save_data_manager.h"
#include "game/ui/pop_up_window.h"

ENG_COMPONENT(pauseShowSaveLoad)
ENG_COMPONENT(UI_SaveLoadOpen)
ENG_COMPONENT(menu_save)
ENG_COMPONENT(menu_load)
ENG_COMPONENT(menu_delete)
ENG_COMPONENT(menu_upChangeSavePic)
ENG_COMPONENT(onEnIfSaveShowObject)
ENG_COMPONENT(menu_upGMshowObject)
ENG_COMPONENT(up_ifSaveShowObject)

namespace save_slot_keys {

std::string SceneKey(int n) { return "sceneNum" + std::to_string(n); }
std::string DoorKey(int n) { return "doorNum" + std::to_string(n); }
// Slot 2, entry 106 gives _save2[0][106]. Saves hold these exact strings, so changing the format
// loses the existing slots.
std::string TableKey(int n, int i) { return "_save" + std::to_string(n) + "[0][" + std::to_string(i) + "]"; }
// A key that was never written and one blanked by DeleteSlot both read as empty.
std::string SavedScene(int n) { return SaveDataManager::Global().GetString(SceneKey(n), ""); }

// Variant rooms share the picture of their base room. Other names must be a whole number from the
// list below: "12" gives saveBG_12, while "17" is not listed and gives an empty result.
std::string PictureFor(const std::string& name) {
    constexpr const char* kFolder = "UI/saveBG/saveBG_";
    if (name == "-1") return std::string(kFolder) + "failed";
    if (name.empty()) return std::string(kFolder) + "0";
    if (name == "30_broken") return std::string(kFolder) + "30";
    if (name == "32_2") return std::string(kFolder) + "32";
    if (name == "35_2") return std::string(kFolder) + "35";
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The number has to fill the whole name: "12a" parses as 12 but stops before the end, so it is
    // refused.
    if (ec != std::errc() || end != name.data() + name.size()) return {};
    // The rooms before the market (1 to 4) are ours; the rest follow the
    // rooms still to come.
    bool pictured = (n >= 1 && n <= 4) || (n >= 5 && n <= 16) || (n >= 18 && n <= 22) || (n >= 27 && n <= 33) ||
                    (n >= 41 && n <= 48) || (n >= 50 && n <= 65) || n == 67;
    return pictured ? std::string(kFolder) + name : std::string();
}

}  // namespace save_slot_keys

using namespace save_slot_keys;

// ---- opening ------------------------------------------------------------------

void pauseShowSaveLoad::Start() { gameManager::FindByName(_gameManager); }

void pauseShowSaveLoad::Open() {
    gameManager* gm = gameManager::Of(_gameManager);
    if (!gm) gm = gameManager::FindByName(_gameManager);
    // The page stays closed when no manager is found, since the player's state cannot be checked
    // then.
    if (gm && gm->_playerCanMove && !gm->_ItemsOn && !gm->_ItemBig && _SaveLoad) _SaveLoad->SetActive(true);
}

void pauseShowSaveLoad::Update() {
    if (InputManager::GetKeyDown(356) || InputManager::GetKeyDown(357)) Open();
}

void UI_SaveLoadOpen::OnEnable() {
    if (gameManager* gm = gameManager::Ins()) gm->_SaveLoadOn = true;
}

void UI_SaveLoadOpen::OnDisable() {
    // With _onDis off, the flag stays set after the page closes.
    if (gameManager* gm = gameManager::Ins(); gm && _onDis) gm->_SaveLoadOn = false;
}

// ---- slot buttons -------------------------------------------------------------------

void SlotButton::ReadNum() {
    eng::GameObject* p = gameObject()->parent();
    eng::GameObject* g = p ? p->parent() : nullptr;
    if (!g) return;
    int n = 0;
    auto [end, ec] = std::from_chars(g->name.data(), g->name.data() + g->name.size(), n);
    // A name such as "3" sets slot 3; one that is not entirely a number leaves _num as it was, at
    // first 0, which the save, load and delete actions refuse.
    if (ec == std::errc() && end == g->name.data() + g->name.size()) _num = n;
}

gameManager* SlotButton::Manager() {
    if (gameManager* gm = gameManager::Of(_gameManager)) return gm;
    return gameManager::FindByName(_gameManager);
}

void menu_save::_save() {
    ReadNum();
    gameManager* gm = Manager();
    if (!gm || _num <= 0) return;
    eng::Log::Message("存档" + std::to_string(_num));
    eng::Scene* scene = eng::Scenes::ActiveScene();
    // Without an active scene the name is empty, and the slot then reads as empty.
    gm->_sceneNum = scene ? scene->name() : std::string();
    SaveDataManager::Global().SetString(SceneKey(_num), gm->_sceneNum);
    SaveDataManager::Global().SetInt(DoorKey(_num), gm->_doorNum);
    const auto& t = gm->table();
    for (int i = 0; i < gameManager::kTableSize; ++i) SaveDataManager::SetData(TableKey(_num, i), t[i]);
    // Comes last, after the scene, door and table entries are all set, so the write is asked for
    // once with the complete slot.
    SaveDataManager::Default().SaveDataNow();
}

void menu_load::SetData(bool fromSlot) {
    // The manager is used unchecked here, so the caller must have made sure there is one, as _load
    // does.
    gameManager* gm = Manager();
    gm->_doorNum = 1;
    gm->_playerScale = true;
    gm->_playerCanMove = true;
    if (fromSlot) {
        gm->_nexteName = SaveDataManager::Global().GetString(SceneKey(_num), "");
        gm->_doorNum = SaveDataManager::Global().GetInt(DoorKey(_num), 0);
    } else {
        gm->_nexteName = SaveDataManager::GetData("sceneNum", "");
        gm->_doorNum = SaveDataManager::GetData("doorNum", 0);
    }
    gm->_sceneNum = gm->_nexteName;
    auto& t = gm->table();
    // An entry missing from the save becomes 0, so nothing of the game in progress is left in the
    // table.
    for (int i = 0; i < gameManager::kTableSize; ++i)
        t[i] =
            SaveDataManager::GetData(fromSlot ? TableKey(_num, i) : "_sceneManager[0][" + std::to_string(i) + "]", 0);
}

void menu_load::_load() {
    ReadNum();
    gameManager* gm = Manager();
    if (!gm || _num <= 0) return;
    std::string scene = SavedScene(_num);
    if (scene.empty()) return;  // nothing saved there
    // Tested before the manager or the menus are touched, so a refused load leaves the running
    // game unchanged.
    if (eng::Scenes::BuildIndexOf(scene) < 0) {
        // A save from a room this game does not have: offer to delete it.
        eng::Log::Error("读档失败" + std::to_string(_num) + ": " + scene);
        // The callback keeps its own copy of the number, so it does not depend on this button when
        // the player answers.
        int n = _num;
        popUpWindow::Show(
            gm->_language, PopType::SaveDataBroken, [n] { menu_delete::DeleteSlot(n); }, [] {});
        return;
    }
    eng::Log::Message("读档" + std::to_string(_num));
    gameManager::_bgmOn = true;
    if (eng::GameObject* ui = gm->gameObject()->FindChild("Canvas_UI"))
        if (eng::GameObject* menu = ui->FindChild("menu")) menu->SetActive(false);
    // The menus close, so the next room runs at its pace.
    if (gm->_gamePauseWindow) gm->_gamePauseWindow->SetActive(false);
    // The manager takes the slot's values before the scene change is requested. The saved room
    // goes into _nexteName, while the scene opened here is "load".
    SetData(true);
    eng::Scenes::Load("load");
}

// Static and given the slot number, so the pop-up callbacks can run it without a button. The keys
// stay, with an empty scene, door 1 and a table of zeros.
void menu_delete::DeleteSlot(int n) {
    eng::Log::Message("删除存档" + std::to_string(n));
    SaveDataManager::Global().SetString(SceneKey(n), "");
    SaveDataManager::Global().SetInt(DoorKey(n), 1);
    for (int i = 0; i < gameManager::kTableSize; ++i) SaveDataManager::SetData(TableKey(n, i), 0);
    SaveDataManager::Save();
}

void menu_delete::_delete() {
    ReadNum();
    gameManager* gm = Manager();
    if (_num <= 0 || SavedScene(_num).empty()) return;  // nothing to delete
    int n = _num;
    // Nothing is deleted here; that happens in the confirm callback, and cancel does nothing.
    // Without a manager the question is asked in language 1, English.
    popUpWindow::Show(
        gm ? gm->_language : 1, PopType::DeleteSlot, [n] { DeleteSlot(n); }, [] {});
}

// ---- pictures and prompts -----------------------------------------------------------

void menu_upChangeSavePic::OnEnable() {
    // The component is passed as an argument because a coroutine keeps its parameters in its own
    // frame; a capture would be gone with the temporary lambda. The wait uses real time, so
    // pictures refresh even while the pop-up has stopped game time.
    StartRoutine("_IE", [](menu_upChangeSavePic* self) -> eng::Routine {
        for (;;) {
            self->Refresh();
            co_await eng::WaitForSecondsRealtime{0.2f};
        }
    }(this));
}

void menu_upChangeSavePic::Refresh() {
    int n = 0;
    std::from_chars(_saveNum.data(), _saveNum.data() + _saveNum.size(), n);
    _sceneName = SavedScene(n);
    std::string picture = PictureFor(_sceneName);
    if (picture.empty() || picture == shown_) return;
    auto sprite = eng::Resources::Load<eng::Sprite>(picture);
    if (!sprite) return;
    // Set only once the sprite has loaded, so a failed load is tried again on the next pass.
    shown_ = picture;
    if (auto* image = GetComponent<eng::UiImage>()) image->sprite = sprite;
    else if (auto* r = GetComponent<eng::SpriteRenderer>()) r->sprite = sprite;
}

void onEnIfSaveShowObject::OnEnable() {
    int n = 0;
    std::from_chars(_num.data(), _num.data() + _num.size(), n);
    // Looked up once per enabling; a change to the slot while this stays enabled shows at the next
    // one.
    bool empty = SavedScene(n).empty();
    if (_A) _A->SetActive(empty);
    if (_X) _X->SetActive(!empty);
}

void up_ifSaveShowObject::Update() {
    int n = 0;
    std::from_chars(_num.data(), _num.data() + _num.size(), n);
    const bool filled = !SavedScene(n).empty();
    // Only a real change calls SetActive, as this runs each frame.
    for (auto& o : _objects)
        if (o && o->activeSelf() != filled) o->SetActive(filled);
}

void menu_upGMshowObject::OnEnable() { gameManager::FindByName(_gameManager); }

void menu_upGMshowObject::Update() {
    gameManager* gm = gameManager::Of(_gameManager);
    // Entry 106 exists only when the table holds at least 107 entries.
    if (!gm || gm->table().size() <= kPageEntry) return;
    const int page = gm->table()[kPageEntry];
    eng::GameObject* self = gameObject();
    for (auto& child : self->children()) {
        int n = 0;
        auto [end, ec] = std::from_chars(child->name.data(), child->name.data() + child->name.size(), n);
        // The parse result has to be checked as well: a child with a plain word for a name leaves
        // n at 0 and would otherwise match page 0.
        bool on = ec == std::errc() && end == child->name.data() + child->name.size() && n == page;
        if (child->activeSelf() != on) child->SetActive(on);
    }
    // Slots count from 1 and children from 0, so slot 1 is child 0. The loop ends early when there
    // are fewer than eight children.
    for (int p = 1; p <= 8 && p <= self->childCount(); ++p) {
        eng::GameObject* entry = self->GetChild(p - 1);
        eng::GameObject* first = entry->childCount() > 0 ? entry->GetChild(0) : nullptr;
        if (!first) continue;
        bool filled = !SavedScene(p).empty();
        // Child 0 is the prompt handled below, so the filled-slot parts start at 1.
        for (int c = 1; c <= 2 && c < first->childCount(); ++c)
            if (first->GetChild(c)->activeSelf() != filled) first->GetChild(c)->SetActive(filled);
        if (first->childCount() > 0)
            if (auto* prompt = first->GetChild(0)->GetComponent<HandleButtonShowObject>())
                prompt->_button = filled ? "x" : "a";
    }
}
