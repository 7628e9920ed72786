#pragma once
// Key codes, one number per key or button, in the numbering the game's
// input code reads: printable keys are their lower-case ASCII code, the
// rest follow in blocks (keypad 256.., arrows 273.., F keys 282..,
// modifiers 300.., mouse buttons 323.., joystick buttons 330..).
//
// Joystick buttons: 330 + N is button N of any pad; 350 + 20 * (J - 1) + N
// is button N of pad J (J = 1..8, N = 0..19).
#include <string>
#include <string_view>

namespace eng {

enum class KeyCode : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Clear = 12,
    Return = 13,
    Pause = 19,
    Escape = 27,
    Space = 32,
    Exclaim = 33,
    DoubleQuote = 34,
    Hash = 35,
    Dollar = 36,
    Ampersand = 38,
    Quote = 39,
    LeftParen = 40,
    RightParen = 41,
    Asterisk = 42,
    Plus = 43,
    Comma = 44,
    Minus = 45,
    Period = 46,
    Slash = 47,
    Alpha0 = 48,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    Colon = 58,
    Semicolon = 59,
    Less = 60,
    Equals = 61,
    Greater = 62,
    Question = 63,
    At = 64,
    LeftBracket = 91,
    Backslash = 92,
    RightBracket = 93,
    Caret = 94,
    Underscore = 95,
    BackQuote = 96,
    A = 97,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,  // ..122
    Delete = 127,
    Keypad0 = 256,
    Keypad1,
    Keypad2,
    Keypad3,
    Keypad4,
    Keypad5,
    Keypad6,
    Keypad7,
    Keypad8,
    Keypad9,
    KeypadPeriod = 266,
    KeypadDivide = 267,
    KeypadMultiply = 268,
    KeypadMinus = 269,
    KeypadPlus = 270,
    KeypadEnter = 271,
    KeypadEquals = 272,
    UpArrow = 273,
    DownArrow = 274,
    RightArrow = 275,
    LeftArrow = 276,
    Insert = 277,
    Home = 278,
    End = 279,
    PageUp = 280,
    PageDown = 281,
    F1 = 282,
    F2,
    F3,
    F4,
    F5,
    F6,
    F7,
    F8,
    F9,
    F10,
    F11,
    F12,
    F13,
    F14,
    F15,  // ..296
    Numlock = 300,
    CapsLock = 301,
    ScrollLock = 302,
    RightShift = 303,
    LeftShift = 304,
    RightControl = 305,
    LeftControl = 306,
    RightAlt = 307,
    LeftAlt = 308,
    RightCommand = 309,
    LeftCommand = 310,
    AltGr = 313,
    Help = 315,
    Print = 316,
    SysReq = 317,
    Break = 318,
    Menu = 319,
    Mouse0 = 323,
    Mouse1,
    Mouse2,
    Mouse3,
    Mouse4,
    Mouse5,
    Mouse6,                  // ..329
    JoystickButton0 = 330,   // + N: button N of any pad
    Joystick1Button0 = 350,  // + 20 * (J - 1) + N: button N of pad J
};

constexpr int kPadButtons = 20;  // buttons per pad in the numbering
constexpr int kMaxPads = 8;
constexpr int kKeyCodeCount = 350 + kMaxPads * kPadButtons;  // 510

constexpr int kMouseButtons = 7;

constexpr bool IsKeyCode(int code) { return code > 0 && code < kKeyCodeCount; }
// 0 (no key) for a button outside 0..6.
constexpr int MouseButtonCode(int button) {
    return button >= 0 && button < kMouseButtons ? static_cast<int>(KeyCode::Mouse0) + button : 0;
}
constexpr int AnyPadButtonCode(int n) { return 330 + n; }
constexpr int PadButtonCode(int pad, int n) { return 350 + (pad - 1) * kPadButtons + n; }

// Lower-case names without spaces: "escape", "space", "a", "0", "up",
// "f1", "leftshift", "mouse0", "joystick button 3" is "joystickbutton3",
// "joystick1button0"; "back" is a phone's back key, which is Escape.
// KeyCodeFromName also takes a plain number ("27");
// a single digit is the digit key ("8" is 56, not Backspace).
// 0 (KeyCode::None) when the name is unknown.
int KeyCodeFromName(std::string_view name);
std::string KeyCodeName(int code);  // the number as text when unnamed

}  // namespace eng
