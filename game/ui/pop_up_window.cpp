/*
 * Puts one question at a time in front of the player and hands the answer to a callback. Show
 * keeps the language, question and callbacks in statics and switches the window object off and on;
 * OnEnable then fills the texts and buttons from those statics. Update and the pointer methods
 * move one selection through Select, and PointClick turns that selection into a call of the stored
 * callback. Game time stands still from Show until Off, so closing the window has to go through
 * Off.
 */
#include "game/ui/pop_up_window.h"

#include "engine/input/key_codes.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"
#include "game/input/menu_navigator.h"

ENG_COMPONENT(popUpWindow)

const std::vector<popUpWindow::Texts>& popUpWindow::languageCache() {
    // The row is the language number and the column a TextIndex: row 1, column 5 is the English
    // question about deleting a save. A new question needs its string in each row at the same
    // column; a row left short still compiles and shows an empty text.
    static const std::vector<Texts> table{
        {"确认", "取消", "存档已损坏，\n是否删除该存档？", "存档保存失败，\n是否重新保存？", "这个房间无法打开。",
         "删除这个存档？", "要删除全部进度吗？\n存档和存档位都会被清除。"},
        {"Confirm", "Cancel", "Save data corrupted. \nDo you want to Delete the save data?",
         "Failed to save. \nTry to save again?", "This room could not be opened.", "Delete this save?",
         "Erase all progress?\nThe save and every slot will be lost."},
        {"決定", "キャンセル", "セーブデータが破損しました。\n削除しますか。",
         "保存に失敗しました。\nもう一度セーブしますか。", "この部屋を開けませんでした。",
         "このセーブデータを削除しますか。", "すべての進行状況を消去しますか。\nセーブとスロットはすべて失われます。"},
        {"OK", "Annuler", "Les données de sauvegarde sont endommagées. \nSupprimer ces données de sauvegarde?",
         "Échec de l'enregistrement. \nVoulez-vous enregistrer à nouveau?", "Impossible d'ouvrir cette pièce.",
         "Supprimer cette sauvegarde ?",
         "Effacer toute la progression ?\nLa sauvegarde et tous les emplacements seront perdus."},
        {"Aceptar", "Cancelar", "El archivo está dañado. \n¿Eliminar el archivo?",
         "Error al guardar. \n¿Te gustaría guardar de nuevo? ", "No se pudo abrir esta sala.",
         "¿Eliminar esta partida guardada?", "¿Borrar todo el progreso?\nSe perderán la partida y todas las ranuras."},
        {"Ok", "Abbr.", "Die Archivdateien sind beschädigt. \nLöschen Sie die Archivdateien?",
         "Fehler beim Speichern. \nMöchten Sie noch einmal speichern?", "Dieser Raum konnte nicht geöffnet werden.",
         "Diesen Spielstand löschen?", "Den ganzen Fortschritt löschen?\nSpielstand und alle Plätze gehen verloren."},
        {"확인", "취소", "저장된 파일은 파괴되었습니다. \n이 파일을 삭제하시겠습니까?",
         "파일을 저장하지 못했습니다. \n다시 저장하시겠습니까?", "이 방을 열 수 없습니다.",
         "이 저장 파일을 삭제하시겠습니까?", "모든 진행 상황을 지우시겠습니까?\n저장과 모든 슬롯이 사라집니다."},
    };
    return table;
}

namespace {
const char* PopTypeName(PopType t) {
    switch (t) {
        case PopType::SaveDataBroken: return "SaveDataBroken";
        case PopType::NoFreedomSpace: return "NoFreedomSpace";
        case PopType::SceneLoadFailed: return "SceneLoadFailed";
        case PopType::DeleteSlot: return "DeleteSlot";
        case PopType::EraseProgress: return "EraseProgress";
    }
    return "?";
}

// The two enums are numbered apart, because TextIndex begins with the button labels: DeleteSlot is
// 3 as a PopType but 5 as a column. A type without a case here gets the NoFreedomSpace text.
popUpWindow::TextIndex Question(PopType t) {
    switch (t) {
        case PopType::SaveDataBroken: return popUpWindow::TextIndex::SaveDataBroken;
        case PopType::SceneLoadFailed: return popUpWindow::TextIndex::SceneLoadFailed;
        case PopType::DeleteSlot: return popUpWindow::TextIndex::DeleteSlot;
        case PopType::EraseProgress: return popUpWindow::TextIndex::EraseProgress;
        default: return popUpWindow::TextIndex::NoFreedomSpace;
    }
}

eng::RectTransform* Rect(eng::GameObject* go) { return go ? go->GetComponent<eng::RectTransform>() : nullptr; }
}  // namespace

void popUpWindow::Show(int lang, PopType type, std::function<void()> onConfirm, std::function<void()> onCancel) {
    eng::Log::Message(std::string("Show :") + PopTypeName(type));
    // Asking again before an answer replaces the earlier callbacks, which are then not called.
    language = lang;
    popType = type;
    confirmAct = std::move(onConfirm);
    cancelAct = std::move(onCancel);
    if (!ins) {
        auto t = eng::Resources::Load<eng::Template>(kTemplate);
        eng::GameObject* go = t ? eng::Instantiate(t) : nullptr;
        if (!go || !go->GetComponentInChildren<popUpWindow>(true)) {
            eng::Log::Error(std::string("popUpWindow: no window in ") + kTemplate);
            // Returns before time is stopped, so a missing template does not freeze the game with
            // no window to answer.
            return;
        }
        eng::DontDestroyOnLoad(go);
        ins = go->GetComponentInChildren<popUpWindow>(true);
    }
    // Shown again with new texts even when it is already up.
    if (ins->gameObject()->activeSelf()) ins->gameObject()->SetActive(false);
    ins->gameObject()->SetActive(true);
    eng::Time::timeScale = 0;
}

void popUpWindow::Off() {
    if (ins) ins->gameObject()->SetActive(false);
    eng::Time::timeScale = 1;
}

bool popUpWindow::IsShown() { return ins && ins->gameObject()->activeInHierarchy(); }

void popUpWindow::Awake() {
    // The first window registers itself; a later one leaves ins alone.
    if (!ins) ins = this;
    // Read before OnEnable can move the button to 0 for a notice, so that a later question can put
    // it back beside cancel.
    if (auto* r = Rect(confirm.get())) confirmX_ = r->anchoredPosition->x;
}

void popUpWindow::OnDestroy() {
    // Only the registered window may clear ins; after that the next Show makes a new one.
    if (ins.get() == this) ins = nullptr;
}

void popUpWindow::OnEnable() {
    const auto& table = languageCache();
    // With seven rows, 0 to 6 are accepted; another number leaves the texts as they were.
    if (language >= 0 && language < static_cast<int>(table.size())) {
        const Texts& t = table[language];
        if (textConfirm) textConfirm->text = t[static_cast<int>(TextIndex::Confirm)];
        if (textCancel) textCancel->text = t[static_cast<int>(TextIndex::Cancle)];
        if (textShow) textShow->text = t[static_cast<int>(Question(popType))];
    }
    // A notice has nothing to cancel: confirm alone, in the middle.
    const bool offersCancel = static_cast<bool>(cancelAct);
    // A nullptr callback is an empty std::function and hides cancel, while an empty lambda still
    // counts as an answer and shows it.
    if (cancel && cancel->activeSelf() != offersCancel) cancel->SetActive(offersCancel);
    if (auto* r = Rect(confirm.get())) r->anchoredPosition.Set(&eng::Vec2::x, offersCancel ? confirmX_ : 0.0f);
    // Confirm starts selected, so a press answers without moving first.
    Select(confirm.get());
    // Added on each enabling and removed on each disabling, so the off and on in Show does not
    // pile up handlers.
    if (gameManager* gm = gameManager::Ins()) gm->OnClickBack += BindResult(this, &popUpWindow::HoldsBack);
}

void popUpWindow::OnDisable() {
    Select(nullptr);
    if (gameManager* gm = gameManager::Ins()) gm->OnClickBack -= BindResult(this, &popUpWindow::HoldsBack);
}

void popUpWindow::Select(eng::GameObject* button) {
    crrButton_ = button;
    // The test for a null button matters when clearing: without it, null would equal an unset
    // confirm handle and light its frame.
    if (confirmImg) confirmImg->SetActive(button && button == confirm.get());
    if (cancelImg) cancelImg->SetActive(button && button == cancel.get());
}

void popUpWindow::PointEnter(eng::GameObject* over) {
    if (!over) return;
    // Whatever is not the confirm text counts as cancel.
    Select(textConfirm && over == textConfirm->gameObject() ? confirm.get() : cancel.get());
}

void popUpWindow::PointExit(eng::GameObject* over) {
    // Straight onto the other text: that one's enter may come first.
    bool ontoText = over && ((textConfirm && over == textConfirm->gameObject()) ||
                             (textCancel && over == textCancel->gameObject()));
    if (ontoText) PointEnter(over);
    else Select(nullptr);
}

void popUpWindow::Update() {
    // The input lock of a busy save must not keep the player from answering.
    isLock = InputManager::Lock;
    // The lock is lifted just for the reads below. isLock holds its value, which goes back at the
    // end of Update or in PointClick.
    InputManager::Lock = false;
    float x = InputManager::Horizontal1();
    if (x == 0) x = InputManager::Horizontal2();
    // A key tapped once counts, before the arrows' axis has ramped up: right
    // and down go to the second answer, left and up to the first.
    eng::Vec2 keys = MenuNavigator::KeyDirection();
    // Keys override the stick, and right or down is tested first: right together with up gives 1,
    // which means cancel.
    if (keys.x > 0 || keys.y < 0) x = 1;
    else if (keys.x < 0 || keys.y > 0) x = -1;
    // With cancel hidden, moving right leaves the selection as it is.
    if (x > 0 && cancel && cancel->activeSelf()) Select(cancel.get());
    else if (x < 0) Select(confirm.get());
    if (InputManager::IsConfirmDown() || InputManager::IsKeyboardConfirmDown()) {
        PointClick();
        if (!IsShown()) return;  // the answer's own work may have locked input again
    }
    InputManager::Lock = isLock;
}

void popUpWindow::PointClick() {
    eng::GameObject* b = crrButton_.get();
    // A copy is called, because the callback may itself call Show and replace the stored function
    // while it runs.
    std::function<void()> act;
    if (b && b == confirm.get() && confirmAct) {
        eng::Log::Message("PointClick :confirm");
        act = confirmAct;
    } else if (b && b == cancel.get() && cancelAct) {
        act = cancelAct;
    } else {
        return;  // nothing chosen, or that answer is not offered: the window stays
    }
    // The lock and the window are settled before the callback runs. If Off came after it, a new
    // window opened by the callback would be hidden at once and time would run again.
    InputManager::Lock = isLock;
    Off();
    act();
}
