#pragma once
// Where the game starts its compliance module: only when the module's own
// settings ask for it (off as shipped), or for development with a settings
// document on disk in place of the service. While a module window is open
// the game's input waits.
class AntiAddictionHost {
public:
    static void Boot();
    // Forgets the start (a relaunch in tests).
    static void Internal_Reset();
};
