#pragma once
// The scene checker: reads every scene of the catalogue the way the game
// builds it and reports what would only show up in play: unknown
// components or fields, exits into scenes that are not in the catalogue,
// arrival doors the target room has no marker for, game-state entries two
// rooms write for different purposes, entries read or written outside the
// table, sorting layers the settings do not declare, and texts missing in
// a language.
#include <string>
#include <vector>

namespace scene_check {

struct Finding {
    std::string scene;  // catalogue name, or the settings file
    std::string what;
};

// `assets` is an assets folder with settings/scenes.yaml, the scene files,
// the text tables and settings/table_entries.yaml (who owns which entry).
// The engine must be set up on that folder (App::InitHeadless).
std::vector<Finding> CheckCatalogue(const std::string& assets);

}  // namespace scene_check
