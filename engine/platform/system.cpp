#include "engine/platform/system.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <mutex>

namespace eng {
namespace {

std::mutex& OverrideMutex() {
    static std::mutex m;
    return m;
}

std::string& Override() {
    static std::string name;
    return name;
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace

std::string System::Platform() {
#if defined(_WIN32)
    return "Windows";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(__linux__)
    return "Linux";
#else
    return "Unknown";
#endif
}

std::string System::LanguageFromLocale(std::string_view locale) {
    // LANGUAGE may be a priority list ("pt_BR:fr"): the first entry we know
    // is the wish, the later ones being the user's fallbacks.
    if (size_t colon = locale.find(':'); colon != std::string_view::npos) {
        std::string first = LanguageFromLocale(locale.substr(0, colon));
        if (first != "Unknown") return first;
        std::string rest = LanguageFromLocale(locale.substr(colon + 1));
        return rest == "Unknown" ? first : rest;
    }
    // Drop the encoding and modifier: "de_DE.UTF-8@euro" -> "de_DE".
    locale = locale.substr(0, locale.find_first_of(".@"));
    if (locale.empty() || locale == "C" || locale == "POSIX") return "English";

    std::string name = Lower(locale);
    std::replace(name.begin(), name.end(), '-', '_');  // BCP 47 style "zh-Hant"
    std::string lang = name.substr(0, name.find('_'));
    std::string rest = name.size() > lang.size() ? name.substr(lang.size() + 1) : "";

    if (lang == "zh") {
        // The script, when given, beats the region ("zh_Hant_SG" is traditional).
        if (rest.starts_with("hans")) return "ChineseSimplified";
        if (rest.starts_with("hant")) return "ChineseTraditional";
        if (rest == "cn" || rest == "sg") return "ChineseSimplified";
        if (rest == "tw" || rest == "hk" || rest == "mo") return "ChineseTraditional";
        return "Chinese";
    }
    static constexpr std::pair<std::string_view, std::string_view> kLanguages[] = {
        {"en", "English"}, {"fr", "French"}, {"es", "Spanish"}, {"de", "German"}, {"ja", "Japanese"}, {"ko", "Korean"},
    };
    for (auto [code, language] : kLanguages)
        if (lang == code) return std::string(language);
    return "Unknown";
}

std::string System::Language() {
    {
        std::lock_guard lock(OverrideMutex());
        if (!Override().empty()) return Override();
    }
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(var);
        if (value && *value) return LanguageFromLocale(value);
    }
    return "English";  // nothing set: the process runs in the C locale
}

void System::SetLanguageOverride(std::string name) {
    std::lock_guard lock(OverrideMutex());
    Override() = std::move(name);
}

}  // namespace eng
