#pragma once
// Which of the game's own windows are open: the item bar, the enlarged
// item, the save/load, pause and quit windows, the tips. Part of the game
// manager (game_manager.h); the windows set them as they open and close.
struct WindowFlags {
    bool quitWindowShow = false;
    bool _ItemsOn = false;
    bool _SaveLoadOn = false;
    bool _ItemBig = false;
    bool _pauseOn = false;
    bool _quiteGameOn = false;
    static inline bool _tipsOn = false;

    // The item bar or the save/load, quit or pause window is open (the
    // enlarged item view is not counted: callers treat it apart).
    bool WindowOpen() const { return _ItemsOn || _SaveLoadOn || _quiteGameOn || _pauseOn; }
};
