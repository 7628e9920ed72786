/*
 * Polls the manager's _achievement flags each frame, with each component keeping in shown_ what it
 * last drew so that objects and text are touched only when that differs.
 */
#include "game/ui/achievements_page.h"

#include <string>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/ui/graphic.h"
#include "game/core/game_manager.h"

namespace {

bool Unlocked(int index) {
    gameManager* gm = gameManager::Ins();
    // With no manager, or an index outside the flags, the trophy counts as locked.
    if (!gm || index < 0 || index >= static_cast<int>(gm->_achievement.size())) return false;
    return gm->_achievement[static_cast<size_t>(index)];
}

}  // namespace

int UnlockedTrophies() {
    gameManager* gm = gameManager::Ins();
    int n = 0;
    if (gm)
        for (bool on : gm->_achievement) n += on ? 1 : 0;
    return n;
}

template <class B> void menu_achievement::Describe(B& b) {
    b.field("_index", &menu_achievement::_index)
        .field("_unlocked", &menu_achievement::_unlocked)
        .field("_locked", &menu_achievement::_locked);
}
ENG_COMPONENT(menu_achievement)

void menu_achievement::OnEnable() {
    // -1 matches neither 0 nor 1, so the Update that follows is sure to call Show, even when the
    // flag is the same as before.
    shown_ = -1;
    Update();
}

void menu_achievement::Update() {
    bool on = Unlocked(_index);
    if (shown_ != (on ? 1 : 0)) Show(on);
}

void menu_achievement::Show(bool unlocked) {
    shown_ = unlocked ? 1 : 0;
    if (_unlocked) _unlocked->SetActive(unlocked);
    if (_locked) _locked->SetActive(!unlocked);
}

ENG_COMPONENT(menu_achievementCount)

void menu_achievementCount::Update() {
    int n = UnlockedTrophies();
    if (n == shown_) return;
    shown_ = n;
    if (auto* text = GetComponent<eng::Text>())
        text->text = std::to_string(n) + " / " + std::to_string(gameManager::kAchievements);
}
