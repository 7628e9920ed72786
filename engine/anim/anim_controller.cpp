/*
 * Builds an AnimController, a state machine for animation, from a YAML tree and samples its
 * tracks. Parse reads the parameters, then the states, then the transitions, because a transition
 * stores its parameters and its target state as indices into those lists. The helper readers take
 * one node each and report bad content by throwing YamlError with a line number. The loader
 * registered at the bottom runs Parse on .yaml files and turns that exception into an error string
 * and a null result.
 */
#include "engine/anim/anim_controller.h"

#include <algorithm>

namespace eng {

namespace {

// Being noreturn lets ReadProperty and ReadCompare end in a call to this without a return value
// after it.
[[noreturn]] void Fail(const Yaml& n, const std::string& msg) { throw YamlError(msg, n.line()); }

// Field readers throw FieldError without a line; give them the node's.
template <class F> auto At(const Yaml& n, F&& read) {
    try {
        return read(n);
    } catch (const FieldError& e) {
        Fail(n, e.what());
    }
}

void ExpectMap(const Yaml& n, const char* what) {
    if (!n.IsMap()) Fail(n, std::string("expected a map for ") + what);
}

// A missing or null node passes, which makes the lists checked here optional; a map or a single
// value is refused.
void ExpectList(const Yaml& n, const char* what) {
    if (!n.IsNull() && n.IsDefined() && !n.IsSequence()) Fail(n, std::string("expected a list for ") + what);
}

// Rejects misspelt keys, which would otherwise be silently ignored.
void CheckKeys(const Yaml& n, std::initializer_list<std::string_view> known) {
    for (auto it : n) {
        const std::string& k = it.first.Scalar();
        if (std::find(known.begin(), known.end(), k) == known.end()) Fail(it.first, "unexpected key '" + k + "'");
    }
}

// A missing or null argument gives a default MethodArg, while a list or map is an error.
MethodArg ReadArg(const Yaml& a) {
    if (!a.IsDefined() || a.IsNull()) return {};
    if (!a.IsScalar()) Fail(a, "an event argument must be a single value");
    return detail::ReadScalarArg(a);
}

// Sets arity only when the name is found; otherwise it throws, so the caller never goes on with a
// half-read property.
AnimProperty ReadProperty(const Yaml& n, int& arity) {
    // Each property with the number of values its keys carry.
    static constexpr struct {
        const char* name;
        AnimProperty property;
        int arity;
    } kProperties[] = {{"position", AnimProperty::Position, 3}, {"scale", AnimProperty::Scale, 3},
                       {"rotation", AnimProperty::Rotation, 3}, {"color", AnimProperty::Color, 4},
                       {"alpha", AnimProperty::Alpha, 1},       {"active", AnimProperty::Active, 1}};
    const std::string& s = n.Scalar();
    for (const auto& known : kProperties)
        if (s == known.name) {
            arity = known.arity;
            return known.property;
        }
    Fail(n, "unknown track property '" + s + "' (position, scale, rotation, color, alpha, active)");
}

void ReadKeyValue(const Yaml& n, AnimTrack& t, AnimKey& k) {
    switch (t.property) {
        case AnimProperty::Position:
        case AnimProperty::Scale: {
            Vec3 v = At(n, [](const Yaml& y) { return detail::ReadVec(y, 2, 3); });
            k.v[0] = v.x, k.v[1] = v.y, k.v[2] = v.z;
            // A 2D scale leaves z alone at 1.
            if (t.property == AnimProperty::Scale && n.size() == 2) k.v[2] = 1;
            break;
        }
        case AnimProperty::Rotation: {
            Vec3 v = At(n, [](const Yaml& y) { return detail::ReadVec(y, 1, 3); });
            k.v[0] = v.x, k.v[1] = v.y, k.v[2] = v.z;
            break;
        }
        case AnimProperty::Color: {
            Color c = At(n, detail::ReadColor);
            k.v[0] = c.r, k.v[1] = c.g, k.v[2] = c.b, k.v[3] = c.a;
            break;
        }
        case AnimProperty::Alpha: k.v[0] = At(n, detail::ReadFloat); break;
        // Stored as 1 or 0 so that activity fits the same float keys as the other properties;
        // Sample steps this property instead of blending it.
        case AnimProperty::Active: k.v[0] = At(n, detail::ReadBool) ? 1.0f : 0.0f; break;
    }
}

AnimTrack ReadTrack(const Yaml& n) {
    ExpectMap(n, "a track");
    CheckKeys(n, {"property", "path", "keys"});
    AnimTrack t;
    if (!n["property"]) Fail(n, "a track needs a property");
    // Must come before the keys, since ReadKeyValue picks the value's format from t.property.
    t.property = ReadProperty(n["property"], t.arity);
    if (n["path"]) t.path = At(n["path"], detail::ReadString);
    const Yaml keys = n["keys"];
    // An empty list is refused because ReadState takes keys.back() and Sample reads a key without
    // checking that there is one.
    if (!keys.IsSequence() || keys.size() == 0) Fail(n, "a track needs a list of [time, value] keys");
    for (Yaml k : keys) {
        if (!k.IsSequence() || k.size() != 2) Fail(k, "a key is [time, value]");
        AnimKey key;
        key.time = At(k[0], detail::ReadFloat);
        ReadKeyValue(k[1], t, key);
        // Sample's binary search needs sorted keys. Equal times are allowed and make a jump: with
        // keys at 0, 1, 1 and 2, sampling at 1 starts from the second of the pair.
        if (!t.keys.empty() && key.time < t.keys.back().time) Fail(k, "keys must be in time order");
        t.keys.push_back(key);
    }
    return t;
}

// There is no word for the Trigger comparison; ReadTransition sets it from the parameter's type.
AnimCompare ReadCompare(const Yaml& n) {
    const std::string& s = n.Scalar();
    if (s == "equals" || s == "==") return AnimCompare::Equals;
    if (s == "notEqual" || s == "!=") return AnimCompare::NotEqual;
    if (s == "greater" || s == ">") return AnimCompare::Greater;
    if (s == "less" || s == "<") return AnimCompare::Less;
    if (s == "true") return AnimCompare::IsTrue;
    if (s == "false") return AnimCompare::IsFalse;
    Fail(n, "unknown comparison '" + s + "' (equals, notEqual, greater, less, true, false)");
}

// Needs c.parameters to be complete, as names are turned into indices here. The target is left for
// Parse to fill in, though the key "to" is accepted.
AnimTransition ReadTransition(const Yaml& n, const AnimController& c) {
    ExpectMap(n, "a transition");
    CheckKeys(n, {"to", "atEnd", "trigger", "when"});
    AnimTransition t;
    if (n["atEnd"]) t.atEnd = At(n["atEnd"], detail::ReadBool);
    auto param = [&](const Yaml& name) {
        int i = c.FindParam(name.Scalar());
        if (i < 0) Fail(name, "unknown parameter '" + name.Scalar() + "'");
        return i;
    };
    if (const Yaml trig = n["trigger"]) {
        int i = param(trig);
        if (c.parameters[i].type != AnimParamType::Trigger) Fail(trig, "'" + trig.Scalar() + "' is not a trigger");
        // The short form becomes an ordinary condition, so one transition may have both a trigger
        // and a "when" list.
        t.when.push_back({i, AnimCompare::Trigger, 0});
    }
    const Yaml when = n["when"];
    ExpectList(when, "conditions");
    if (when.IsSequence())
        for (Yaml w : when) {
            // [param, comparison, value] or [boolParam, true|false]
            if (!w.IsSequence() || w.size() < 2 || w.size() > 3)
                Fail(w, "a condition is [parameter, comparison, value]");
            // The comparison word is parsed before the parameter's type is looked at, so a
            // trigger's condition still needs a valid word: [jump, true] passes and then becomes
            // Trigger with value 0.
            AnimCondition cond{param(w[0]), ReadCompare(w[1]), 0};
            if (c.parameters[cond.param].type == AnimParamType::Trigger) cond.op = AnimCompare::Trigger;
            if (w.size() == 3) cond.value = At(w[2], detail::ReadFloat);
            else if (cond.op != AnimCompare::IsTrue && cond.op != AnimCompare::IsFalse &&
                     cond.op != AnimCompare::Trigger)
                Fail(w, "this comparison needs a value");
            t.when.push_back(cond);
        }
    // An explicit "atEnd: false" with no conditions is refused too, as nothing would ever start
    // the transition.
    if (!t.atEnd && t.when.empty()) Fail(n, "a transition needs atEnd, a trigger or conditions");
    return t;
}

AnimState ReadState(const Yaml& name, const Yaml& n) {
    AnimState s;
    s.name = name.Scalar();
    if (n.IsNull()) return s;  // an empty pose
    ExpectMap(n, "a state");
    // The key "transitions" is accepted but not read here, because its targets may be states that
    // come later in the map; Parse reads it in its second pass.
    CheckKeys(n, {"fps", "frames", "loop", "length", "tracks", "events", "transitions"});
    if (n["fps"]) s.fps = At(n["fps"], detail::ReadFloat);
    // Guards the division by fps below.
    if (s.fps <= 0) Fail(n["fps"], "fps must be positive");
    if (n["loop"]) s.loop = At(n["loop"], detail::ReadBool);
    ExpectList(n["frames"], "frames");
    for (Yaml f : n["frames"]) s.frames.push_back(At(f, detail::ReadString));
    ExpectList(n["tracks"], "tracks");
    for (Yaml t : n["tracks"]) s.tracks.push_back(ReadTrack(t));
    ExpectList(n["events"], "events");
    for (Yaml e : n["events"]) {
        ExpectMap(e, "an event");
        CheckKeys(e, {"time", "method", "arg"});
        AnimEvent ev;
        ev.time = e["time"] ? At(e["time"], detail::ReadFloat) : 0;
        ev.method = e["method"] ? At(e["method"], detail::ReadString) : "";
        if (ev.method.empty()) Fail(e, "an event needs a method");
        ev.arg = ReadArg(e["arg"]);
        s.events.push_back(std::move(ev));
    }
    // Unlike keys, events may be written in any order; the stable sort keeps events with equal
    // times in file order.
    std::stable_sort(s.events.begin(), s.events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    // Length: authored, else the frames' duration, else the last key or event.
    float length = s.frames.size() / s.fps;
    // The longest one wins: 6 frames at 12 fps last 0.5, so a last key at 0.8 and an event at 0.6
    // give 0.8. An authored length replaces the result even when it is shorter.
    for (auto& t : s.tracks) length = std::max(length, t.keys.back().time);
    for (auto& e : s.events) length = std::max(length, e.time);
    s.length = n["length"] ? At(n["length"], detail::ReadFloat) : length;
    if (s.length < 0) Fail(n["length"], "length must not be negative");
    return s;
}

}  // namespace

// Finds the first key later than t. Before the first key the first value holds, and from the last
// key on the last value holds. All four slots of out are written whatever the property's arity,
// and the track must have at least one key.
void AnimTrack::Sample(float t, float out[4]) const {
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const AnimKey& k) { return x < k.time; });
    if (hi == keys.begin() || hi == keys.end() || property == AnimProperty::Active) {
        const AnimKey& k = hi == keys.begin() ? keys.front() : *(hi - 1);
        std::copy(k.v, k.v + 4, out);
        return;
    }
    const AnimKey& a = *(hi - 1);
    const AnimKey& b = *hi;
    // With keys at 1 and 3 holding 10 and 20, t = 1.5 gives f = 0.25 and a value of 12.5.
    float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
    // Rotation is blended as plain numbers too: halfway from 350 to 10 is 180, while keys of 350
    // and 370 pass through 360.
    for (int i = 0; i < 4; ++i) out[i] = a.v[i] + (b.v[i] - a.v[i]) * f;
}

// Returns the index that transitions store, or -1, which Parse uses to detect both duplicate and
// unknown names.
int AnimController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimController::FindParam(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<AnimController> AnimController::Parse(const Yaml& root) {
    auto c = std::make_shared<AnimController>();
    ExpectMap(root, "the controller");
    CheckKeys(root, {"parameters", "anyState", "states"});
    ExpectList(root["parameters"], "parameters");
    for (Yaml p : root["parameters"]) {
        ExpectMap(p, "a parameter");
        CheckKeys(p, {"name", "type", "default"});
        AnimParam param;
        param.name = At(p["name"], detail::ReadString);
        if (param.name.empty()) Fail(p, "a parameter needs a name");
        if (c->FindParam(param.name) >= 0) Fail(p, "parameter '" + param.name + "' is declared twice");
        // A parameter without a type is a trigger.
        const std::string type = p["type"] ? p["type"].Scalar() : "trigger";
        if (type == "trigger") param.type = AnimParamType::Trigger;
        else if (type == "bool") param.type = AnimParamType::Bool;
        else if (type == "int") param.type = AnimParamType::Int;
        else if (type == "float") param.type = AnimParamType::Float;
        else Fail(p["type"], "unknown parameter type '" + type + "' (trigger, bool, int, float)");
        // Initial values of all types share one float: a bool becomes 1 or 0 and an int is
        // converted.
        if (const Yaml d = p["default"])
            param.initial = param.type == AnimParamType::Bool  ? (At(d, detail::ReadBool) ? 1.0f : 0.0f)
                            : param.type == AnimParamType::Int ? static_cast<float>(At(d, detail::ReadInt))
                                                               : At(d, detail::ReadFloat);
        c->parameters.push_back(param);
    }
    const Yaml states = root["states"];
    if (!states.IsMap() || states.size() == 0) Fail(root, "a controller needs a map of states");
    for (auto it : states) {
        if (c->FindState(it.first.Scalar()) >= 0) Fail(it.first, "state '" + it.first.Scalar() + "' is declared twice");
        // States are stored in the map's iteration order, which the second pass relies on to match
        // nodes to states by position.
        c->states.push_back(ReadState(it.first, it.second));
    }
    // Second pass, once every state name is known.
    auto resolve = [&](const Yaml& list, std::vector<AnimTransition>& out) {
        ExpectList(list, "transitions");
        for (Yaml t : list) {
            AnimTransition tr = ReadTransition(t, *c);
            if (!t["to"]) Fail(t, "a transition needs a target state ('to')");
            tr.to = c->FindState(t["to"].Scalar());
            if (tr.to < 0) Fail(t["to"], "unknown state '" + t["to"].Scalar() + "'");
            out.push_back(std::move(tr));
        }
    };
    size_t i = 0;
    for (auto it : states) {
        if (it.second.IsMap()) resolve(it.second["transitions"], c->states[i].transitions);
        // Advances for a null state as well, which has no transitions to read; otherwise the later
        // transitions would land on the wrong states.
        ++i;
    }
    resolve(root["anyState"], c->anyState);
    return c;
}

namespace {
// The constant exists for its initialiser, which registers the loader during static
// initialisation.
const bool kLoader = [] {
    Resources::RegisterLoader(
        typeid(AnimController), {".yaml"}, [](const std::string& full, std::string& error) -> std::shared_ptr<Asset> {
            try {
                return AnimController::Parse(Yaml::ParseFile(full));
            } catch (const YamlError& e) {
                // File errors already name the file and line.
                std::string what = e.what();
                // rfind with position 0 tests whether the message starts with the path. If not,
                // path and line are put in front, as in "a.yaml:12: unexpected key 'x'".
                error = what.rfind(full, 0) == 0 ? what : full + ":" + std::to_string(e.line) + ": " + what;
                return nullptr;
            }
        });
    return true;
}();
}  // namespace

}  // namespace eng
