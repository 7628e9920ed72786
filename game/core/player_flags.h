#pragma once
// The player character's flags that scene components toggle: whether the
// cat may walk, scales with depth or sorts itself, which way it faces, its
// speed and action style. Part of the game manager (game_manager.h).
#include <string>

struct PlayerFlags {
    std::string _playerName = "cat2";
    bool _playerCanMove = true;
    bool _playerScale = true;
    bool _front = true;
    float _playerSpeed = 0;
    int _playerAction = 0;
    bool _PlayerAutoLayer = false;
    static inline bool _inMove = false;
};
