/*
 * Translates between key names and key codes through one shared table, built on the first lookup
 * and read-only afterwards. Reading a name tries the table first and then a plain number, while
 * writing a code uses the table's preferred name or falls back to the number as text. Several
 * names may lead to one code, but each code is written under one name.
 */
#include "engine/input/key_codes.h"

#include <cctype>
#include <charconv>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

struct NameTable {
    std::unordered_map<std::string, int> byName;
    std::unordered_map<int, std::string> byCode;

    // emplace leaves an existing entry alone, so the order of calls matters. "escape", "esc" and
    // "back" all read as 27, but 27 is written as "escape" because that row comes first. Put a new
    // alias below the preferred name.
    void Add(const std::string& name, int code) {
        byName.emplace(name, code);
        byCode.emplace(code, name);  // the first name given is the one written
    }

    NameTable() {
        const std::pair<const char*, int> named[] = {
            {"backspace", 8},
            {"tab", 9},
            {"clear", 12},
            {"return", 13},
            {"enter", 13},
            {"pause", 19},
            {"escape", 27},
            {"esc", 27},
            {"back", 27},
            {"space", 32},
            {"exclaim", 33},
            {"doublequote", 34},
            {"hash", 35},
            {"dollar", 36},
            {"ampersand", 38},
            {"quote", 39},
            {"leftparen", 40},
            {"rightparen", 41},
            {"asterisk", 42},
            {"plus", 43},
            {"comma", 44},
            {"minus", 45},
            {"period", 46},
            {"slash", 47},
            {"colon", 58},
            {"semicolon", 59},
            {"less", 60},
            {"equals", 61},
            {"greater", 62},
            {"question", 63},
            {"at", 64},
            {"leftbracket", 91},
            {"backslash", 92},
            {"rightbracket", 93},
            {"caret", 94},
            {"underscore", 95},
            {"backquote", 96},
            {"delete", 127},
            {"keypadperiod", 266},
            {"keypaddivide", 267},
            {"keypadmultiply", 268},
            {"keypadminus", 269},
            {"keypadplus", 270},
            {"keypadenter", 271},
            {"keypadequals", 272},
            {"up", 273},
            {"down", 274},
            {"right", 275},
            {"left", 276},
            {"insert", 277},
            {"home", 278},
            {"end", 279},
            {"pageup", 280},
            {"pagedown", 281},
            {"numlock", 300},
            {"capslock", 301},
            {"scrolllock", 302},
            {"rightshift", 303},
            {"leftshift", 304},
            {"rightcontrol", 305},
            {"leftcontrol", 306},
            {"rightalt", 307},
            {"leftalt", 308},
            {"rightcommand", 309},
            {"leftcommand", 310},
            {"altgr", 313},
            {"help", 315},
            {"print", 316},
            {"sysreq", 317},
            {"break", 318},
            {"menu", 319},
        };
        for (auto& [n, c] : named) Add(n, c);
        for (int i = 0; i < 10; ++i) {
            // Digits are entered as names, so "8" is found here as 56 and never reaches the number
            // parsing in KeyCodeFromName.
            Add(std::to_string(i), 48 + i);
            Add("keypad" + std::to_string(i), 256 + i);
        }
        for (char c = 'a'; c <= 'z'; ++c) Add(std::string(1, c), c);
        for (int i = 0; i < 15; ++i) Add("f" + std::to_string(i + 1), 282 + i);
        for (int i = 0; i < kMouseButtons; ++i) Add("mouse" + std::to_string(i), MouseButtonCode(i));
        for (int n = 0; n < kPadButtons; ++n) {
            Add("joystickbutton" + std::to_string(n), AnyPadButtonCode(n));
            // Pads count from 1 and buttons from 0: "joystick2button3" is 350 + 20 + 3 = 373. The
            // last one, "joystick8button19", is 509, the highest valid code.
            for (int j = 1; j <= kMaxPads; ++j)
                Add("joystick" + std::to_string(j) + "button" + std::to_string(n), PadButtonCode(j, n));
        }
    }
};

const NameTable& Names() {
    static const NameTable t;
    return t;
}

}  // namespace

int KeyCodeFromName(std::string_view name) {
    std::string lower(name);
    // tolower is undefined for negative values, which a plain char may hold for non-ASCII bytes,
    // hence the cast to unsigned char.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (auto it = Names().byName.find(lower); it != Names().byName.end()) return it->second;
    int code = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), code);
    // The whole text must be a number in 1..509: "27" gives 27, while "27x", an empty name, "510"
    // and a number too large for int all give 0.
    if (ec == std::errc() && end == name.data() + name.size() && IsKeyCode(code)) return code;
    return 0;
}

std::string KeyCodeName(int code) {
    auto it = Names().byCode.find(code);
    return it == Names().byCode.end() ? std::to_string(code) : it->second;
}

}  // namespace eng
