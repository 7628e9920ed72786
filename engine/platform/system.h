#pragma once
// Facts about the machine the game runs on.
#include <string>
#include <string_view>

namespace eng {

class System {
public:
    // "Linux", "Windows" or "macOS", fixed when the engine is compiled.
    static std::string Platform();

    // The player's language, from the first non-empty of LANGUAGE, LC_ALL,
    // LC_MESSAGES and LANG: "English", "French", "German", "Spanish",
    // "Japanese", "Korean", "Chinese", "ChineseSimplified",
    // "ChineseTraditional" or "Unknown". "C"/"POSIX" and no setting at all
    // count as English.
    static std::string Language();
    // Forces Language() (tests, a language menu); empty removes it.
    static void SetLanguageOverride(std::string name);

    // The mapping Language() applies to one locale name ("fr_CA.UTF-8").
    static std::string LanguageFromLocale(std::string_view locale);

    // The font that covers Chinese, Japanese and Korean (a Debian package),
    // for the game's texts and the debug window alike.
    static constexpr const char* kCjkFontFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
};

}  // namespace eng
