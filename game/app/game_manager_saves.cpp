#include "game/core/game_manager.h"

// The manager's saves: achievements and the autosave of the room, the door
// and the game-state table.
#include <algorithm>
#include <array>
#include <string_view>

#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "game/save/save_data_manager.h"

namespace {

// Scenes in which nothing is autosaved: boot, logos, title, loading, and
// the scenes a continue must not return to. The end-of-demo screen is one:
// saved, "Continue" would only reopen the thanks, so the roof stays saved.
constexpr std::array<std::string_view, 7> kNoAutosave{"LoadingDataScene", "Logo", "0", "load", "68", "69",
                                                      "DemoVersion"};

}  // namespace

void gameManager::_achiev() {
    _achievement.assign(kAchievements, false);
    for (int i = 0; i < kAchievements; ++i)
        if (GetDataAchievement(std::to_string(i)) >= 100) UnlockTrophy(i);
}

void gameManager::UnlockTrophy(int index) {
    if (index < 0 || index >= static_cast<int>(_achievement.size())) return;
    if (_achievement[index]) {
        eng::Log::Message("解锁成就失败，已经解锁成就了");
        return;
    }
    _achievement[index] = true;
    SaveDataAchievement(std::to_string(index), 100);
}

void gameManager::SaveDataAchievement(const std::string& id, float progress) {
    SaveDataManager::SetData("Achievement_" + id, progress);
}
float gameManager::GetDataAchievement(const std::string& id) {
    return SaveDataManager::GetData("Achievement_" + id, 0.0f);
}
void gameManager::CleanDataAchievement(const std::string& id) { SaveDataManager::DeleteData("Achievement_" + id); }

void gameManager::SaveDataIfChanged(const std::string& key, const std::string& value) {
    if (SaveDataManager::GetData(key, "") != value) SaveDataManager::SetData(key, value);
}
void gameManager::SaveDataIfChanged(const std::string& key, int value) {
    if (SaveDataManager::GetData(key, 0) != value) SaveDataManager::SetData(key, value);
}

void gameManager::CheckAchievements() {
    const auto& t = table();
    if (t[230] > 9) UnlockTrophy(0);
    if (t[232] > 9) UnlockTrophy(5);
    if (t[234] == 1) UnlockTrophy(6);
    if (t[233] > 9) UnlockTrophy(7);
    if (t[236] == 1) UnlockTrophy(8);
    if (t[235] > 9) UnlockTrophy(9);
    if (t[237] == 1 && t[238] == 1) UnlockTrophy(10);
    if (t[240] == 1) UnlockTrophy(11);
    if (t[239] > 9) UnlockTrophy(12);
}

eng::Routine gameManager::_SaveData() {
    for (;;) {
        std::string name = ActiveSceneName();
        if (std::find(kNoAutosave.begin(), kNoAutosave.end(), name) == kNoAutosave.end()) {
            _sceneNum = name;
            SaveDataIfChanged("sceneNum", name);
            SaveDataIfChanged("doorNum", _doorNum);
            const auto& t = table();
            for (int i = 0; i < kTableSize; ++i) SaveDataIfChanged(TableKey(i), t[i]);
        }
        co_await eng::WaitForSeconds{5};
    }
}
