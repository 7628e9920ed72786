/*
 * Answers which edition is being played and which scenes belong to it. The edition is looked up on
 * each call, and the lists are returned by value, so callers may change their copy.
 */
#include "game/core/config.h"

#include "engine/platform/options.h"

#ifndef PAWPRINTS_EDITION
// Used only when the build defines no edition; a build that does must supply a quoted string.
#define PAWPRINTS_EDITION "full"
#endif

ENG_OPTION({"edition", "NAME", "the edition to play: full or demo (default: the build's)", false, "full demo"});

std::string Config::Edition() { return eng::Options::Global().Get("edition", PAWPRINTS_EDITION); }

// Gives {"full"} for the full edition and an empty list for "demo", which adds nothing to the
// common scenes.
std::vector<std::string> Config::CatalogueParts() {
    if (FullEdition()) return {"full"};
    return {};
}

std::vector<std::string> Config::DemoVersionSceneExtend() {
    return {"LoadingDataScene",
            "gameManager/gameManager",
            "Logo",
            "0",
            "load",
            "1",
            "2",
            "3",
            "4",
            "5",
            "6",
            "7",
            "8",
            "9",
            "10",
            "11",
            "11_1",
            "11_2",
            "12",
            "69",
            "DemoVersion"};
}

// Appends to the demo's 21 names, so "13" lands at index 21, after "DemoVersion". The result does
// not depend on the edition.
std::vector<std::string> Config::AllSceneName() {
    std::vector<std::string> all = DemoVersionSceneExtend();
    for (const char* name :
         {"13", "14", "15",   "16",       "17", "18", "19",       "20",        "21",        "22", "23",
          "24", "25", "27",   "28",       "29", "30", "30_comic", "30_broken", "31",        "32", "32_2",
          "33", "34", "35_2", "41",       "42", "43", "44",       "45",        "45_broken", "46", "47",
          "48", "50", "51",   "51_comic", "52", "53", "54",       "55",        "56",        "57", "58",
          "59", "60", "61",   "62",       "63", "64", "65",       "66",        "67",        "68"})
        all.emplace_back(name);
    return all;
}
