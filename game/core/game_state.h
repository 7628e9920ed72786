#pragma once
// What a running game has reached: the game-state table every scene reads
// and writes, the achievement flags, the pad chooser's item slots, and the
// current and next scene with the door the player comes in by. Part of the
// game manager (game_manager.h), which saves and restores it.
#include <map>
#include <string>
#include <vector>

struct GameState {
    static constexpr int kTableSize = 251;
    static constexpr int kAchievements = 13;

    std::string _sceneNum;
    std::string _nexteName;
    int _doorNum = 1;
    std::map<int, std::vector<int>> _sceneManager;
    std::vector<bool> _achievement = std::vector<bool>(kAchievements);
    std::vector<std::string> _itemList = std::vector<std::string>(12);

    // The game-state table (key 0 of _sceneManager).
    std::vector<int>& table() { return _sceneManager[0]; }
};
