// Chapter four, the city of towers, played headless from its first room
// (41, door 1, as the barge from 35_2 leaves the cat) to the hatch that
// asks for 54: once by taps, once by the keyboard alone and once by a
// PlayStation pad alone, each through every room, the wheel lock, the
// drum-off, the elevator panel and the keypad. Each run starts from the
// title with the earlier chapters' entries at their final values (the taps
// and keyboard runs from a save, by "Continue"), checks the entries every
// step writes and takes a picture of every room (into $PAWPRINTS_E2E_SHOTS
// when set). The taps run quits on the plaza and continues from the title.
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/input/input_feed.h"
#include "engine/objects/world.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "game/puzzles/coded_locks/coded_locks.h"
#include "game/puzzles/drum_game/drum_game.h"
#include "game/puzzles/elevator_panel/elevator_panel.h"
#include "support/chapter_fixture.h"

namespace {

using eng::App;
using eng::GameObject;

enum class By { Taps, Keys, Pad };

// A thing the cat uses: the variant whose tip marks it, where it is drawn
// (for taps) and where the cat stands to see its tip (for keys and pad).
struct Spot {
    const char* variant;
    float x, y;
    float standX;
};

// The demo chapter's items used and steps done, the tile board's resting
// positions; the other chapters' own entries stay out of this chapter's way.
const std::map<int, int> kEarlierChapters = {
    {1, 1},    {2, 2},     {3, 1},    {4, 3},     {6, 3},     {7, 2},    {10, 2},    {11, 3},   {12, 3},
    {14, 2},   {15, 3},    {18, 3},   {19, 2},    {20, 2},    {105, 1},  {110, 2},   {245, 1},  {23, 1300},
    {24, 500}, {26, 1300}, {27, 500}, {28, 90},   {29, 1300}, {30, 500}, {32, 1300}, {33, 500}, {35, 1300},
    {36, 500}, {38, 1300}, {39, 500}, {41, 1300}, {42, 500},  {71, 410}, {72, 436}};

class Chapter4 : public e2e_test::ChapterRun {
protected:
    Chapter4() : ChapterRun("full") {}

    // ---- the session ----
    void LaunchWith(const std::string& padName = "") {
        Launch();
        if (!padName.empty()) eng::InputFeed::PadConnect(1, padName);
    }
    // From the title, "Continue" (the step after "New Game", which holds the
    // frame) into the saved room.
    void Continue(const std::string& room) {
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.8);
        if (by == By::Taps) {
            Tap(640, 210);
        } else if (by == By::Keys) {
            Key("down");
            Key("return");
        } else {
            Button("dpaddown");
            Button("south");
        }
        Arrive(room);
    }
    std::string Hands() const { return by == By::Taps ? "taps" : by == By::Keys ? "keys" : "pad"; }
    void Arrive(const std::string& room) {
        if (!Until([&] { return Scene() == room && Player() != nullptr; }, 15)) Screenshot("not_in_" + room);
        ChapterRun::Arrive(room, Hands() + "_room_" + room);
    }

    // ---- input ----
    // A tap in the world or on the screen, and the moment it takes.
    void TapOn(float x, float y) {
        TapWorld(x, y);
        For(0.25);
    }
    void Tap(int x, int y) {
        TapScreen(x, y);
        For(0.25);
    }
    // Waits on which nothing is pressed go by in frames of up to 0.16 s (as
    // many physics steps as a frame catches up with): the drum-off's room
    // draws every frame, and sixty of them a second are dear.
    static constexpr double kLongest = 0.16;
    bool WaitUntil(const std::function<bool()>& done, double seconds) {
        const double end = eng::Time::time + seconds;
        for (int i = 0; i < static_cast<int>(seconds * 60) + 60 && !done() && eng::Time::time < end - 1e-6; ++i)
            eng::World::Get().Frame(static_cast<float>(std::min(kLongest, end - eng::Time::time)));
        return done();
    }
    void Wait(double seconds) {
        WaitUntil([] { return false; }, seconds);
    }
    void Key(const std::string& key, double hold = 0.1) {
        Play("0.02s key down " + key + "\n" + std::to_string(0.02 + hold) + "s key up " + key + "\n");
        For(hold + 0.1);
    }
    void Button(const std::string& button) {
        Play("0.02s pad 1 button " + button + " down\n0.12s pad 1 button " + button + " up\n");
        For(0.25);
    }
    // A step of a puzzle's selection: held past the axis ramp, then past its lock.
    void Step(const std::string& keyOrButton) {
        if (by == By::Keys) Key(keyOrButton, 0.15);
        else Button(keyOrButton);
        For(0.3);
    }
    void Confirm() {
        if (by == By::Keys) Key("return");
        else if (by == By::Pad) Button("south");
    }
    // Walks along the floor until the feet are near `x`. The arrow keys'
    // axis falls back slowly when let go, so the keys stop short and step on.
    void WalkTo(float x) {
        const float from = Feet().x;
        if (std::fabs(from - x) < 0.3f) return;
        const bool right = x > from;
        const float early = by == By::Keys ? 0.8f : 0.0f;
        const float until = right ? x - early : x + early;
        if (by == By::Keys) Play(std::string("0.02s key down ") + (right ? "right" : "left") + "\n");
        else Play(std::string("0.02s pad 1 axis leftx ") + (right ? "1" : "-1") + "\n");
        EXPECT_TRUE(Until([&] { return right ? Feet().x >= until : Feet().x <= until; }, 12))
            << Scene() << " x " << Feet().x;
        if (by == By::Keys) Play(std::string("0.02s key up ") + (right ? "right" : "left") + "\n");
        else Play("0.02s pad 1 axis leftx 0\n");
        For(0.45);
        for (int i = 0; by == By::Keys && i < 6 && std::fabs(Feet().x - x) > 0.35f; ++i) {
            Key(Feet().x < x ? "right" : "left", 0.08);
            For(0.3);
        }
        EXPECT_LT(std::fabs(Feet().x - x), 0.8f)
            << Scene() << ": walking from " << from << " to " << x << " ended at " << Feet().x;
    }
    // Out by the room's left or right edge.
    void WalkOut(float direction, const std::string& next) {
        if (by == By::Taps) {
            const float from = Feet().x;
            TapOn(direction > 0 ? 8.8f : -8.8f, -3.2f);
            For(0.8);
            if (std::fabs(Feet().x - from) < 0.05f) TapOn(direction > 0 ? 8.8f : -8.8f, -3.2f);  // once more
        } else if (by == By::Keys) {
            Play(std::string("0.02s key down ") + (direction > 0 ? "right" : "left") + "\n");
        } else {
            Play(std::string("0.02s pad 1 axis leftx ") + (direction > 0 ? "1" : "-1") + "\n");
        }
        EXPECT_TRUE(Until([&] { return Scene() == next; }, 15))
            << "stuck in " << Scene() << " at " << Feet().x << ", " << Feet().y << " can move "
            << gameManager::Ins()->_playerCanMove << " items " << gameManager::Ins()->_ItemsOn << " big "
            << gameManager::Ins()->_ItemBig << " style " << gameManager::Ins()->_ControlType << " scale "
            << eng::Time::timeScale << " talking " << Talking();
        if (Scene() != next) {
            Screenshot("stuck_in_" + Scene());
            for (float dx : {-0.5f, 0.f, 0.5f})
                for (auto* c : eng::Physics2D::OverlapPointAll({Feet().x + dx, Feet().y + 0.2f}))
                    ADD_FAILURE() << "by the cat " << dx << ": " << c->gameObject()->name << " trigger "
                                  << c->isTrigger;
            for (auto* c : eng::Physics2D::OverlapPointAll({direction > 0 ? 8.8f : -8.8f, -3.2f}))
                ADD_FAILURE() << "under the tap: " << c->gameObject()->name << " z " << c->transform().position().z;
        }
        if (by == By::Keys) Play(std::string("0.02s key up ") + (direction > 0 ? "right" : "left") + "\n");
        if (by == By::Pad) Play("0.02s pad 1 axis leftx 0\n");
        For(0.1);
    }
    // Uses a thing: a tap on it, or the key or pad button its tip shows.
    void Use(const Spot& s) {
        if (by == By::Taps) {
            TapOn(s.x, s.y);
            return;
        }
        WalkTo(s.standX);
        const std::string tip = std::string(s.variant) + "/tip";
        if (!Until([&] { return Active(tip); }, 1)) {
            // A thing that changed while the cat stood by it: step off and back, as a player would.
            WalkTo(s.standX + (s.standX > 0 ? -1.6f : 1.6f));
            WalkTo(s.standX);
        }
        ASSERT_TRUE(Until([&] { return Active(tip); }, 2))
            << "no tip " << tip << " in " << Scene() << " with the cat at " << Feet().x << ", " << Feet().y
            << (Active(std::string(s.variant) + "/near") ? "" : ", its zone off");
        auto* t = GameObject::Find(tip)->GetComponent<tipsShowObject>();
        ASSERT_TRUE(Until([&] { return t->btnName != ButtonName::None; }, 1)) << tip;
        const int button = static_cast<int>(t->btnName);
        EXPECT_TRUE(Active(tip + "/ABXY/" + std::string(1, "?ABXY"[button]))) << "the button is shown on " << tip;
        if (by == By::Keys) Key(std::to_string(button));
        else Button(std::vector<std::string>{"", "south", "east", "west", "north"}[button]);
    }
    // Through every sentence the cat says.
    void Listen() {
        if (!Until([] { return Talking(); }, 1.5)) return;
        for (int i = 0; i < 12 && Talking(); ++i) {
            Wait(1.2);              // the sentence types out
            if (!Talking()) break;  // Enter or A on no bubble would use the tip beside the cat
            if (by == By::Taps) TapOn(Feet().x, Feet().y + 0.05f);
            else if (by == By::Keys) Key("return");
            else Button("south");
        }
        EXPECT_TRUE(Until([] { return !Talking(); }, 2)) << "still talking in " << Scene();
        Wait(1.3);
    }
    void Do(const Spot& s, int entry, int value) {
        Use(s);
        EXPECT_TRUE(Until([&] { return Entry(entry) == value; }, 3))
            << Scene() << " " << s.variant << ": entry " << entry << " is " << Entry(entry) << ", not " << value;
        Listen();
    }
    void Through(const Spot& s, const std::string& next) {
        Use(s);
        ASSERT_TRUE(Until([&] { return Scene() == next; }, 6)) << s.variant << ": stuck in " << Scene();
    }

    // ---- the puzzles ----
    // The cabinet's wheels: a wrong try first, then 2 6 4.
    void WheelLock() {
        Use({"cabinet_shut", 6.5f, 0.4f, 6.5f});
        ASSERT_TRUE(Until([] { return Active("lockView/lock"); }, 2));
        if (by == By::Taps) {
            TapOn(2.2f, 1.7f);
            TapOn(0, -1.3f);  // 1 0 0: wrong
            EXPECT_TRUE(Until([] { return Active("lockView/lock/wrong"); }, 1));
            ASSERT_TRUE(Until([] { return Active("lockView/lock/confirm"); }, 2)) << "the confirm button comes back";
            TapOn(2.2f, 1.7f);
            for (int i = 0; i < 3; ++i) TapOn(-2.2f, 0.8f);
            for (int i = 0; i < 4; ++i) TapOn(2.2f, -0.1f);
            Screenshot("taps_wheel_lock");
            TapOn(0, -1.3f);
        } else {
            const bool keys = by == By::Keys;
            const std::string up = keys ? "up" : "dpadup", down = keys ? "down" : "dpaddown";
            const std::string left = keys ? "left" : "dpadleft", right = keys ? "right" : "dpadright";
            Confirm();  // 0 0 0: wrong; the lock's own 0.3 s brings the button back
            EXPECT_TRUE(Until([] { return Active("lockView/lock/wrong"); }, 1));
            For(0.7);
            for (int i = 0; i < 2; ++i) Step(right);
            Step(down);
            for (int i = 0; i < 3; ++i) Step(left);
            Step(down);
            for (int i = 0; i < 4; ++i) Step(right);
            Screenshot(std::string(keys ? "keys" : "pad") + "_wheel_lock");
            Confirm();
        }
        EXPECT_TRUE(Until([] { return Entry(156) == 1; }, 2)) << "the cabinet opens";
        EXPECT_TRUE(Until([] { return !Active("lockView"); }, 2));
        For(0.4);
    }
    // Presses (or lets go of) drum 1 to 4 for the next frame.
    void Drum(int drum, bool down) {
        const float laneX[] = {-3, -1, 1, 3};
        const eng::PadButton buttons[] = {eng::PadButton::LeftShoulder, eng::PadButton::DpadDown, eng::PadButton::South,
                                          eng::PadButton::RightShoulder};
        if (by == By::Taps)
            eng::InputFeed::Push({down ? eng::InputEvent::Kind::MouseDown : eng::InputEvent::Kind::MouseUp,
                                  0,
                                  0,
                                  0,
                                  {laneX[drum - 1], -1.9f},
                                  true});
        else if (by == By::Keys) eng::InputFeed::Key("asdf"[drum - 1], down);
        else eng::InputFeed::PadButtonEvent(1, buttons[drum - 1], down);
    }
    // The drum-off: every note struck on its beat but the first `miss`; a
    // lost round plays again, a won one shows the busker's rhythm.
    //
    // A chart lasts 80 s, and the room draws every one of its frames, so the
    // run plays it as a phone that stutters would: each frame ends on the
    // next beat to strike, or after 0.16 s (all the physics steps a frame
    // catches up with) when that is further off; a stretch with nothing to
    // strike goes by in the longest frames the game takes. The circles are
    // placed from the chart's clock and every strike is judged on its frame,
    // so the score is the one sixty even frames a second give (the puzzle's
    // own tests play the chart so).
    void DrumOff(int miss) {
        ASSERT_TRUE(WaitUntil([] { return Active("drumGame/chart"); }, 3));
        // A handle: a lost round reloads the room, and this round's chart goes with it.
        eng::Handle<music_011> chart(GameObject::Find("drumGame/chart")->GetComponent<music_011>());
        const auto& notes = drum::Chart();
        constexpr double kFall = 2.6, kShortest = 1.0 / 60;
        size_t next = static_cast<size_t>(miss);
        int held = 0;
        bool shot = false;
        while (chart && !chart->finished() && Scene() == "47") {
            const double now = chart->chartSeconds();
            const double beat = next < notes.size() ? notes[next].spawn + kFall : drum::ResultTime();
            double step = kLongest;
            if (held) {
                Drum(held, false);
                held = 0;
                step = std::clamp(beat - now - kLongest, kShortest, kLongest);  // the next press on a frame of its own
            } else if (next < notes.size() && beat - now <= kLongest) {
                held = notes[next++].lane;
                Drum(held, true);
                step = std::max(beat - now, kShortest);  // judged as its circle reaches the drum
            } else if (beat - now > eng::Time::maximumDeltaTime + kLongest) {
                step = eng::Time::maximumDeltaTime;
            } else {
                step = std::clamp(beat - now - kLongest, kShortest, kLongest);
            }
            eng::World::Get().Frame(static_cast<float>(step));
            if (!shot && now > 20) {
                Screenshot(Hands() + "_drum_off");
                shot = true;
            }
        }
        App::RunFrames(3);
    }
    // The panel sends the cabin to floor 1 (the bottom button) or 2 (the top).
    void RideTo(int floor, const std::string& room) {
        const int rides = Entry(233);
        Use({"panel", 8.0f, 0.3f, 3.4f});
        ASSERT_TRUE(Until([] { return Active("panelView"); }, 2));
        if (by == By::Taps) {
            TapOn(0, floor == 2 ? 1.8f : -1.2f);
        } else {
            auto* panel = GameObject::Find("panelView")->GetComponent<sc48_elevatorControl>();
            const int button = floor == 2 ? 0 : 2;
            const bool keys = by == By::Keys;
            for (int i = 0; i < 3 && panel->_count != button; ++i)
                Step(panel->_count < button ? (keys ? "down" : "dpaddown") : (keys ? "up" : "dpadup"));
            EXPECT_EQ(panel->_count, button);
            EXPECT_TRUE(Active("panelView/h" + std::to_string(button))) << "the selection is shown";
            Confirm();
        }
        EXPECT_TRUE(Until([&] { return Entry(181) == floor; }, 2));
        EXPECT_TRUE(Until([&] { return Entry(233) == rides + 1; }, 2)) << "a ride is counted";
        Arrive(room);
    }
    // The hatch's keypad: a wrong four first with taps, then 2 7 12 5.
    void Keypad() {
        Use({"keypad_locked", 6.2f, 0.6f, 5.0f});
        ASSERT_TRUE(Until([] { return Active("keypadView/keypad"); }, 2));
        auto at = [](int k) { return std::pair{-2.25f + 1.5f * ((k - 1) % 4), 0.2f + 1.2f - 1.3f * ((k - 1) / 4)}; };
        if (by == By::Taps) {
            for (int k : {1, 2, 3, 4}) TapOn(at(k).first, at(k).second);
            EXPECT_TRUE(Until([] { return Active("keypadView/keypad/red"); }, 1)) << "the red lamp";
            For(0.9);
            for (int k : {2, 7, 12, 5}) TapOn(at(k).first, at(k).second);
        } else {
            auto* pad = GameObject::Find("keypadView/keypad")->GetComponent<sc53_codedLockControl>();
            const bool keys = by == By::Keys;
            for (int target : {2, 7, 12, 5}) {
                for (int i = 0; i < 6 && pad->_chooseButton != target; ++i) {
                    const int c = pad->_chooseButton;
                    if (keys)
                        Key((target - c) >= 4   ? "down"
                            : (c - target) >= 4 ? "up"
                            : target > c        ? "right"
                                                : "left",
                            0.15);
                    else
                        Stick((target - c) >= 4   ? "lefty -1"
                              : (c - target) >= 4 ? "lefty 1"
                              : target > c        ? "leftx 1"
                                                  : "leftx -1");
                    For(0.3);
                }
                ASSERT_EQ(pad->_chooseButton, target);
                Confirm();
                For(0.3);
            }
        }
        EXPECT_TRUE(Until([] { return Entry(201) == 1; }, 2)) << "the hatch opens";
        EXPECT_TRUE(Until([] { return !Active("keypadView"); }, 2));
        For(0.4);
    }
    void Stick(const std::string& axisValue) {
        const std::string axis = axisValue.substr(0, axisValue.find(' '));
        Play("0.02s pad 1 axis " + axisValue + "\n0.1s pad 1 axis " + axis + " 0\n");
        For(0.15);
    }

    // ---- the chapter ----
    void GateToToyShop() {
        Arrive("41");
        if (by == By::Taps) {
            Use({"barge", -7.6f, -0.9f, -6.4f});
            Listen();
        }
        Do({"hook_key", -6.45f, 1.2f, -6.45f}, 152, 1);
        Do({"gate_key", 4.4f, 1.6f, 4.4f}, 152, 2);
        Through({"gate_open", 4.4f, 1.6f, 4.4f}, "42");
        Arrive("42");
        Through({"toyshop", -3.9f, -0.6f, -3.9f}, "43");
    }
    void ToyShop() {
        Arrive("43");
        Do({"car", -6.2f, -0.5f, -6.2f}, 154, 1);
        Do({"apron_card", -8.2f, 0.6f, -7.0f}, 157, 1);
        Do({"till_card", 0.9f, -0.2f, 0.9f}, 159, 1);
        Do({"plank", 3.6f, -0.2f, 3.6f}, 172, 1);
        Do({"mannequin_dressed", 5.1f, 0.0f, 5.1f}, 176, 2);
        Do({"track_put", 3.4f, -3.9f, 3.4f}, 154, 2);
        WheelLock();
        Do({"remote", 6.0f, 1.2f, 6.0f}, 164, 1);
        Do({"switch", 7.0f, -0.7f, 7.0f}, 155, 1);
        Do({"track_drive", 3.4f, -3.9f, 3.4f}, 236, 1);
        EXPECT_EQ(Entry(164), 2);
        Wait(3);  // the car's lap
        Do({"screwdriver", -5.2f, -2.2f, -5.2f}, 173, 1);
        WalkOut(-1, "42");
    }
    void OfficeAndBarrier() {
        Arrive("42");
        Do({"office_card", 4.5f, -0.6f, 4.5f}, 157, 2);
        Through({"office_open", 4.5f, -0.6f, 4.5f}, "44");
        Arrive("44");
        Do({"guard_uniform", -1.8f, -1.2f, -1.8f}, 176, 3);
        Do({"button_press", 2.4f, -0.9f, 2.4f}, 153, 1);
        Do({"rack_hook", 6.8f, -0.6f, 6.8f}, 175, 1);
        WalkOut(-1, "42");
        Arrive("42");
        EXPECT_TRUE(Active("barrierUp"));
        WalkOut(1, "46");
    }
    void PlazaAndGenerator() {
        Do({"fruit_apple", 0.9f, -1.0f, 0.9f}, 187, 1);
        Do({"hallDoor_plank", -3.4f, 0.2f, -3.4f}, 172, 2);
        Through({"hallDoor_hall", -3.4f, 0.2f, -3.4f}, "45");
        Arrive("45");
        Do({"board_screwdriver", 6.2f, -0.2f, 6.2f}, 165, 1);
        Do({"board_switch", 6.2f, -0.2f, 6.2f}, 155, 2);
        Do({"pit_hook", -3.8f, -3.9f, -3.8f}, 177, 2);
        Use({"socket_pull", 2.6f, -0.6f, 2.6f});
        EXPECT_TRUE(Until([] { return Entry(158) == 1; }, 2));
        Arrive("45_broken");
        WalkOut(-1, "46");
        Arrive("46");
        EXPECT_FALSE(Active("lasers")) << "the alarm is off";
        WalkOut(1, "47");
    }
    void Stage(int miss) {
        Arrive("47");
        Do({"busker_apple", 1.0f, -0.6f, 1.0f}, 187, 2);
        Do({"busker_challenge", 1.0f, -0.6f, 1.0f}, 161, 1);
        DrumOff(miss);
        if (miss > 34) {  // below 70: the stage again, and the drum-off starts over
            Arrive("47");
            EXPECT_EQ(Entry(160), 0);
            EXPECT_EQ(Entry(161), 1);
            DrumOff(0);
        }
        EXPECT_TRUE(Active("drumGame/win"));
        EXPECT_EQ(Entry(160), 1);
        const bool trophies = miss <= 4;
        EXPECT_EQ(gameManager::Ins()->_achievement[1], trophies || miss > 34);
        EXPECT_TRUE(WaitUntil([] { return Entry(161) == 0; }, 5)) << "the drum-off closes";
        Listen();
        Use({"chalk", -3.6f, -1.6f, -3.6f});
        Listen();
        WalkOut(-1, "46");
        Arrive("46");
    }
    void TowerToTheHatch() {
        Through({"tower_open", 4.6f, 0.7f, 4.6f}, "48");
        Arrive("48");
        RideTo(1, "50");
        Do({"brake_on", -2.6f, -0.6f, -2.6f}, 162, 1);
        Through({"lift_open", -5.6f, -0.3f, -5.6f}, "48");
        Arrive("48");
        RideTo(2, "51");
        Do({"key", -1.0f, -0.6f, -1.0f}, 188, 2);
        Use({"door_card", 6.0f, -0.6f, 6.0f});
        EXPECT_TRUE(Until([] { return Entry(159) == 2; }, 2));
        ASSERT_TRUE(Until([] { return Scene() == "51_comic"; }, 6));
        ASSERT_TRUE(Until([] { return Active("next"); }, 8)) << "the first panel waits for the player";
        for (int panel = 1; panel <= 3; ++panel) {  // a panel a tap, and the last goes on
            EXPECT_TRUE(Until([&] { return Active("panels/p" + std::to_string(panel)) && Active("next"); }, 2));
            if (panel == 3)
                Screenshot(std::string(by == By::Taps ? "taps" : by == By::Keys ? "keys" : "pad") + "_room_51_comic");
            if (by == By::Taps) Tap(640, 360);
            else Confirm();
        }
        Arrive("52");
        EXPECT_EQ(Entry(166), 1);
        Do({"sweeper_key", 6.2f, -2.6f, 4.8f}, 188, 3);
        Through({"door", 7.0f, -0.2f, 7.0f}, "53");
        Arrive("53");
        Do({"drawer_torch", -0.4f, -0.6f, -0.4f}, 200, 1);
        Do({"rack_helmet", -4.4f, -0.3f, -4.4f}, 202, 1);
        Keypad();
        Do({"hatch_torch", 4.6f, -3.9f, 4.6f}, 200, 2);
        if (by == By::Taps || Entry(202) != 2) Use({"hatch_helmet", 4.6f, -3.9f, 4.6f});
        // Chapter five's first room: the change asks for 54 at door 1.
        EXPECT_TRUE(Until([] { return gameManager::Ins()->_nexteName == "54"; }, 4));
        EXPECT_EQ(gameManager::Ins()->_doorNum, 1);
        EXPECT_EQ(Entry(202), 2);
    }

    // From a save in the first room, at the door the barge leaves the cat
    // by, holding what the earlier chapters leave.
    void Start(const std::string& padName = "") {
        SaveIn("41", 1, kEarlierChapters);
        LaunchWith(padName);
        Continue("41");
    }
    // Every room and every puzzle, the drum-off missing its first `miss` notes.
    void WholeChapter(int miss) {
        GateToToyShop();
        ToyShop();
        OfficeAndBarrier();
        Arrive("46");
        PlazaAndGenerator();
        Stage(miss);
        TowerToTheHatch();
    }

    // A fresh launch that goes from the title straight into `room`, the table
    // holding the earlier chapters' entries and `chapter`'s.
    void EnterRoom(const std::string& padName, const std::string& room, std::map<int, int> chapter) {
        LaunchWith(padName);
        chapter.insert(kEarlierChapters.begin(), kEarlierChapters.end());
        EnterFromTheTitle(room, 1, chapter);
        Arrive(room);
    }

    By by = By::Taps;
};

TEST_F(Chapter4, ByTapsWithAQuitOnThePlaza) {
    by = By::Taps;
    if (!ContinueChapter("41")) Start();  // in the whole game, where the harbour's leg left the cat
    GateToToyShop();
    ToyShop();
    OfficeAndBarrier();
    Arrive("46");
    QuitOnceSavedIn("46");  // from the plaza to the title and out, then back
    LaunchWith();
    Continue("46");
    for (auto [entry, value] : {std::pair{153, 1}, {156, 1}, {236, 1}, {173, 1}, {175, 1}, {176, 3}})
        EXPECT_EQ(Entry(entry), value) << entry << " outlived the quit";
    PlazaAndGenerator();
    Stage(0);
    EXPECT_TRUE(gameManager::Ins()->_achievement[2]) << "a full score";
    TowerToTheHatch();
    EndChapter(4, "54");
}

TEST_F(Chapter4, ByTheKeyboardAlone) {
    by = By::Keys;
    Start();
    Key("right", 0.05);  // the keyboard in hand
    WholeChapter(40);    // 64 points the first time: the drum-off again
}

TEST_F(Chapter4, ByAPlayStationPadAlone) {
    by = By::Pad;
    EnterRoom("PS4 Controller", "41", {});
    Stick("leftx 1");  // the pad in hand
    For(0.5);
    WholeChapter(20);  // 84 points: a win without the trophies
    EXPECT_FALSE(gameManager::Ins()->_achievement[1]);
}

}  // namespace
