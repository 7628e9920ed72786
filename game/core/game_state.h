#pragma once
// What a running game has reached: the game-state table every scene reads
// and writes, the achievement flags, the pad chooser's item slots, and the
// current and next scene with the door the player comes in by. Part of the
// game manager (game_manager.h), which saves and restores it.
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct GameState {
    static constexpr int kTableSize = 251;
    static constexpr int kAchievements = 13;
    // A new game's table: zero but for these entries (index, value).
    static constexpr std::array<std::pair<int, int>, 17> kInitialTable{{
        {23, 1300},
        {24, 500},
        {26, 1300},
        {27, 500},
        {28, 90},
        {29, 1300},
        {30, 500},
        {32, 1300},
        {33, 500},
        {35, 1300},
        {36, 500},
        {38, 1300},
        {39, 500},
        {41, 1300},
        {42, 500},
        {71, 410},
        {72, 436},
    }};

    std::string _sceneNum;
    std::string _nexteName;
    int _doorNum = 1;
    std::map<int, std::vector<int>> _sceneManager;
    std::vector<bool> _achievement = std::vector<bool>(kAchievements);
    std::vector<std::string> _itemList = std::vector<std::string>(12);

    // The game-state table (key 0 of _sceneManager).
    std::vector<int>& table() { return _sceneManager[0]; }
};
