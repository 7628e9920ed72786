#pragma once
// What the player plays with: the language, the input style and whether
// the music plays. Part of the game manager (game_manager.h).
struct PlaySettings {
    static constexpr const char* kLanguagePref = "language";  // the stored choice's key

    int _language = 0;
    int _ControlType = 2;
    // The keyboard is what the player uses now: set by any of its keys (the
    // arrows too, though they walk the cat as the pad's stick does and so
    // make _ControlType the pad's), cleared by a pad button or stick, a click
    // or a touch. The rooms' tips and bubbles then answer its keys. Read it
    // through gameManager::KeyboardInUse(), which is up to date whoever asks
    // first.
    bool _keyboardInUse = false;
    static inline bool _bgmOn = true;
};
