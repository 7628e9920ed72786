#pragma once
// Animation controllers: the states an object's Animator can be in, loaded
// from YAML under assets/ (Resources::Load<AnimController>("anim/cat")).
//
//   parameters:                  # optional; trigger, bool, int or float
//     - { name: jump, type: trigger }
//     - { name: speed, type: float, default: 0 }
//   anyState:                    # optional; checked before the state's own
//     - { to: hurt, trigger: hit }
//   states:                      # the first is the default state
//     stand:
//       fps: 8                   # sprite frames per second
//       frames: [cat/stand1, cat/stand2]
//       loop: true               # default true
//       length: 1.5              # optional; else frames / fps or the last key
//       tracks:
//         - { property: position, path: arm, keys: [[0, [0, 0]], [0.5, [0, 1]]] }
//         - { property: active, path: hat, keys: [[0, true], [1, false]] }
//       events:
//         - { time: 0.5, method: Footstep, arg: 1 }
//       transitions:
//         - { to: walk, when: [[speed, greater, 0.1]] }
//         - { to: stand2, atEnd: true }
//
// Track properties: position, scale (local, 2 or 3 numbers), rotation (z
// degrees, or three Euler angles), color (r, g, b[, a]), alpha, active.
// Keys interpolate linearly, except active, which holds the last key.
#include <memory>
#include <string>
#include <vector>

#include "engine/objects/field_io.h"
#include "engine/objects/resources.h"

namespace eng {

enum class AnimParamType { Trigger, Bool, Int, Float };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Trigger;
    float initial = 0;  // bools and triggers as 0 or 1
};

enum class AnimProperty { Position, Scale, Rotation, Color, Alpha, Active };

struct AnimKey {
    float time = 0;
    float v[4] = {0, 0, 0, 0};
};

struct AnimTrack {
    std::string path;  // child path from the animated object; empty: itself
    AnimProperty property = AnimProperty::Position;
    int arity = 3;              // numbers per key
    std::vector<AnimKey> keys;  // sorted by time
    // Value at time t into the first `arity` slots of out.
    void Sample(float t, float out[4]) const;
};

struct AnimEvent {
    float time = 0;
    std::string method;
    MethodArg arg;
};

enum class AnimCompare { Equals, NotEqual, Greater, Less, IsTrue, IsFalse, Trigger };

struct AnimCondition {
    int param = -1;  // index into parameters
    AnimCompare op = AnimCompare::Trigger;
    float value = 0;
};

struct AnimTransition {
    int to = -1;         // state index
    bool atEnd = false;  // only when the clip reaches its end
    std::vector<AnimCondition> when;
};

struct AnimState {
    std::string name;
    std::vector<std::string> frames;  // sprite paths
    float fps = 12;
    bool loop = true;
    float length = 0;  // seconds; 0: a pose with no duration
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;  // sorted by time
    std::vector<AnimTransition> transitions;
};

class AnimController : public Asset {
public:
    std::vector<AnimParam> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> anyState;

    int FindState(std::string_view name) const;
    int FindParam(std::string_view name) const;

    // Throws YamlError (with a line) on a bad controller.
    static std::shared_ptr<AnimController> Parse(const Yaml& root);
};

}  // namespace eng
