#pragma once
// The fight room opened under the game manager, and what its tests read.
#include <string>

#include "engine/input/input_feed.h"
#include "engine/physics/rigidbody2d.h"
#include "game/puzzles/boss_fight/boss.h"
#include "game/puzzles/boss_fight/machine.h"
#include "game/puzzles/boss_fight/tower.h"
#include "game/components/components_fixture.h"
#include "fight_room.h"

namespace boss_fight_test {

class FightTest : public components_test::ComponentTest {
protected:
    void SetUp() override {
        ComponentTest::SetUp();
        Manager();
        Open(FightRoom());
        Frames(2);
    }
    sc65_MachineControl* Machine() { return Comp<sc65_MachineControl>("fight"); }
    boss_control* Boss() { return Comp<boss_control>("boss"); }
    eng::Rigidbody2D* Body() { return Comp<eng::Rigidbody2D>("065_machine"); }
    eng::Vec3 MachineAt() { return Obj("065_machine")->transform().position(); }
    // Objects at the scene's root whose name begins with `prefix` (copies).
    static int Copies(const std::string& prefix);
    static eng::GameObject* FirstCopy(const std::string& prefix);
    static void Key(int code, bool down) {
        eng::InputFeed::Key(code, down);
        eng::App::RunFrames(1);
    }
    static void Tap(int code) {
        Key(code, true);
        Key(code, false);
    }
};

}  // namespace boss_fight_test
