/*
 * Ties a scene object to one line of the property texts by its number. The id set in the scene
 * comes in through Describe, and OnLanguage hands each language change on to Apply, which needs
 * nothing but the component's own state. The enum has to keep in step with NgTextMeshMgr: that
 * class registers the id names as a prefix followed by 1 to 100, and finds a text by the number
 * alone, so names and values must change together.
 */
#pragma once
// Scene component that shows one label of the "Property" table in the
// current language, on the text "back/Text" beside it (under its parent).
// It writes the label when enabled and again on every language change while
// enabled, so a language picked in a menu shows at once on every label.
#include <string>

#include "engine/objects/component.h"

class ifLanguageChangeText : public eng::Component {
public:
    // Label ids: each value is the id column of the "Property" table. The
    // member names keep the game's historical spelling ("Languade").
    enum class PropertyLanguageIndex : int {
        // The table reader skips lines that begin with "0", so this id can have no text: GetText
        // logs an error for it and returns an empty string.
        None = 0,
        PropertyLanguadeIndex1 = 1,
        PropertyLanguadeIndex2 = 2,
        PropertyLanguadeIndex3 = 3,
        PropertyLanguadeIndex4 = 4,
        PropertyLanguadeIndex5 = 5,
        PropertyLanguadeIndex6 = 6,
        PropertyLanguadeIndex7 = 7,
        PropertyLanguadeIndex8 = 8,
        PropertyLanguadeIndex9 = 9,
        PropertyLanguadeIndex10 = 10,
        PropertyLanguadeIndex11 = 11,
        PropertyLanguadeIndex12 = 12,
        PropertyLanguadeIndex13 = 13,
        PropertyLanguadeIndex14 = 14,
        PropertyLanguadeIndex15 = 15,
        PropertyLanguadeIndex16 = 16,
        PropertyLanguadeIndex17 = 17,
        PropertyLanguadeIndex18 = 18,
        PropertyLanguadeIndex19 = 19,
        PropertyLanguadeIndex20 = 20,
        PropertyLanguadeIndex21 = 21,
        PropertyLanguadeIndex22 = 22,
        PropertyLanguadeIndex23 = 23,
        PropertyLanguadeIndex24 = 24,
        PropertyLanguadeIndex25 = 25,
        PropertyLanguadeIndex26 = 26,
        PropertyLanguadeIndex27 = 27,
        PropertyLanguadeIndex28 = 28,
        PropertyLanguadeIndex29 = 29,
        PropertyLanguadeIndex30 = 30,
        PropertyLanguadeIndex31 = 31,
        PropertyLanguadeIndex32 = 32,
        PropertyLanguadeIndex33 = 33,
        PropertyLanguadeIndex34 = 34,
        PropertyLanguadeIndex35 = 35,
        PropertyLanguadeIndex36 = 36,
        PropertyLanguadeIndex37 = 37,
        PropertyLanguadeIndex38 = 38,
        PropertyLanguadeIndex39 = 39,
        PropertyLanguadeIndex40 = 40,
        PropertyLanguadeIndex41 = 41,
        PropertyLanguadeIndex42 = 42,
        PropertyLanguadeIndex43 = 43,
        PropertyLanguadeIndex44 = 44,
        PropertyLanguadeIndex45 = 45,
        PropertyLanguadeIndex46 = 46,
        PropertyLanguadeIndex47 = 47,
        PropertyLanguadeIndex48 = 48,
        PropertyLanguadeIndex49 = 49,
        PropertyLanguadeIndex50 = 50,
        PropertyLanguadeIndex51 = 51,
        PropertyLanguadeIndex52 = 52,
        PropertyLanguadeIndex53 = 53,
        PropertyLanguadeIndex54 = 54,
        PropertyLanguadeIndex55 = 55,
        PropertyLanguadeIndex56 = 56,
        PropertyLanguadeIndex57 = 57,
        PropertyLanguadeIndex58 = 58,
        PropertyLanguadeIndex59 = 59,
        PropertyLanguadeIndex60 = 60,
        PropertyLanguadeIndex61 = 61,
        PropertyLanguadeIndex62 = 62,
        PropertyLanguadeIndex63 = 63,
        PropertyLanguadeIndex64 = 64,
        PropertyLanguadeIndex65 = 65,
        PropertyLanguadeIndex66 = 66,
        PropertyLanguadeIndex67 = 67,
        PropertyLanguadeIndex68 = 68,
        PropertyLanguadeIndex69 = 69,
        PropertyLanguadeIndex70 = 70,
        PropertyLanguadeIndex71 = 71,
        PropertyLanguadeIndex72 = 72,
        PropertyLanguadeIndex73 = 73,
        PropertyLanguadeIndex74 = 74,
        PropertyLanguadeIndex75 = 75,
        PropertyLanguadeIndex76 = 76,
        PropertyLanguadeIndex77 = 77,
        PropertyLanguadeIndex78 = 78,
        PropertyLanguadeIndex79 = 79,
        PropertyLanguadeIndex80 = 80,
        PropertyLanguadeIndex81 = 81,
        PropertyLanguadeIndex82 = 82,
        PropertyLanguadeIndex83 = 83,
        PropertyLanguadeIndex84 = 84,
        PropertyLanguadeIndex85 = 85,
        PropertyLanguadeIndex86 = 86,
        PropertyLanguadeIndex87 = 87,
        PropertyLanguadeIndex88 = 88,
        PropertyLanguadeIndex89 = 89,
        PropertyLanguadeIndex90 = 90,
        PropertyLanguadeIndex91 = 91,
        PropertyLanguadeIndex92 = 92,
        PropertyLanguadeIndex93 = 93,
        PropertyLanguadeIndex94 = 94,
        PropertyLanguadeIndex95 = 95,
        PropertyLanguadeIndex96 = 96,
        PropertyLanguadeIndex97 = 97,
        PropertyLanguadeIndex98 = 98,
        PropertyLanguadeIndex99 = 99,
        // The name registration beside NgTextMeshMgr stops at 100, so a higher id needs that count
        // raised as well before scene files can use its name.
        PropertyLanguadeIndex100 = 100,
    };

    PropertyLanguageIndex propertyLanguageIndex = PropertyLanguageIndex::None;
    std::string _text;  // the label last written

    // Only the id is described. `_text` follows from the id and the current language, so it is
    // left out.
    template <class B> static void Describe(B& b) {
        b.field("propertyLanguageIndex", &ifLanguageChangeText::propertyLanguageIndex);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Apply();
    // The new language number is dropped because the property cache holds the texts of one
    // language at a time, so the id alone selects the label.
    void OnLanguage(int) { Apply(); }
};

using PropertyLanguageIndex = ifLanguageChangeText::PropertyLanguageIndex;
