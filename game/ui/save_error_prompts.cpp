#include "game/ui/save_error_prompts.h"

#include <string>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "game/core/game_manager.h"
#include "game/save/file_save_data.h"
#include "game/save/save_data_manager.h"
#include "game/ui/pop_up_window.h"

namespace save_error_prompts {

namespace {

int Language() {
    gameManager* gm = gameManager::Ins();
    return gm ? gm->_language : 1;  // English until the manager knows better
}

// A full or read-only disk fails every autosave: the player is asked once
// a run, and the log says once that it goes on failing.
enum class Asked { Not, Once, Told };
Asked asked = Asked::Not;

void SaveFailed(const std::string& slotName, const std::string& reason) {
    if (asked == Asked::Told) return;
    if (asked == Asked::Once) {
        asked = Asked::Told;
        eng::Log::Message("存档仍然失败 " + slotName + ": " + reason + " (not asked again until the game restarts)");
        return;
    }
    asked = Asked::Once;
    eng::Log::Error("存档失败 " + slotName + ": " + reason);
    popUpWindow::Show(
        Language(), PopType::NoFreedomSpace, [] { SaveDataManager::SaveNow(); }, [] {});
}

}  // namespace

void Install(BaseSaveData& save) {
    asked = Asked::Not;  // once per run: the manager installs this when the game starts
    save.OnSaveErrorHandle += Listener<const std::string&, const std::string&>(SaveFailed);
    auto* file = dynamic_cast<SaveDataForFile*>(&save);
    if (!file || !file->recoveredBrokenCopy) return;
    std::string kept = *file->recoveredBrokenCopy;
    file->recoveredBrokenCopy.reset();
    popUpWindow::Show(
        Language(), PopType::SaveDataBroken,
        [kept] {
            if (!eng::Files::Delete(kept)) eng::Log::Error("删除损坏存档失败 " + kept);
        },
        [] {});
}

}  // namespace save_error_prompts
