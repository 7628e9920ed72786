// Chapter five played from its first room (54) with a prepared table, as a
// player would: taps through every room, the machine fight on the roost won
// by the on-screen buttons, by the keyboard alone and by a PlayStation pad
// alone, and lost (the machine carries on three seconds later); the rooftop,
// the ending and its credits, the title's "Continue" back to the rooftop; a
// run that quits in the pump rooms and continues. Every room's picture goes
// to a temporary folder, or to $PAWPRINTS_E2E_SHOTS.
#include "support/chapter_fixture.h"

#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "engine/ui/navigation.h"
#include "game/puzzles/boss_fight/boss.h"
#include "game/puzzles/boss_fight/machine.h"

namespace {

using eng::App;
using eng::GameObject;
using eng::InputFeed;

enum class Hands { Touch, Keys, Pad };

class Chapter5 : public e2e_test::ChapterRun {
protected:
    // The game on the full edition's catalogue (the demo's is the default);
    // the next test starts on the demo's again.
    void LaunchFull() {
        Launch();
        eng::Scenes::SetCatalogueParts({"full"});
        eng::Scenes::LoadCatalogue();
    }
    void TearDown() override {
        ChapterRun::TearDown();
        eng::Scenes::SetCatalogueParts({});
    }
    // From the title to `scene`, as the chapters before leave the table
    // (the demo chapter's entries: the others are their own).
    void StartAt(const std::string& scene) { StartChapter(scene, e2e_test::ChapterEnd(1)); }

    // ---- the fight ----
    static GameObject* Machine() { return GameObject::Find("065_machine"); }
    static sc65_MachineControl* Control() { return GameObject::Find("fight")->GetComponent<sc65_MachineControl>(); }
    static boss_control* Boss() { return GameObject::Find("boss")->GetComponent<boss_control>(); }
    static eng::Vec2 ScreenOf(const std::string& path) {
        return eng::Pointer::worldToScreen(GameObject::Find(path)->transform().position());
    }

    // Holds "left" (-1), "right" (1) or nothing (0) with the given hands.
    void Steer(Hands hands, int dir) {
        if (dir == steer_) return;
        switch (hands) {
            case Hands::Keys:
                if (steer_) InputFeed::Key(steer_ < 0 ? 97 : 100, false);
                if (dir) InputFeed::Key(dir < 0 ? 97 : 100, true);
                break;
            case Hands::Pad: InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, static_cast<float>(dir)); break;
            case Hands::Touch:
                if (steer_) InputFeed::TouchUp(0, fingerAt_);
                if (dir) {
                    fingerAt_ = ScreenOf(dir < 0 ? "Main Camera/left" : "Main Camera/right");
                    InputFeed::TouchDown(0, fingerAt_);
                }
                break;
        }
        steer_ = dir;
    }
    // Presses throw this frame and lets go the next.
    void Throw(Hands hands, bool down) {
        switch (hands) {
            case Hands::Keys: InputFeed::Key(102, down); break;
            case Hands::Pad: InputFeed::PadButtonEvent(1, eng::PadButton::East, down); break;
            case Hands::Touch:
                if (down) InputFeed::TouchDown(1, ScreenOf("Main Camera/fire"));
                else InputFeed::TouchUp(1, ScreenOf("Main Camera/fire"));
                break;
        }
    }

    // A first-time player's plan: stay on the floor, fetch a can, walk in
    // under the Magpie and throw; fetch the next. Played frame by frame.
    void FightOnTheFloor(Hands hands, double seconds = 150) {
        int sinceThrow = 100;
        bool released = true;
        Until(
            [&] {
                if (Scene() != "66") return true;
                if (!released) Throw(hands, false), released = true;
                float x = Machine()->transform().position().x;
                float target = 0;
                if (Control()->_holdOilcan) target = x < 0 ? -1.2f : 1.2f;
                else {
                    float best = 99;
                    for (const char* can : {"065_oilcan0", "065_oilcan1"}) {
                        GameObject* c = GameObject::Find(can);
                        if (c && c->activeInHierarchy() &&
                            std::fabs(c->transform().position().x - x) < std::fabs(best - x))
                            best = c->transform().position().x;
                    }
                    target = best == 99 ? 0.f : best;
                }
                int dir = std::fabs(target - x) < 0.3f ? 0 : target > x ? 1 : -1;
                Steer(hands, dir);
                if (++sinceThrow > 20 && dir == 0 && Control()->_holdOilcan && Control()->_life > 0) {
                    Throw(hands, true);
                    released = false;
                    sinceThrow = 0;
                }
                return Boss()->_life <= 0;
            },
            seconds);
        Steer(hands, 0);
        if (!released) Throw(hands, false);
    }
    void WinTheFight(Hands hands, const std::string& shot = "") {
        Arrive66();
        if (!shot.empty()) Screenshot(shot);
        FightOnTheFloor(hands);
        ASSERT_LE(Boss()->_life, 0) << "the Magpie still has " << Boss()->_life << " hit points";
        ASSERT_TRUE(Until([] { return Active("Main Camera/beaten"); }, 1));
        EXPECT_TRUE(Until([] { return Entry(207) == 1; }, 1)) << "the win object carries the story on";
        ASSERT_TRUE(Until([] { return Scene() == "67"; }, 8));
    }
    void Arrive66() {
        ASSERT_TRUE(Until([] { return Scene() == "66" && GameObject::Find("065_machine"); }, 15));
        For(0.6);
    }

    int steer_ = 0;
    eng::Vec2 fingerAt_;
};

// ---- the rooms by taps ----------------------------------------------------------------

TEST_F(Chapter5, TheChapterByTapsFromTheCellarToTheEndingAndContinue) {
    StartAt("54");
    Arrive("54", "room_54");
    Listen();  // the cellar's first words
    EXPECT_EQ(Entry(213), 1);
    Look(-7.4f, 0.6f);  // the flooded way back
    Look(-2.6f, 0.3f);  // the oil barrels
    const float bubbles[][2] = {{0.8f, -1.5f}, {2.8f, -2.4f}, {4.6f, -1.3f}};
    for (int pop = 1; pop <= 10; ++pop) Use(bubbles[pop % 3][0], bubbles[pop % 3][1], 239, pop);
    WalkOut(8.8f, -3.2f, "55");

    Arrive("55", "room_55");
    Use(2.4f, -0.9f, 237, 1);  // the first half of the photograph
    Look(5.2f, 1.6f);
    WalkOut(8.8f, -3.2f, "56");

    Arrive("56", "room_56");
    Look(5.1f, 1.3f);  // pump room two is under water
    EXPECT_EQ(Entry(203), 0);
    Look(0.4f, 1.6f);
    TapOut(-4.9f, 1.3f, "57");

    Arrive("57", "room_57");
    Look(3.8f, -0.9f);  // the lever is stuck
    EXPECT_EQ(Entry(210), 1);
    for (int turn = 1; turn <= 10; ++turn) {
        Use(0, 1.6f, 235, turn);
        if (turn == 3) {
            EXPECT_TRUE(Until([] { return Entry(203) == 1 && Entry(210) == 2; }, 1)) << "the sluice opens";
        }
    }
    Use(3.8f, -0.9f, 210, 3);  // the lever comes free
    EXPECT_TRUE(Carried("057_leverIcon"));
    WalkOut(-8.8f, -3.2f, "56");

    Arrive("56");
    TapOut(5.1f, 1.3f, "58");
    Arrive("58", "room_58");
    Use(-1.6f, 0.4f, 204, 1);  // the lever on the pump drains the room
    EXPECT_EQ(Entry(210), 4);
    Use(2.2f, -2.0f, 211, 1);  // the red lever
    TapOut(5.6f, 0.5f, "59");

    Arrive("59", "room_59");
    Look(-2.0f, 0.6f);
    Use(4.4f, 0.3f, 217, 1);  // the lift's control unit
    WalkOut(8.8f, -3.2f, "60");

    Arrive("60", "room_60");
    Look(5.8f, 1.2f);  // shut while the line stands
    Use(1.2f, 0.6f, 211, 2);
    TapOut(-5.7f, 1.2f, "61");
    Arrive("61", "room_61");
    Look(3.6f, 0.8f);
    Use(-2.6f, -1.6f, 209, 1);  // the light crate
    TapOut(-6.7f, 1.2f, "60");
    Arrive("60");
    TapOut(5.8f, 1.2f, "62");

    Arrive("62", "room_62");
    Use(1.4f, 1.0f, 217, 2);
    TapOut(5.8f, 1.6f, "63");
    Arrive("63", "room_63");
    Look(-1.6f, -0.7f);        // no key yet
    Use(3.5f, -1.2f, 209, 2);  // the crate under the hook
    Use(3.5f, 2.5f, 212, 1);
    TapOut(7.3f, 1.6f, "64");
    Arrive("64", "room_64");
    Look(-3.0f, 2.4f);
    Use(4.2f, 1.0f, 238, 1);  // the other half
    WalkOut(-8.8f, -3.2f, "63");
    Arrive("63");
    TapOut(-1.6f, -0.7f, "65");
    EXPECT_EQ(Entry(212), 2);

    Arrive("65", "room_65");
    Listen();
    EXPECT_EQ(Entry(205), 1);
    TapOut(0, 4.1f, "66");

    WinTheFight(Hands::Touch, "room_66");
    Arrive("67", "room_67");
    EXPECT_TRUE(Until([] { return Active("gameManager/bgm/4"); }, 2)) << "the rooftop's own music";
    Look(5.2f, -0.8f);  // not without them
    Use(-2.6f, 0.4f, 208, 1);
    Look(0.6f, 0.0f);
    For(5);  // an autosave pass in the rooftop
    TapOut(5.2f, -0.8f, "68");
    For(1);
    Screenshot("room_68");
    EXPECT_EQ(Entry(240), 1);
    For(14);
    Screenshot("room_68_credits");
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 40)) << "the credits end on the title";
    gameManager* gm = gameManager::Ins();
    for (int trophy : {9, 10, 11, 12}) EXPECT_TRUE(gm->_achievement[trophy]) << "trophy " << trophy;
    EXPECT_EQ(SaveFile().value("sceneNum", ""), "67") << "the ending is never autosaved";
    For(0.8);
    TapScreen(640, 210);  // "Continue"
    Arrive("67");
    EXPECT_EQ(Entry(208), 1);
    EndChapter(5);
}

// ---- the whole chapter by the keyboard alone, and by the pad alone -------------------

// Every room from the cellar to the ending with one kind of buttons: the
// arrow keys or the stick walk, the keycap or face button shown on a tip
// uses it, Enter or the south button moves the bubbles on; the fight is won
// with the same hands, and the title's "Continue" is chosen by them too.
class Chapter5Buttons : public Chapter5 {
protected:
    void Walk(float x, std::optional<float> y = {}) { pad_ ? StickTo(x, y) : ArrowsTo(x, y); }
    void WalkOut(float direction, const std::string& next) {
        pad_ ? StickOut(direction, next) : ArrowsOut(direction, next);
        Enter(next);
    }
    void UseThing(const std::string& tip) { pad_ ? UseTip(tip) : UseTipByKey(tip); }
    void Hear() { pad_ ? ListenPad() : ListenKeys(); }
    // Uses the tip and waits for the table to show it.
    void Do(const std::string& tip, int entry, int value) {
        UseThing(tip);
        EXPECT_TRUE(Until([&] { return Entry(entry) == value; }, 2))
            << tip << ": entry " << entry << " is " << Entry(entry);
        Hear();
    }
    void Go(const std::string& tip, const std::string& next) {
        UseThing(tip);
        Enter(next);
    }
    // The room's picture the first time the run comes in.
    void Enter(const std::string& room) {
        const bool first = seen_.insert(room).second;
        Arrive(room, first ? (pad_ ? "pad_room_" : "keys_room_") + room : "");
    }
    void Button(const char* key, const char* button) { pad_ ? Press(button) : Type(key); }

    // A step of the way: walk to `x` and use the tip (`Do` checks the entry,
    // `Go` arrives in `room`), or walk out of the room in the direction `x`.
    enum class Act { Do, Go, Out };
    struct Step {
        Act act;
        float x;
        const char* tip;
        const char* room;
        int entry, value;
    };
    void Follow(std::initializer_list<Step> steps) {
        for (const Step& s : steps) {
            if (s.act == Act::Out) {
                WalkOut(s.x, s.room);
                continue;
            }
            Walk(s.x);
            if (s.act == Act::Do) Do(s.tip, s.entry, s.value);
            else Go(s.tip, s.room);
        }
    }

    void WholeChapter() {
        StartAt("54");
        if (pad_) Play("0.02s pad 1 connect \"PS4 Controller\"\n");
        Enter("54");
        Hear();
        Follow({{Act::Do, 0.8f, "bubble0", "", 239, 1},
                {Act::Out, 1, "", "55", 0, 0},
                {Act::Do, 2.4f, "photo", "", 237, 1},
                {Act::Out, 1, "", "56", 0, 0},
                {Act::Go, -4.9f, "pumpOne", "57", 0, 0},
                {Act::Do, 0, "wheel", "", 235, 1},
                {Act::Do, 0, "wheel", "", 235, 2},
                {Act::Do, 0, "wheel", "", 235, 3}});
        EXPECT_TRUE(Until([] { return Entry(210) == 2; }, 2)) << "the third turn frees the lever";
        Follow({{Act::Do, 3.8f, "freeLever", "", 210, 3},
                {Act::Out, -1, "", "56", 0, 0},
                {Act::Go, 5.1f, "pumpTwo", "58", 0, 0},
                {Act::Do, -1.6f, "fitLever", "", 204, 1},
                {Act::Do, 2.2f, "redLever", "", 211, 1},
                {Act::Go, 5.6f, "hatchDry", "59", 0, 0},
                {Act::Do, 4.4f, "unit", "", 217, 1},
                {Act::Out, 1, "", "60", 0, 0},
                {Act::Do, 1.2f, "fitRed", "", 211, 2},
                {Act::Go, -5.7f, "crates", "61", 0, 0},
                {Act::Do, -2.6f, "crate", "", 209, 1},
                {Act::Go, -6.7f, "line", "60", 0, 0},
                {Act::Go, 5.8f, "control", "62", 0, 0},
                {Act::Do, 1.4f, "fitUnit", "", 217, 2},
                {Act::Go, 5.8f, "lift", "63", 0, 0},
                {Act::Do, 2.4f, "placeCrate", "", 209, 2},
                {Act::Do, 4.6f, "takeKey", "", 212, 1},
                {Act::Go, 7.3f, "cages", "64", 0, 0},
                {Act::Do, 4.2f, "photo", "", 238, 1}});
        EXPECT_TRUE(Until([] { return gameManager::Ins()->_achievement[10]; }, 1)) << "both halves found";
        WalkOut(-1, "63");
        Walk(2.4f, -3.2f);  // down in front of the cart
        Walk(-1.6f);
        Go("ride", "65");
        EXPECT_EQ(Entry(212), 2);
        Hear();
        Walk(1.8f);
        UseThing("roost");
        WinTheFight(pad_ ? Hands::Pad : Hands::Keys, pad_ ? "pad_room_66" : "keys_room_66");
        EXPECT_FALSE(gameManager::Ins()->_achievement[11]) << "the ending is still ahead";
        Enter("67");
        Walk(-2.6f);
        Do("locks", 208, 1);
        Walk(5.2f);
        UseThing("flyHome");
        ASSERT_TRUE(Until([] { return Scene() == "68"; }, 8));
        For(1);
        Screenshot(pad_ ? "pad_room_68" : "keys_room_68");
        EXPECT_TRUE(Until([] { return Entry(240) == 1; }, 1));
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 60)) << "the credits end on the title";
        EXPECT_TRUE(gameManager::Ins()->_achievement[11]) << "the ending";
        // "Continue", the step below "New Game", by the arrows or the d-pad.
        ASSERT_TRUE(Until([] { return Active("Canvas_Start/continue"); }, 3));
        auto selected = [] {
            eng::Selectable* s = eng::UiNavigation::Selected();
            return s ? s->gameObject()->name : std::string();
        };
        for (int i = 0; i < 4 && selected() != "continue"; ++i) Button("down", "dpaddown");
        ASSERT_EQ(selected(), "continue");
        Button("return", "south");
        Arrive("67");
        EXPECT_EQ(Entry(208), 1);
    }
    bool pad_ = false;
    std::set<std::string> seen_;
};

TEST_F(Chapter5Buttons, TheWholeChapterWithTheKeyboardOnly) {
    WholeChapter();
    EXPECT_TRUE(gameManager::Ins()->_keyboardInUse);
}

TEST_F(Chapter5Buttons, TheWholeChapterWithAPlayStationPadOnly) {
    pad_ = true;
    WholeChapter();
    EXPECT_EQ(gameManager::Ins()->_ControlType, 1);
}

// ---- the fight -----------------------------------------------------------------------

// Standing still under the shots: the lives run out, the wreck shows, and
// three seconds later the machine goes on with three lives.
TEST_F(Chapter5, TheFightLostStandingStillThenGoesOn) {
    StartAt("66");
    Arrive66();
    ASSERT_TRUE(Until([] { return Control()->_life <= 0; }, 60)) << "no shot ever hit";
    ASSERT_TRUE(Until([] { return Active("Main Camera/dead"); }, 0.5));
    Screenshot("room_66_broken");
    EXPECT_TRUE(Control()->_InDead);
    ASSERT_TRUE(Until([] { return Control()->_life == 3; }, 3.2));
    EXPECT_TRUE(Until([] { return !Active("Main Camera/dead"); }, 0.5));
    EXPECT_EQ(Scene(), "66");
    EXPECT_EQ(Entry(207), 0) << "the fight writes nothing on its own";
    FightOnTheFloor(Hands::Keys);  // and can still be won
    EXPECT_TRUE(Until([] { return Scene() == "67"; }, 8));
    EXPECT_EQ(Entry(207), 1);
}

// ---- a break in the middle ----------------------------------------------------------

TEST_F(Chapter5, QuitInThePumpRoomThenContinue) {
    StartAt("57");
    Arrive("57");
    for (int turn = 1; turn <= 3; ++turn) Use(0, 1.6f, 235, turn);
    EXPECT_TRUE(Until([] { return Entry(203) == 1; }, 1));
    For(6);  // an autosave pass and the container's write
    EXPECT_EQ(SaveFile().value("sceneNum", ""), "57");
    Quit();

    LaunchFull();
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    For(0.8);
    TapScreen(640, 210);  // "Continue"
    Arrive("57");
    for (auto [entry, value] : {std::pair{235, 3}, {203, 1}, {210, 2}, {214, 1}})
        EXPECT_EQ(Entry(entry), value) << entry;
    Use(3.8f, -0.9f, 210, 3);
    WalkOut(-8.8f, -3.2f, "56");
    Arrive("56");
    TapOut(5.1f, 1.3f, "58");
    Arrive("58");
}

}  // namespace
