// Chapter two, the inventor's hill, played headless from its first room
// (13) to its last (25) on a table prepared as chapter one leaves it: by
// taps through the tile board, the claw machine and the number strips,
// checking each step's entries and taking a picture of every room. Also
// the ways in and out: the flight lands here in the full edition and ends
// at the demo's end screen in the demo edition; the lit lighthouse leads on
// to the harbour (27).
#include "game/puzzles/tile_board/tile_board.h"
#include "support/chapter_fixture.h"
#include "support/finished_chapters.h"

namespace {

using e2e_test::ChapterRun;
using eng::App;
using eng::GameObject;
using eng::Vec2;

// What the whole chapter leaves in the table, whichever hands played it.
constexpr std::pair<int, int> kChapterTwo[] = {{44, 2}, {50, 2},  {53, 1}, {52, 2}, {107, 2}, {22, 1},
                                               {58, 2}, {61, 2},  {64, 2}, {73, 2}, {88, 2},  {90, 2},
                                               {62, 1}, {100, 2}, {98, 2}, {65, 1}};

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
        for (auto [entry, value] : finished_chapters::kChapterOne) gm->table()[entry] = value;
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
        std::vector<std::pair<Vec2, int>> straight = {
            {{9, 7}, 0}, {{10, 7}, 0}, {{12, 8}, 0}, {{13, 8}, 0}, {{14, 8}, 0}};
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
                text += std::to_string(0.02 + 0.05 * i) + "s pointer move world " +
                        std::to_string(tray.x + (to.x - tray.x) * i / 6) + " " +
                        std::to_string(tray.y + (to.y - tray.y) * i / 6) + "\n";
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

    // Quits in `room` and continues: the room and the chapter's entries come back.
    void QuitAndContinueIn(const std::string& room) {
        QuitAndContinue(room);
        for (auto [entry, value] : {std::pair{53, 1}, {22, 1}, {231, 1}, {54, 1}, {107, 2}, {52, 2}, {44, 2}, {50, 2}})
            EXPECT_EQ(Entry(entry), value) << "entry " << entry << " after the restart";
        EXPECT_TRUE(gameManager::Ins()->_achievement[3]) << "the trophies are kept";
    }
    void Meadow() {
        Arrive("13", "hill_13");
        Listen();  // the landing
        EXPECT_EQ(Entry(57), 1);
        Look(-3.8f, -1.4f);  // the plane
        TapOut(2.0f, -0.5f, "14");
    }
    void WorkshopCores() {
        Arrive("14", "hill_14");
        // Three heaps of cores: 1 to 3 by the crate, 4 and 5 on the bench, 6 and 7 on the shelf.
        Use(-5.2f, -1.6f, 46, 1);
        Use(-2.9f, -0.45f, 48, 1);
        Use(5.5f, 0.6f, 50, 1);
        for (int i = 44; i <= 50; ++i) EXPECT_EQ(Entry(i), 1) << "core " << i - 43 << " is carried";
        Look(3.6f, -0.4f);     // the games room door: no power
        TapWorld(0.0f, 1.4f);  // the switchboard's close-up
        ASSERT_TRUE(Until([] { return Active("view"); }, 2));
        For(0.3);
        Screenshot("hill_14_view");
        LayTilesByTaps();
        EXPECT_TRUE(Until([] { return Entry(53) == 1; }, 4)) << "the route lights the workshop";
        for (int i = 44; i <= 50; ++i) EXPECT_EQ(Entry(i), 2) << "core " << i - 43 << " is used";
        Listen();
        EXPECT_TRUE(Until([] { return !Active("view"); }, 3));
        Screenshot("hill_14_lit");
        WalkOut(8.8f, -3.2f, "15");
    }
    void ShedAndLoft() {
        Arrive("15", "hill_15");
        Look(3.4f, 0.4f);           // the hatch: too high
        Use(6.4f, -0.6f, 52, 1);    // the ladder
        Use(-2.0f, -1.9f, 107, 1);  // the joystick in the toolbox
        Use(3.4f, 0.4f, 52, 2);     // the ladder under the hatch
        TapOut(3.4f, 0.4f, "17");
        Arrive("17", "hill_17");
        Use(5.0f, 0.4f, 54, 1);     // the fuse
        Look(-4.0f, -1.2f);         // the diary
        TapOut(3.0f, -1.6f, "15");  // the hatch down
        Arrive("15");
        WalkOut(-8.8f, -3.2f, "14");
        Arrive("14");
        TapOut(3.6f, -0.4f, "16");
    }
    // ---- the claw machine: the knobs on 13.2, 14.4 and 13.2, then the press ----
    void ClawByTaps() {
        Arrive("16", "hill_16");
        Use(1.4f, 0.2f, 107, 2);  // the joystick fitted
        Look(-0.5f, 1.9f);        // the label
        TapWorld(1.4f, 0.2f);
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
        For(4.4);               // the hands on the lid
        Screenshot("hill_16_claw");
        EXPECT_TRUE(Until([] { return Entry(22) == 1; }, 15)) << "the lid comes off";
        EXPECT_EQ(Entry(231), before + 1);
        EXPECT_TRUE(Until([] { return !Active("view"); }, 8));
        EXPECT_TRUE(gameManager::Ins()->_achievement[3]) << "at the first attempt";
        EXPECT_TRUE(gameManager::Ins()->_achievement[4]);
        Look(1.4f, 0.2f);  // the card in the jar
        WalkOut(-8.8f, -3.2f, "14");
        Arrive("14");
        WalkOut(-8.8f, -3.2f, "13");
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
        Use(-4.8f, 0.8f, 59, 2);
        Use(-1.0f, -0.9f, 58, 1);
        Use(1.0f, 1.2f, 60, 1);
        Use(-2.9f, -0.6f, 63, 1);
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
        Use(-4.4f, 0.6f, 73, 1);
        Use(1.0f, -0.8f, 88, 2);  // the pipe fitted
        Use(1.0f, -0.8f, 55, 1);  // the pump runs on the loft's fuse
        Use(4.2f, -3.9f, 90, 1);  // the switch on the magnet
        EXPECT_EQ(Entry(60), 2);
        EXPECT_EQ(Entry(63), 2);
        WalkOut(8.8f, -3.2f, "22");
        Arrive("22", "hill_22");
        Look(-3.0f, 2.0f);
        Use(4.6f, -0.6f, 58, 2);  // the antenna on the receiver
        Use(4.6f, -0.6f, 64, 2);  // the remote opens the gate
        WalkOut(8.8f, -3.2f, "23");
        Arrive("23", "hill_23");
        Look(5.0f, -0.2f);  // no switch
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
        struct Slide {
            float x, y;
            int times;
        };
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
        TheChapterIsDone();
    }

    // ---- the keyboard alone and the pad alone: one route, two hands ----
    enum class Hands { Keys, Pad };
    Hands hands = Hands::Keys;
    bool keys() const { return hands == Hands::Keys; }
    // Arrow keys ramp up and fall back; the stick is at once where it is put.
    void Hold(const char* way, double seconds, float amount = 1) {
        const std::string w = way;
        if (keys()) {
            Play("0.02s key down " + w + "\n" + std::to_string(0.02 + seconds) + "s key up " + w + "\n");
            For(seconds + 0.4);
            return;
        }
        const bool x = w == "left" || w == "right";
        const float v = (w == "left" || w == "down" ? -amount : amount);
        Pad(std::string("0.02s pad 1 axis ") + (x ? "leftx " : "lefty ") + std::to_string(v) + "\n");
        For(seconds);
        Pad(std::string("0.02s pad 1 axis ") + (x ? "leftx" : "lefty") + " 0\n");
        For(0.25);
    }
    // One step of a selection: a short push.
    void Step(const char* way) { keys() ? Hold(way, 0.1) : Hold(way, 0.05); }
    // A push held long enough to pass the 0.5 and 0.6 thresholds of the close-ups.
    void Push(const char* way) { Hold(way, keys() ? 0.25 : 0.05); }
    // Face button 0 (A) to 3 (Y): its digit key, or the pad's button.
    void Button(int n) {
        if (keys()) return Type(std::to_string(n + 1));
        const char* names[] = {"south", "east", "west", "north"};
        Press(names[n]);
    }
    // The arrow keys' axis glides on after the key is let go: let go early,
    // so that the cat stops at the thing and not in the next one's zone.
    void WalkTo(float x) {
        if (!keys()) return StickTo(x);
        const float from = Feet().x;
        if (std::fabs(x - from) < 0.3f) return;
        const std::string arrow = x > from ? "right" : "left";
        KeyEvents("0.02s key down " + arrow + "\n");
        EXPECT_TRUE(Until([&] { return std::fabs(x - Feet().x) < 0.45f || (x > from) != (x > Feet().x); }, 12))
            << Scene() << " x " << Feet().x;
        KeyEvents("0.02s key up " + arrow + "\n");
        For(0.4);
    }
    void Leave(float direction, const std::string& next) {
        keys() ? ArrowsOut(direction, next) : StickOut(direction, next);
    }
    // Enter, or the pad's A, through every sentence; each press waits for the
    // bubble to move on, so that no press falls on a tip after the last one.
    void Hear() {
        ASSERT_TRUE(Until([] { return Talking(); }, 2)) << "the cat says nothing in " << Scene();
        for (int i = 0; i < 20 && Talking(); ++i) {
            For(1.2);  // the sentence types out
            keys() ? Type("return") : Press("south");
            Until([] { return !Talking(); }, 1.0);
        }
        ASSERT_TRUE(Until([] { return !Talking(); }, 2));
        For(1.3);
    }
    void Tip(const std::string& name) { keys() ? UseTipByKey(name) : UseTip(name); }
    // Walks to the thing, uses the button on its tip, checks the entry, listens.
    void Act(float x, const std::string& tip, int entry = 0, int value = 0, bool speaks = true) {
        WalkTo(x);
        Tip(tip);
        if (entry) {
            EXPECT_TRUE(Until([&] { return Entry(entry) == value; }, 3))
                << Scene() << ": entry " << entry << " is " << Entry(entry) << ", not " << value;
        }
        if (speaks) Hear();
        For(1.3);
    }
    void Through(float x, const std::string& tip, const std::string& next) {
        WalkTo(x);
        Tip(tip);
        ASSERT_TRUE(Until([&] { return Scene() == next; }, 5)) << "stuck in " << Scene();
    }

    // Moves the held tile with the keys or the stick until it is on `to`.
    void SteerTile(const std::string& tile, Vec2 to) {
        for (int axis = 0; axis < 2; ++axis)
            for (int i = 0; i < 40; ++i) {
                const float d = axis == 0 ? to.x - At(tile).x : to.y - At(tile).y;
                if (std::fabs(d) < 0.25f) break;  // the drop snaps within 0.324
                const char* way = axis == 0 ? (d > 0 ? "right" : "left") : (d > 0 ? "up" : "down");
                if (keys()) Hold(way, std::fabs(d) > 1.6f ? 0.3 : 0.15);
                else Hold(way, 0.1, std::clamp(std::fabs(d) * 0.9f, 0.25f, 1.0f));  // about a unit a push
            }
    }
    void LayTilesByHand() {
        const std::vector<std::pair<Vec2, int>> slots = {{{9, 7}, 0},  {{10, 7}, 0}, {{12, 8}, 0},  {{13, 8}, 0},
                                                         {{14, 8}, 0}, {{11, 7}, 0}, {{11, 8}, 180}};
        for (int n = 1; n <= 7; ++n) {
            Step("right");  // the next tile in the board's order
            const std::string tile = "view/board/" + std::to_string(n);
            ASSERT_TRUE(Obj(tile + "/mark")->activeSelf()) << "tile " << n << " is chosen";
            Button(0);  // take it
            EXPECT_TRUE(Obj("view/board")->GetComponent<sc14_handle>()->_MovingCore);
            auto [cell, turn] = slots[n - 1];
            SteerTile(tile, {cell.x * 0.648f, cell.y * 0.648f});
            Button(0);  // drop it on the grid
            EXPECT_NEAR(At(tile).x, cell.x * 0.648f, 0.01f) << "tile " << n;
            EXPECT_NEAR(At(tile).y, cell.y * 0.648f, 0.01f) << "tile " << n;
            for (int k = 0; k < 4; ++k) {
                int now = static_cast<int>(std::lround(Obj(tile)->transform().eulerAngles().z)) % 360;
                if (n >= 6 ? now == turn : now % 180 == turn % 180) break;
                Button(2);  // X turns it a quarter
                For(0.1);
            }
        }
        Screenshot(keys() ? "keys_14_board" : "pad_14_board");
    }
    void ClawByHand() {
        // Knob 1 from 11.6 to 13.2, knob 2 from 12.0 to 14.4, knob 3 from 12.4 to 13.2.
        const int steps[] = {4, 6, 2};
        for (int k = 0; k < 3; ++k) {
            if (k > 0) Push("down");
            for (int i = 0; i < steps[k]; ++i) Step("right");
            EXPECT_NEAR(At("view/sliders/s" + std::to_string(k + 1) + "/knob").x, k == 1 ? 14.4f : 13.2f, 1e-3)
                << "knob " << k + 1;
        }
        EXPECT_TRUE(Obj("view/sliders/s3/knob/mark")->activeSelf()) << "the chosen knob is marked";
        Screenshot(keys() ? "keys_16_view" : "pad_16_view");
        Button(0);
        EXPECT_TRUE(Until([] { return Entry(22) == 1; }, 15)) << "the lid comes off";
        EXPECT_TRUE(Until([] { return !Active("view"); }, 8));
    }
    void StripsByHand() {
        struct Slide {
            const char* way;
            int times;
        };
        const Slide slides[] = {{"right", 3}, {"left", 3}, {"right", 1}};
        for (int s = 0; s < 3; ++s) {
            if (s > 0) Push("down");
            EXPECT_TRUE(Obj("view/s" + std::to_string(s + 1) + "/mark")->activeSelf())
                << "strip " << s + 1 << " is marked";
            for (int i = 0; i < slides[s].times; ++i) {
                Push(slides[s].way);
                For(0.3);
            }
        }
        Screenshot(keys() ? "keys_24_view" : "pad_24_view");
        EXPECT_TRUE(Until([] { return Entry(62) == 1; }, 2)) << "the safe opens";
        EXPECT_TRUE(Until([] { return !Active("view"); }, 3));
    }
    // The whole chapter with the keys or the pad, from `from` on (a run
    // that quits in the middle starts again where it was).
    void ByHand(const std::string& prefix, int from = 13) {
        const float w = 0, g = 0;  // the close-ups, not the rooms, sit apart
        if (from <= 13) {
            Arrive("13", prefix + "13");
            Hear();
            Act(-3.8f, "plane_0");
            Through(2.0f, "workshopDoor_0", "14");
            Arrive("14", prefix + "14");
            Act(-5.2f + w, "cores1", 46, 1);
            Act(-2.9f + w, "cores2", 48, 1);
            Act(5.5f + w, "cores3", 50, 1);
            WalkTo(0.0f + w);
            Tip("board_0");
            ASSERT_TRUE(Until([] { return Active("view"); }, 2));
            For(0.4);
            EXPECT_FALSE(Active("tips")) << "the room's tips wait behind the close-up";
            LayTilesByHand();
            EXPECT_TRUE(Until([] { return Entry(53) == 1; }, 4)) << "the route lights the workshop";
            Hear();
            EXPECT_TRUE(Until([] { return !Active("view"); }, 3));
            Leave(1, "15");
            Arrive("15", prefix + "15");
            Act(6.4f, "ladder_0", 52, 1);
            Act(-2.0f, "toolbox_0", 107, 1);
            Act(3.4f, "hatch_1", 52, 2);
            Through(3.4f, "hatch_2", "17");
            Arrive("17", prefix + "17");
            Act(5.0f, "fuse_0", 54, 1);
            Through(3.0f, "down_0", "15");
            Arrive("15");
            Leave(-1, "14");
            Arrive("14");
            Through(3.6f + w, "gamesDoor_1", "16");
            Arrive("16", prefix + "16");
            Act(1.4f + g, "claw_1", 107, 2);
            Tip("claw_2");
            ASSERT_TRUE(Until([] { return Active("view"); }, 2));
            For(0.4);
            ClawByHand();
            Leave(-1, "14");
            Arrive("14");
            Leave(-1, "13");
            Arrive("13");
            Leave(1, "18");
            Arrive("18", prefix + "18");
            Leave(1, "19");
            Arrive("19", prefix + "19");
            Leave(1, "20");
        }
        if (from <= 20) {
            Arrive("20", prefix + "20");
            Act(-4.8f, "pole_0", 59, 2);
            Act(-1.0f, "antenna_0", 58, 1);
            Act(-2.9f, "magnet_0", 63, 1);
            Act(1.0f, "rope_0", 60, 1);
            Act(3.0f, "drawer_0", 61, 1);
            Act(7.4f, "pumpDoor_1", 61, 2);
            Leave(-1, "19");
            Arrive("19");
            Act(1.6f, "pond_1", 64, 1);
            Leave(1, "20");
            Arrive("20");
            Through(7.4f, "pumpDoor_2", "21");
            Arrive("21", prefix + "21");
            Act(-4.4f, "brick_0", 73, 1);
            Act(-2.0f, "pipe_0", 88, 1);
            Act(1.0f, "pump_2", 88, 2);
            Act(1.0f, "pump_4", 55, 1);
            Act(4.2f, "drain_0", 90, 1);
            Leave(1, "22");
            Arrive("22", prefix + "22");
            Act(4.6f, "gate_1", 58, 2);
            Act(4.6f, "gate_3", 64, 2);
            Leave(1, "23");
            Arrive("23", prefix + "23");
            Act(-1.6f, "plate_0", 73, 2);
            Act(2.6f, "panel_1", 90, 2);
            Through(5.0f, "vaultDoor_2", "24");
            Arrive("24", prefix + "24");
            WalkTo(1.4f);
            Tip("safe_0");
            ASSERT_TRUE(Until([] { return Active("view"); }, 2));
            For(0.4);
            StripsByHand();
            Act(1.4f, "safe_1", 100, 1);
            Leave(1, "25");
            Arrive("25", prefix + "25");
            Act(-2.4f, "crate_1", 98, 1);
            Act(2.0f, "lamp_1", 65, 1);
            WalkTo(7.6f);
            Tip("beam_1");
            EXPECT_TRUE(Until([] { return gameManager::Ins()->_nexteName == "27"; }, 3)) << "on to the harbour";
            TheChapterIsDone();
        }
    }
    static void TheChapterIsDone() {
        for (auto [entry, value] : kChapterTwo) EXPECT_EQ(Entry(entry), value) << "entry " << entry << " at the end";
    }
};

TEST_F(Hill, TheChapterByTapsFromTheMeadowToTheLighthouse) {
    if (!ContinueChapter("13")) StartIn("13");
    Meadow();
    WorkshopCores();
    ShedAndLoft();
    ClawByTaps();
    QuitAndContinueIn("18");
    OrchardPondBoathouse();
    PumpHouseToVault();
    StripsByTaps();
    Lighthouse();
    EndChapter(2, "27");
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

TEST_F(Hill, TheChapterWithTheKeyboardAlone) {
    StartIn("13");
    hands = Hands::Keys;
    ByHand("keys_");
}

TEST_F(Hill, TheChapterWithAPlayStationPadAlone) {
    StartIn("13");
    hands = Hands::Pad;
    Pad("0.02s pad 1 connect \"PS4 Controller\"\n");
    ByHand("pad_");
}

}  // namespace
