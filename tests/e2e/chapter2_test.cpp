// Chapter two, the inventor's hill, played headless from its first room
// (13) to its last (25) on a table prepared as chapter one leaves it: by
// taps through the tile board, the claw machine and the number strips,
// checking each step's entries and taking a picture of every room. Also
// the ways in and out: the flight lands here in the full edition and ends
// at the demo's end screen in the demo edition; the lit lighthouse leads on
// to the harbour (27).
#include "support/chapter_fixture.h"

namespace {

using chapter_test::ChapterRun;
using eng::GameObject;
using eng::Vec2;

class Hill : public ChapterRun {
protected:
    Hill() : ChapterRun("full") {}

    // A new game from the title, chapter one's entries set at their final
    // values, then `scene` opened at door `door`.
    void StartIn(const std::string& scene, int door = 1) {
        Launch();
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.8);
        TapScreen(640, 320);  // "New Game"
        Arrive("1");
        gameManager* gm = gameManager::Ins();
        for (auto [entry, value] : {std::pair{1, 1}, {2, 2}, {3, 1}, {4, 3}, {6, 3}, {7, 2}, {10, 2}, {11, 3}, {12, 3},
                                    {14, 2}, {15, 3}, {18, 3}, {19, 2}, {20, 2}, {105, 1}, {110, 2}, {245, 1}})
            gm->table()[entry] = value;
        gm->_doorNum = door;
        gm->ChangScene(scene);
        Arrive(scene);
    }
    static GameObject* Obj(const std::string& path) {
        const std::string first = path.substr(0, path.find('/'));
        for (GameObject* r : eng::Scenes::ActiveScene()->GetRootGameObjects())
            if (r->name == first) return first == path ? r : r->FindChild(path.substr(first.size() + 1));
        return nullptr;
    }
    static Vec2 At(const std::string& path) {
        eng::Vec3 p = Obj(path)->transform().position();
        return {p.x, p.y};
    }

    // ---- the tile board: lays the seven tiles from the tray on the route ----
    void LayTilesByTaps() {
        const Vec2 tray{12.96f, 5.184f};
        // Straight slots, then the corners with their turns.
        std::vector<std::pair<Vec2, int>> straight = {{{9, 7}, 0}, {{10, 7}, 0}, {{12, 8}, 0}, {{13, 8}, 0}, {{14, 8}, 0}};
        std::vector<std::pair<Vec2, int>> corner = {{{11, 7}, 0}, {{11, 8}, 180}};
        for (int n = 0; n < 7; ++n) {
            Play("0.02s pointer down world " + std::to_string(tray.x) + " " + std::to_string(tray.y) + "\n");
            For(0.1);
            int held = 0;
            for (int i = 1; i <= 7; ++i)
                if (Obj("view/board/" + std::to_string(i) + "/mark")->activeSelf()) held = i;
            ASSERT_NE(held, 0) << "a tile is taken from the tray";
            auto& slots = held >= 6 ? corner : straight;
            ASSERT_FALSE(slots.empty());
            auto [cell, turn] = slots.back();
            slots.pop_back();
            const Vec2 to{cell.x * 0.648f, cell.y * 0.648f};
            std::string text;
            for (int i = 1; i <= 6; ++i)
                text += std::to_string(0.02 + 0.05 * i) + "s pointer move world " + std::to_string(tray.x + (to.x - tray.x) * i / 6) +
                        " " + std::to_string(tray.y + (to.y - tray.y) * i / 6) + "\n";
            text += "0.4s pointer up world " + std::to_string(to.x) + " " + std::to_string(to.y) + "\n";
            Play(text);
            For(0.5);
            const std::string tile = "view/board/" + std::to_string(held);
            EXPECT_NEAR(At(tile).x, to.x, 0.01f);
            // Quarter turns clockwise with the tile's own button until it faces its way.
            for (int k = 0; k < 4; ++k) {
                int now = static_cast<int>(std::lround(Obj(tile)->transform().eulerAngles().z)) % 360;
                if (held >= 6 ? now == turn : now % 180 == turn % 180) break;
                Vec2 b = At(tile + "/mark/turn");
                TapWorld(b.x, b.y);
                For(0.3);
            }
        }
        Screenshot("hill_14_board");
    }

    void Meadow() {
        Arrive("13", "hill_13");
        Listen();  // the landing
        EXPECT_EQ(Entry(57), 1);
        Look(-5.2f, -1.4f);  // the plane
        TapOut(2.0f, -0.5f, "14");
    }
    void WorkshopCores() {
        Arrive("14", "hill_14");
        const Vec2 cores[] = {{-5.6f, -1.0f}, {-3.8f, -0.45f}, {-2.4f, -0.45f}, {5.0f, 0.5f}, {6.2f, 1.6f}, {-7.2f, 1.6f}, {0.6f, -3.9f}};
        for (int i = 0; i < 7; ++i) Use(cores[i].x + 8.64f, cores[i].y + 4.86f, 44 + i, 1);
        Look(3.6f + 8.64f, -0.4f + 4.86f);  // the games room door: no power
        TapWorld(8.64f, 1.4f + 4.86f);  // the switchboard's close-up
        ASSERT_TRUE(Until([] { return Active("view"); }, 2));
        For(0.3);
        Screenshot("hill_14_view");
        LayTilesByTaps();
        EXPECT_TRUE(Until([] { return Entry(53) == 1; }, 4)) << "the route lights the workshop";
        for (int i = 44; i <= 50; ++i) EXPECT_EQ(Entry(i), 2) << "core " << i - 43 << " is used";
        Listen();
        EXPECT_TRUE(Until([] { return !Active("view"); }, 3));
        Screenshot("hill_14_lit");
        WalkOut(8.8f + 8.64f, -3.2f + 4.86f, "15");
    }
    void ShedAndLoft() {
        Arrive("15", "hill_15");
        Look(3.4f, 0.4f);           // the hatch: too high
        Use(6.4f, -0.6f, 52, 1);    // the ladder
        Use(-2.0f, -1.9f, 107, 1);  // the joystick in the toolbox
        Use(3.4f, 0.4f, 52, 2);     // the ladder under the hatch
        TapOut(3.4f, 0.4f, "17");
        Arrive("17", "hill_17");
        Use(5.0f, 0.4f, 54, 1);  // the fuse
        Look(-2.0f, -1.2f);      // the diary
        TapOut(3.0f, -1.6f, "15");  // the hatch down
        Arrive("15");
        WalkOut(-8.8f, -3.2f, "14");
        Arrive("14");
        TapOut(3.6f + 8.64f, -0.4f + 4.86f, "16");
    }
    // ---- the claw machine: the knobs on 13.2, 14.4 and 13.2, then the press ----
    void ClawByTaps() {
        Arrive("16", "hill_16");
        Use(1.4f + 9, 0.2f, 107, 2);  // the joystick fitted
        Look(-0.5f + 9, 1.9f);        // the label
        TapWorld(1.4f + 9, 0.2f);
        ASSERT_TRUE(Until([] { return Active("view"); }, 2));
        For(0.3);
        const float targets[] = {13.2f, 14.4f, 13.2f};
        for (int i = 1; i <= 3; ++i) {
            const std::string knob = "view/sliders/s" + std::to_string(i) + "/knob";
            Vec2 from = At(knob);
            DragWorld(from, {targets[i - 1] + 0.05f, from.y});
            EXPECT_NEAR(At(knob).x, targets[i - 1], 1e-3) << "knob " << i << " rests on its stop";
        }
        Screenshot("hill_16_view");
        const int before = Entry(231);
        TapWorld(9.8f, -3.3f);  // the machine's button
        For(4.4);  // the hands on the lid
        Screenshot("hill_16_claw");
        EXPECT_TRUE(Until([] { return Entry(22) == 1; }, 15)) << "the lid comes off";
        EXPECT_EQ(Entry(231), before + 1);
        EXPECT_TRUE(Until([] { return !Active("view"); }, 8));
        EXPECT_TRUE(gameManager::Ins()->_achievement[3]) << "at the first attempt";
        EXPECT_TRUE(gameManager::Ins()->_achievement[4]);
        Look(1.4f + 9, 0.2f);  // the card in the jar
        WalkOut(-8.8f + 9, -3.2f, "14");
        Arrive("14");
        WalkOut(-8.8f + 8.64f, -3.2f + 4.86f, "13");
        Arrive("13");
        WalkOut(8.8f, -3.2f, "18");
    }
    void OrchardPondBoathouse() {
        Arrive("18", "hill_18");
        Look(-4.0f, 1.4f);
        Look(0.6f, -3.9f);
        WalkOut(8.8f, -3.2f, "19");
        Arrive("19", "hill_19");
        Look(1.6f, -1.4f);  // something glints
        WalkOut(8.8f, -3.2f, "20");
        Arrive("20", "hill_20");
        Look(7.4f, -0.4f);  // locked
        Use(-5.4f, 0.8f, 59, 2);
        Use(-1.0f, -0.9f, 58, 1);
        Use(2.0f, 1.2f, 60, 1);
        Use(4.0f, -1.0f, 63, 1);
        Use(3.0f, -1.6f, 61, 1);
        Use(7.4f, -0.4f, 61, 2);  // the pump house door unlocked
        WalkOut(-8.8f, -3.2f, "19");
        Arrive("19");
        Use(1.6f, -1.4f, 64, 1);  // the remote on the hook
        for (int cast = 2; cast <= 10; ++cast) Use(1.6f, -1.4f, 230, cast);
        EXPECT_TRUE(Until([] { return gameManager::Ins()->_achievement[0]; }, 3)) << "ten casts";
        WalkOut(8.8f, -3.2f, "20");
        Arrive("20");
        TapOut(7.4f, -0.4f, "21");
    }
    void PumpHouseToVault() {
        Arrive("21", "hill_21");
        Look(7.6f, -0.6f);  // flooded
        Use(-2.0f, -3.6f, 88, 1);
        Use(-6.6f, 0.4f, 73, 1);
        Use(1.0f, -0.8f, 88, 2);  // the pipe fitted
        Use(1.0f, -0.8f, 55, 1);  // the pump runs on the loft's fuse
        Use(4.2f, -3.9f, 90, 1);  // the switch on the magnet
        EXPECT_EQ(Entry(60), 2);
        EXPECT_EQ(Entry(63), 2);
        WalkOut(8.8f, -3.2f, "22");
        Arrive("22", "hill_22");
        Look(-3.0f, 2.0f);
        Use(5.6f, -0.6f, 58, 2);  // the antenna on the receiver
        Use(5.6f, -0.6f, 64, 2);  // the remote opens the gate
        WalkOut(8.8f, -3.2f, "23");
        Arrive("23", "hill_23");
        Look(5.0f, -0.2f);         // no switch
        Use(2.6f, -0.4f, 90, 2);
        Use(-1.6f, -3.8f, 73, 2);  // the brick on the plate
        TapOut(5.0f, -0.2f, "24");
        EXPECT_EQ(Entry(56), 1);
    }
    // ---- the number strips: 4, 7 and 2 under the windows ----
    void StripsByTaps() {
        Arrive("24", "hill_24");
        TapWorld(1.4f, -0.4f);
        ASSERT_TRUE(Until([] { return Active("view"); }, 2));
        For(0.3);
        struct Slide { float x, y; int times; };
        for (const Slide& s : {Slide{1.8f, 2.2f, 3}, Slide{-1.8f, 0.6f, 3}, Slide{1.8f, -1.0f, 1}})
            for (int i = 0; i < s.times; ++i) {
                TapWorld(s.x, s.y);
                For(0.5);
            }
        Screenshot("hill_24_view");
        EXPECT_TRUE(Until([] { return Entry(62) == 1; }, 2)) << "the safe opens";
        EXPECT_TRUE(Until([] { return !Active("view"); }, 3));
        Use(1.4f, -0.4f, 100, 1);  // the crowbar
        WalkOut(8.8f, -3.2f, "25");
    }
    void Lighthouse() {
        Arrive("25", "hill_25");
        Look(7.6f, -0.6f);  // the beam's path is dark
        Use(-2.4f, -2.0f, 98, 1);
        EXPECT_EQ(Entry(100), 2);
        Use(2.0f, 2.4f, 65, 1);
        EXPECT_EQ(Entry(98), 2);
        Screenshot("hill_25_lit");
        TapWorld(7.6f, -0.6f);
        EXPECT_TRUE(Until([] { return gameManager::Ins()->_nexteName == "27"; }, 3)) << "on to the harbour";
    }
};

TEST_F(Hill, TheChapterByTapsFromTheMeadowToTheLighthouse) {
    StartIn("13");
    Meadow();
    WorkshopCores();
    ShedAndLoft();
    ClawByTaps();
    OrchardPondBoathouse();
    PumpHouseToVault();
    StripsByTaps();
    Lighthouse();
}

TEST_F(Hill, TheFlightGoesOnByEdition) {
    Launch();
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    gameManager::Ins()->ChangScene("69");
    ASSERT_TRUE(Until([] { return Scene() == "69"; }, 5));
    EXPECT_TRUE(Until([] { return Scene() == "13"; }, 15)) << "still in " << Scene();
}

class DemoFlight : public ChapterRun {
protected:
    DemoFlight() : ChapterRun("demo") {}
};

TEST_F(DemoFlight, TheDemoEditionKeepsItsEndScreen) {
    Launch();
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    gameManager::Ins()->ChangScene("69");
    ASSERT_TRUE(Until([] { return Scene() == "69"; }, 5));
    EXPECT_TRUE(Until([] { return Scene() == "DemoVersion"; }, 15)) << "still in " << Scene();
}

}  // namespace
