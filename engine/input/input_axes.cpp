// Named axes and the pad button table, read from assets/settings/input.yaml.
//
//   axes:                      # entries may share a name: the one pushed
//     - name: Horizontal       # furthest wins
//       negative: left         # keys: names or codes; alt keys too
//       positive: right
//       sensitivity: 3         # units per second towards the pressed side
//       gravity: 3             # units per second back to rest
//       snap: true             # pressing the other side jumps through 0
//     - name: Horizontal
//       pad: leftx             # leftx lefty rightx righty lefttrigger
//       dead: 0.19             # righttrigger triggers dpadx dpady
//       invert: false          # "triggers" is left minus right
//       joystick: 0            # 0: any pad, else pad number
//   buttons: [south, east, ...]  # engine buttons 0.. (codes 330 + N, 350 + N)
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/input/input_state.h"
#include "engine/objects/field_io.h"
#include "engine/objects/yaml.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace eng {

using namespace input_detail;

namespace {

// ReadEntry turns a position in kSourceNames straight into this enum, so both lists must keep the
// same order.
enum class PadSource { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Triggers, DpadX, DpadY };
// Position is the value: "dpadx" sits at index 7, which is PadSource::DpadX. A new control has to
// go in at the same place in both lists.
const char* const kSourceNames[] = {"leftx",        "lefty",    "rightx", "righty", "lefttrigger",
                                    "righttrigger", "triggers", "dpadx",  "dpady"};

// One line of the axes list. An entry reads either keys or a pad control; a pad is read afresh on
// each query, while keys build up state in `value` between frames.
struct AxisEntry {
    std::string name;
    // Set by ReadEntry as soon as one of the four key settings appears; it decides which half of
    // the struct counts.
    bool keys = false;
    // Key codes, where 0 means no key is set.
    int negative = 0, positive = 0, altNegative = 0, altPositive = 0;
    // A magnitude below `dead` reads as 0; one equal to it passes.
    float sensitivity = 3, gravity = 3, dead = 0.001f;
    bool snap = true, invert = false;
    PadSource pad = PadSource::LeftX;
    int joystick = 0;
    float value = 0;  // smoothed, keys only
};

struct Settings {
    std::vector<AxisEntry> axes;
    // Index is the engine button, value the PadButton number. Parse fills it with -1 for unbound,
    // because the 0 written here would mean South.
    std::array<int, 16> buttons{};
};

// The button list follows engine numbering, not the enum: engine button 11 is misc (PadButton 15)
// and engine button 15 is dpadup (PadButton 11).
constexpr const char* kDefaultSettings = R"(
axes:
  - { name: Horizontal, negative: left, positive: right, sensitivity: 3, gravity: 3, snap: true }
  - { name: Horizontal, pad: leftx, dead: 0.19 }
  - { name: Vertical, negative: down, positive: up, sensitivity: 3, gravity: 3, snap: true }
  - { name: Vertical, pad: lefty, dead: 0.19 }
  - { name: 3rd Axis, pad: triggers, dead: 0.19 }
  - { name: 4th Axis, pad: rightx, dead: 0.19 }
  - { name: 5th Axis, pad: righty, dead: 0.19 }
  - { name: 6th Axis, pad: dpadx }
  - { name: 7th Axis, pad: dpady }
  - { name: 8th Axis, pad: righttrigger, dead: 0.19 }
  - { name: 9th Axis, pad: lefttrigger, dead: 0.19 }
  - { name: LT, pad: lefttrigger, dead: 0.19 }
  - { name: RT, pad: righttrigger, dead: 0.19 }
buttons: [south, east, west, north, leftshoulder, rightshoulder, back, start,
          leftstick, rightstick, guide, misc, dpaddown, dpadright, dpadleft, dpadup]
)";

Settings Parse(const Yaml& root);

// The built-in settings are parsed on first use, so axes work before a file is loaded. Install
// assigns into this same object, so a reference to it stays valid across loads.
Settings& Active() {
    static Settings s = Parse(Yaml::Parse(kDefaultSettings));
    return s;
}
// Unknown axis names already logged, so a game asking for one each frame gets a single error until
// ResetAxes.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> r;
    return r;
}

// Numbers read as scene fields do (whole text, any locale), with the line.
float Float(const Yaml& n) {
    try {
        return detail::ReadFloat(n);
    } catch (const FieldError& e) {
        throw YamlError(e.what(), n.line());
    }
}

// Exact match: "True" or "yes" is an error rather than quietly false.
bool Bool(const Yaml& n) {
    if (n.Scalar() == "true") return true;
    if (n.Scalar() == "false") return false;
    throw YamlError("expected true or false, got '" + n.Scalar() + "'", n.line());
}

// KeyCodeFromName gives 0 for a name it doesn't know, which is also the "no key" mark in
// AxisEntry, so it must not get through here.
int Key(const Yaml& n) {
    int code = KeyCodeFromName(n.Scalar());
    if (!code) throw YamlError("unknown key '" + n.Scalar() + "'", n.line());
    return code;
}

AxisEntry ReadEntry(const Yaml& n) {
    if (!n.IsMap()) throw YamlError("an axis entry must be a map", n.line());
    AxisEntry a;
    a.name = n["name"].Scalar();
    if (a.name.empty()) throw YamlError("an axis entry needs a name", n.line());
    for (auto [k, v] : n) {
        const std::string& key = k.Scalar();
        if (key == "name") continue;
        else if (key == "negative") a.negative = Key(v), a.keys = true;
        else if (key == "positive") a.positive = Key(v), a.keys = true;
        else if (key == "altNegative") a.altNegative = Key(v), a.keys = true;
        else if (key == "altPositive") a.altPositive = Key(v), a.keys = true;
        else if (key == "sensitivity") a.sensitivity = Float(v);
        else if (key == "gravity") a.gravity = Float(v);
        else if (key == "dead") a.dead = Float(v);
        else if (key == "snap") a.snap = Bool(v);
        else if (key == "invert") a.invert = Bool(v);
        else if (key == "joystick") {
            // The fraction is cut off before the range check, so 2.7 selects pad 2.
            a.joystick = static_cast<int>(Float(v));
            if (a.joystick < 0 || a.joystick > kMaxPads) throw YamlError("joystick must be 0 to 8", v.line());
        } else if (key == "pad") {
            auto it = std::find(std::begin(kSourceNames), std::end(kSourceNames), v.Scalar());
            if (it == std::end(kSourceNames)) throw YamlError("unknown pad control '" + v.Scalar() + "'", v.line());
            a.pad = static_cast<PadSource>(it - std::begin(kSourceNames));
        } else {
            // An unknown setting stops the load, so a misspelt "sensitivty" is reported with its
            // line instead of leaving the default in force.
            throw YamlError("unknown axis setting '" + key + "'", k.line());
        }
    }
    // Checked after the loop because the settings may come in either order.
    if (a.keys && n["pad"]) throw YamlError("an axis entry reads keys or a pad, not both", n.line());
    if (!a.keys && !n["pad"]) throw YamlError("axis '" + a.name + "' names no keys and no pad control", n.line());
    return a;
}

// Builds a complete new Settings and throws at the first mistake; the settings in use are not
// touched here.
Settings Parse(const Yaml& root) {
    Settings s;
    s.buttons.fill(-1);
    if (!root.IsMap()) throw YamlError("expected a map with 'axes' and 'buttons'", root.line());
    Yaml axes = root["axes"];
    if (axes && !axes.IsSequence()) throw YamlError("'axes' must be a list", axes.line());
    for (Yaml a : axes) s.axes.push_back(ReadEntry(a));
    Yaml buttons = root["buttons"];
    if (buttons && !buttons.IsSequence()) throw YamlError("'buttons' must be a list", buttons.line());
    // Guards the writes below, since the array has a fixed size.
    if (buttons.size() > s.buttons.size()) throw YamlError("at most 16 buttons", buttons.line());
    for (size_t i = 0; i < buttons.size(); ++i) {
        // An empty item keeps its place: with south, nothing, west, button 1 stays unbound and
        // west is still button 2.
        if (buttons[i].IsNull()) continue;
        PadButton b;
        if (!PadButtonFromName(buttons[i].Scalar(), b))
            throw YamlError("unknown pad button '" + buttons[i].Scalar() + "'", buttons[i].line());
        s.buttons[i] = static_cast<int>(b);
    }
    return s;
}

// Current reading of one pad control, before dead zone and inversion.
float PadValue(const PadState& p, PadSource src) {
    auto axis = [&](PadAxis a) { return p.axes[static_cast<int>(a)]; };
    auto button = [&](PadButton b) { return p.buttons[static_cast<int>(b)] ? 1.0f : 0.0f; };
    switch (src) {
        case PadSource::LeftX: return axis(PadAxis::LeftX);
        case PadSource::LeftY: return axis(PadAxis::LeftY);
        case PadSource::RightX: return axis(PadAxis::RightX);
        case PadSource::RightY: return axis(PadAxis::RightY);
        case PadSource::LeftTrigger: return axis(PadAxis::LeftTrigger);
        case PadSource::RightTrigger: return axis(PadAxis::RightTrigger);
        // Left at 1 and right at 0.25 give 0.75; both fully pressed cancel to 0.
        case PadSource::Triggers: return axis(PadAxis::LeftTrigger) - axis(PadAxis::RightTrigger);
        case PadSource::DpadX: return button(PadButton::DpadRight) - button(PadButton::DpadLeft);
        case PadSource::DpadY: return button(PadButton::DpadUp) - button(PadButton::DpadDown);
    }
    return 0;
}

// Gives -1, 0 or 1. A key and its alternative held together count once, and opposite sides cancel
// out.
float KeyTarget(const AxisEntry& a) {
    auto held = [](int code) { return code && Input::GetKey(code); };
    float v = 0;
    if (held(a.positive) || held(a.altPositive)) v += 1;
    if (held(a.negative) || held(a.altNegative)) v -= 1;
    return v;
}

// Picks the strongest reading among the connected pads that match, then applies dead zone and
// inversion to that one value.
float PadEntry(const AxisEntry& a) {
    float best = 0;
    const auto& pads = S().pads;
    for (int i = 0; i < kMaxPads; ++i) {
        // `joystick` counts from 1 while the array counts from 0, so 2 reads pads[1]; 0 lets each
        // connected pad through.
        if (!pads[i].connected || (a.joystick && a.joystick != i + 1)) continue;
        float v = PadValue(pads[i], a.pad);
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    // The dead zone cuts without rescaling: with 0.19, a reading of 0.1 gives 0 and 0.2 stays 0.2.
    if (std::fabs(best) < a.dead) return 0;
    return a.invert ? -best : best;
}

// Lands exactly on the target when it is within one step: from 0.95 to 1 by 0.06 gives 1, not
// 1.01, so the value doesn't swing around the target.
float MoveTowards(float from, float to, float step) {
    if (std::fabs(to - from) <= step) return to;
    return from + (to > from ? step : -step);
}

// The entry pushed furthest; the first on a tie.
template <class F> float Combine(std::string_view name, F value) {
    bool found = false;
    float best = 0;
    for (const auto& a : Active().axes) {
        if (a.name != name) continue;
        found = true;
        float v = value(a);
        // The strict comparison keeps the earlier entry on a tie: keys at -1 listed before a pad
        // at 1 give -1.
        if (std::fabs(v) > std::fabs(best)) best = v;
    }
    // insert reports true just the first time a name goes in. An unknown name still returns 0.
    if (!found && Reported().insert(std::string(name)).second)
        Log::Error("Input axis '" + std::string(name) + "' is not set up in the input settings");
    return best;
}

// Shared by the three ways to load settings. A failure is logged and leaves the previous settings
// working; success replaces the whole set, so key axes start again from rest.
bool Install(std::string_view yaml, const std::string& origin) {
    try {
        // Parsed into a local first, because a throw halfway must not leave Active half filled.
        Settings s = Parse(Yaml::Parse(yaml));
        Active() = std::move(s);
        return true;
    } catch (const YamlError& e) {
        // Caught ahead of the general handler because this error knows its line.
        Log::Error(origin + ":" + std::to_string(e.line) + ": " + e.what());
    } catch (const std::exception& e) {
        Log::Error(origin + ": " + e.what());
    }
    return false;
}

}  // namespace

// Moves key axes one frame on; BeginFrame calls it after the events, so a key pressed this frame
// already counts. With sensitivity 3 and dt 0.02 the step is 0.06, so full deflection takes 17
// frames.
void input_detail::UpdateAxes(float dt) {
    for (auto& a : Active().axes) {
        if (!a.keys) continue;
        float target = KeyTarget(a);
        if (target != 0) {
            // A negative product means the value lies on the other side: at 0.6 with target -1 it
            // drops to 0 and then moves to -0.06 in the same frame. Without snap it would go to
            // 0.54.
            if (a.snap && a.value * target < 0) a.value = 0;
            a.value = MoveTowards(a.value, target, a.sensitivity * dt);
        } else {
            a.value = MoveTowards(a.value, 0, a.gravity * dt);
        }
    }
}

// Puts key axes at rest and lets unknown names be reported again; the loaded settings stay.
void input_detail::ResetAxes() {
    for (auto& a : Active().axes) a.value = 0;
    Reported().clear();
}

// Refers to the live table, so a later load shows through it.
const std::array<int, 16>& input_detail::PadButtonMap() { return Active().buttons; }

// Keys give the smoothed value that UpdateAxes keeps, pads their reading of the moment.
float Input::GetAxis(std::string_view name) {
    return Combine(name, [](const AxisEntry& a) {
        if (!a.keys) return PadEntry(a);
        return std::fabs(a.value) < a.dead ? 0.0f : a.value;
    });
}

// Skips the smoothing for keys, which jump between -1, 0 and 1. Pad entries answer as in GetAxis,
// dead zone included.
float Input::GetAxisRaw(std::string_view name) {
    return Combine(name, [](const AxisEntry& a) { return a.keys ? KeyTarget(a) : PadEntry(a); });
}

// Key entries count as 0 but still as found, so an axis with keys alone returns 0 without an error
// in the log.
float Input::GetPadAxis(std::string_view name) {
    return Combine(name, [](const AxisEntry& a) { return a.keys ? 0.0f : PadEntry(a); });
}

// Asks without logging, for names that may be missing.
bool Input::HasAxis(std::string_view name) {
    for (const auto& a : Active().axes)
        if (a.name == name) return true;
    return false;
}

// False means the file could not be read or parsed; the settings in use then stay as they were.
bool Input::LoadSettings(const std::string& path) {
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) {
        Log::Error("input settings: " + error);
        return false;
    }
    return Install(*text, path);
}

bool Input::LoadSettingsText(std::string_view yaml, const std::string& origin) { return Install(yaml, origin); }

void Input::UseDefaultSettings() { Install(kDefaultSettings, "default input settings"); }

}  // namespace eng
