#pragma once
// The game's fixed configuration and its scene catalogue.
#include <string>
#include <vector>

struct Config {
    static inline bool PS4Opposite = false;  // swaps confirm and cancel on console pads
    static inline int _ControlType = 2;      // first input style: phone
    static inline int _handleType = 1;       // pad family for button prompts
    static inline std::string baseTipsIconPath = "NgUI/";
    static inline int npAgeRating = 3;

    // Scene asset paths of the demo build, then of the whole game. Built
    // fresh on every call; the running game addresses scenes by name.
    static std::vector<std::string> DemoVersionSceneExtend();
    static std::vector<std::string> AllSceneName();

    // The edition being played: "full" goes on past the demo's flight, "demo"
    // ends at its end screen. The build chooses the default (PAWPRINTS_EDITION),
    // `--edition` the one of a run.
    static std::string Edition();
    static bool FullEdition() { return Edition() == "full"; }
    // The lists of settings/scenes.yaml the edition plays, after `scenes:`.
    static std::vector<std::string> CatalogueParts();
};
