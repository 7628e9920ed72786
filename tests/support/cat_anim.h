#pragma once
// The cat's animator states as the player's components name them, each a
// second long; the thinking pose plays once and returns to standing, as the
// game's own controller does. Tests write it as "anim/cat.yaml".
namespace testing_support {

constexpr const char* kCatAnim = R"(
states:
  stand: { length: 1 }
  standBack: { length: 1 }
  walk: { length: 1 }
  walkBack: { length: 1 }
  stand_umb: { length: 1 }
  standBack_umb: { length: 1 }
  walk_umb: { length: 1 }
  walkBack_umb: { length: 1 }
  creet: { length: 1 }
  creeping: { length: 1 }
  climb: { length: 1 }
  swimStand: { length: 1 }
  swim_down: { length: 1 }
  swim_up: { length: 1 }
  thinking:
    loop: false
    length: 1
    transitions: [ { to: stand, atEnd: true } ]
)";

}  // namespace testing_support
