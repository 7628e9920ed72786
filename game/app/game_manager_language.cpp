#include "game/core/game_manager.h"

// The manager's language: the player's choice, kept in the preferences,
// handed to the text tables.
#include <string_view>

#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "game/text/ng_text_mesh_mgr.h"

void gameManager::Changelanguage(int language) {
    _language = language;
    // The player's choice outlives the run (the save holds progress only),
    // written at once so that a run that is killed keeps it too.
    if (!eng::Prefs::HasKey(kLanguagePref) || eng::Prefs::GetInt(kLanguagePref) != language) {
        eng::Prefs::SetInt(kLanguagePref, language);
        eng::Prefs::Save();
    }
    NgTextMeshMgr::Init(language);
    NgTextMeshMgr::ChangeLanguage(language);
}

int gameManager::StartLanguage() {
    return eng::Prefs::HasKey(kLanguagePref) ? eng::Prefs::GetInt(kLanguagePref) : GetLanguageType();
}

int gameManager::GetLanguageType() {
    std::string language = eng::System::Language();
    eng::Log::Message(language);
    if (language == "Chinese" || language == "ChineseSimplified" || language == "ChineseTraditional") return 0;
    static constexpr std::pair<std::string_view, int> kIndexes[] = {
        {"English", 1}, {"Japanese", 2}, {"French", 3}, {"Spanish", 4}, {"German", 5}, {"Korean", 6},
    };
    for (auto [name, index] : kIndexes)
        if (language == name) return index;
    return ins ? ins->_language : 0;
}
