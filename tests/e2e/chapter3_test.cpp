// Chapter three, the harbour, played in the real game from its first room
// (the docks, 27) with the table the first two chapters leave: by taps
// through every room and both puzzles (quitting on the quay and continuing),
// and the air patrol flown by a scripted pilot that wins and by one that
// loses every life and has the scene start over.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/anim/animator.h"
#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/camera.h"
#include "game/core/config.h"
#include "game/puzzles/plane_shooter/plane_shooter.h"
#include "game/puzzles/poison_experiment/poison_experiment.h"
#include "support/chapter_fixture.h"

namespace {

using eng::App;
using eng::GameObject;
using eng::InputFeed;

// What the demo chapter leaves in the table at its end.
constexpr std::pair<int, int> kEarlierChapters[] = {
    {1, 1},  {2, 2},  {3, 1},  {4, 3},  {6, 3},  {7, 2},   {10, 2},  {11, 3},  {12, 3},
    {14, 2}, {15, 3}, {18, 3}, {19, 2}, {20, 2}, {105, 1}, {110, 2}, {245, 1},
};

class Harbour : public e2e_test::ChapterRun {
protected:
    // The catalogue with the full edition's rooms, as the game builds it.
    static void FullEdition() {
        eng::Scenes::SetCatalogueParts(Config::CatalogueParts());
        eng::Scenes::LoadCatalogue();
    }
    // From the title into `scene` at door 1, the earlier chapters done; with
    // a pad of that name in hand when one is named.
    void StartIn(const std::string& scene, const std::string& pad = "") {
        Launch();
        if (!pad.empty()) Pad("0.02s pad 1 connect \"" + pad + "\"\n");
        FullEdition();
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.5);
        gameManager* gm = gameManager::Ins();
        for (auto [entry, value] : kEarlierChapters) gm->table()[entry] = value;
        gm->_doorNum = 1;
        gm->ChangScene(scene);
    }
    static GameObject* Field(const std::string& name) {
        GameObject* field = GameObject::Find("field");
        return field ? field->FindChild(name) : nullptr;
    }
    static std::vector<GameObject*> Live(std::initializer_list<const char*> names) {
        std::vector<GameObject*> out;
        GameObject* field = GameObject::Find("field");
        if (!field) return out;
        for (const auto& c : field->children())
            for (const char* n : names)
                if (c->name == n && c->activeSelf() && !c->destroyed()) out.push_back(c.get());
        return out;
    }

    // How a pilot flies: steering left or right (or neither), and the trigger.
    struct Controls {
        std::function<void(int)> steer;  // -1, 0, 1
        std::function<void(bool)> fire;
        std::function<void()> frame = {};  // every frame
    };
    static Controls KeyPilot(int left, int right) {
        auto held = std::make_shared<int>(0);
        return {[=](int dir) {
                    if (dir == *held) return;
                    if (*held) InputFeed::Key(*held < 0 ? left : right, false);
                    if (dir) InputFeed::Key(dir < 0 ? left : right, true);
                    *held = dir;
                },
                [](bool on) { InputFeed::Key(32, on); }};
    }
    // A finger on the field: held down it fires, moved it steers.
    static Controls Drag() {
        struct Finger {
            int dir = 0;
            eng::Vec3 at;
        };
        auto f = std::make_shared<Finger>();
        auto screen = [](eng::Vec3 w) { return eng::Pointer::worldToScreen(w); };
        return {[f](int dir) { f->dir = dir; },
                [f, screen](bool on) {
                    if (on) f->at = Field("plane")->transform().position() + eng::Vec3{0, 0.8f, 0};
                    InputFeed::MouseButton(0, on, screen(f->at));
                },
                [f, screen] {
                    if (!f->dir) return;
                    f->at.x += f->dir * 0.045f;
                    InputFeed::MouseMove(screen(f->at));
                }};
    }
    static Controls Stick() {
        return {[](int dir) { InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, static_cast<float>(dir)); },
                [](bool on) { InputFeed::PadButtonEvent(1, eng::PadButton::South, on); }};
    }

    // A pilot: fire held, under the nearest drone, and out of the way of the
    // drone bullets coming down; or, to lose, into them.
    void Pilot(bool toWin, double seconds, Controls c = KeyPilot(97, 100)) {
        int steering = 0;
        if (toWin) c.fire(true);
        Until(
            [&] {
                if (c.frame) c.frame();
                GameObject* plane = Field("plane");
                if (Scene() != "34" || !plane) return true;
                const eng::Vec3 p = plane->transform().position();
                float target = 8.7f, best = 1e9f;
                for (GameObject* e : Live({"enemy", "boss"})) {
                    const eng::Vec3 q = e->transform().position();
                    if (q.y < 8.5f && std::fabs(q.x - p.x) < best) best = std::fabs(q.x - p.x), target = q.x;
                }
                if (toWin) {
                    // Where each drone bullet crosses the plane's line, and how soon.
                    std::vector<std::pair<float, float>> crossings;
                    for (GameObject* b : Live({"enemyBullet"})) {
                        const eng::Vec3 q = b->transform().position();
                        const eng::Vec2 v = b->GetComponent<eng::Rigidbody2D>()->velocity();
                        if (v.y >= 0 || q.y < p.y - 0.4f) continue;
                        const float t = (q.y - p.y) / -v.y;
                        if (t < 3) crossings.push_back({q.x + v.x * t, t});
                    }
                    // The safest place near the drone, reachable in time.
                    float bestCost = 1e9f, bestX = p.x;
                    for (float x = 4.2f; x <= 13.2f; x += 0.3f) {
                        float cost = std::fabs(x - target);
                        for (auto [at, t] : crossings) {
                            // There when it comes down, or passing under it on the way.
                            if (std::fabs(at - x) < 1.0f && std::fabs(x - p.x) / 2.5f <= t + 0.6f) cost += 100;
                            const bool onTheWay = at > std::min(p.x, x) - 1.0f && at < std::max(p.x, x) + 1.0f;
                            if (onTheWay && std::fabs(std::fabs(at - p.x) / 2.5f - t) < 0.6f) cost += 100;
                        }
                        cost += std::fabs(x - p.x) * 0.2f;
                        if (cost < bestCost) bestCost = cost, bestX = x;
                    }
                    target = bestX;
                } else {
                    for (GameObject* b : Live({"enemyBullet"})) {  // into the nearest one coming down
                        const eng::Vec3 q = b->transform().position();
                        if (q.y > p.y && q.y < p.y + 4) target = q.x;
                    }
                }
                target = std::clamp(target, 4.2f, 13.2f);
                const int dir = target < p.x - 0.15f ? -1 : target > p.x + 0.15f ? 1 : 0;
                if (dir != steering) c.steer(dir);
                steering = dir;
                return false;
            },
            seconds);
        c.steer(0);
        if (toWin) c.fire(false);
    }

    static sc30_experiment* Window() { return GameObject::Find("window30")->GetComponent<sc30_experiment>(); }
    // Moves the window's frame to bottle `n` with `push` (a direction:
    // "right", "left", "up", "down"), then picks it with `pick`.
    void PickBottles(std::initializer_list<int> bottles, const std::function<void(const char*)>& push,
                     const std::function<void()>& pick) {
        for (int n : bottles) {
            while (Window()->_chooseNum / 3 != (n - 1) / 3)
                push(Window()->_chooseNum / 3 < (n - 1) / 3 ? "down" : "up");
            while (Window()->_chooseNum != n - 1) push(Window()->_chooseNum < n - 1 ? "right" : "left");
            pick();
            EXPECT_TRUE(Window()->_bottleBool[n - 1]) << n;
        }
    }
    // The tonic mixed, its rat in a fury, the reward taken with `use`, and
    // the comic page read with it to the laboratory's ruins.
    void TakeTheTonicAndReadTheComic(const std::string& shots, const std::function<void(int)>& use) {
        EXPECT_EQ(Window()->_injectionCount, 1);
        ASSERT_TRUE(Until([] { return Active("window30/getSyringe/reward"); }, 16));
        EXPECT_EQ(GameObject::Find("window30/mouse/1/030_mouseBig")->GetComponent<eng::Animator>()->currentState(),
                  "fury");
        Screenshot(shots + "_room_30_reward");
        use(0);  // the syringe of tonic
        EXPECT_TRUE(Until([] { return Entry(124) == 1; }, 3));
        ASSERT_TRUE(Until([] { return Scene() == "30_comic"; }, 8));
        For(1.2);
        for (int i = 0; i < 6 && Scene() == "30_comic"; ++i) {
            use(i);
            For(1);
        }
        Arrive("30_broken", shots + "_room_30_broken");
    }

    void DocksToWarehouse() {
        Arrive("27", "room_27");
        Look(-5.6f, -0.6f);                                                                      // the harbour board
        for (int n = 1; n <= 3; ++n) Use(std::array{-4.4f, 0.9f, 3.4f}[n - 1], -0.45f, 232, n);  // shoo!
        Look(-7.7f, -0.9f);                                                                      // the boat has gone
        TapOut(5.9f, 0.45f, "28");

        Arrive("28", "room_28");
        Look(-1.2f, 0.2f);         // the logbook
        Look(6.2f, 0.45f);         // the bolt is too high
        Use(1.8f, -1.6f, 108, 1);  // the stool under the door
        Use(6.6f, 2.3f, 108, 2);   // the bolt
        TapOut(6.2f, 0.45f, "29");

        Arrive("29", "room_29");
        Look(1.3f, 2.8f);          // the key up high
        Use(1.2f, -0.1f, 109, 1);  // bump the loose crate
        Use(0.4f, -1.9f, 127, 1);  // the key
        Use(6.2f, 0.45f, 127, 2);  // unlock the laboratory
        TapOut(6.2f, 0.45f, "30");
    }
    // A window bottle by its number (1 to 6), in world units.
    static void Bottle(Harbour& t, int n) {
        t.TapWorld(-5.0f + ((n - 1) % 3) * 1.9f, 1.9f - ((n - 1) / 3) * 2.7f);
        t.For(0.3);
    }
    void Laboratory() {
        Arrive("30", "room_30");
        Look(1.5f, 2.7f);           // the note: every second bottle
        Use(-4.9f, 1.72f, 122, 2);  // bottle 2 down from the shelf, its label read
        Use(3.9f, 0.15f, 114, 1);   // the lemonade
        Use(-7.0f, -0.1f, 116, 1);  // the oil can
        Use(3.4f, 1.7f, 117, 1);    // the sleeping pills
        TapWorld(2.6f, -1.2f);      // the mixing bench
        ASSERT_TRUE(Until([] { return Active("window30"); }, 3));
        For(1);
        auto* window = GameObject::Find("window30")->GetComponent<sc30_experiment>();
        for (int n : {1, 3, 5}) Bottle(*this, n);
        EXPECT_EQ(window->_injectionCount, 1);
        For(9.5);
        Screenshot("room_30_window");
        EXPECT_EQ(GameObject::Find("window30/mouse/1/030_mouseBig")->GetComponent<eng::Animator>()->currentState(),
                  "die");
        For(4.5);
        for (int n : {2, 4, 6}) Bottle(*this, n);
        For(13.5);
        ASSERT_TRUE(Active("window30/getSyringe/reward"));
        EXPECT_EQ(GameObject::Find("window30/mouse/2/030_mouseBig")->GetComponent<eng::Animator>()->currentState(),
                  "fury");
        TapWorld(3.2f, -2.6f);  // the syringe of tonic
        EXPECT_TRUE(Until([] { return Entry(124) == 1; }, 3));
        EXPECT_EQ(Entry(111), 1);
        ASSERT_TRUE(Until([] { return Scene() == "30_comic"; }, 8));
    }
    void ComicAndRuins() {
        For(1.2);
        Screenshot("room_30_comic");
        for (int i = 0; i < 5 && Scene() == "30_comic"; ++i) {
            TapScreen(640, 360);
            For(1.2);
        }
        Arrive("30_broken", "room_30_broken");
        Use(-3.6f, -1.4f, 234, 1);  // the rat set free
        Look(6.4f, 1.2f);           // the hole in the wall
        WalkOut(8.8f, -3.2f, "31");
    }
    void QuayToSea() {
        Arrive("31", "room_31");
        Look(3.2f, -1.0f);         // the dog growls
        Use(1.2f, -1.9f, 117, 2);  // pills in its bowl
        TapOut(5.8f, 0.2f, "32");

        Arrive("32", "room_32");
        Use(3.6f, -0.7f, 114, 2);  // the lemonade for the thirsty sailor
        TapOut(3.6f, -1.9f, "33");

        Arrive("33", "room_33");
        Look(-5.8f, 1.5f);        // shut from above
        Use(4.2f, 0.2f, 116, 2);  // the rusted wheel oiled
        TapOut(4.2f, 0.2f, "32_2");

        Arrive("32_2", "room_32_2");
        Use(-4.4f, -1.0f, 124, 2);  // the tonic in the empty tank
        TapOut(-4.4f, -1.0f, "34");
    }
    // One input style's ways of playing, for the runs by buttons alone.
    struct Buttons {
        std::string name;  // of its screenshots
        std::function<void(float)> walkTo;
        std::function<void(const std::string&)> useTip;
        std::function<void()> listen;
        std::function<void(float, const std::string&)> walkOut;
        std::function<void()> readTheLitBottle;
        std::function<void(const char*)> moveFrame;  // the mixing window's
        std::function<void()> pick;
        std::function<void(int)> goOn;  // the reward, then the comic's panels
        Controls pilot;
    };
    // Walks to the tip, uses it and checks the entry it writes.
    void Step(Buttons& b, float x, const std::string& tip, int entry, int value) {
        b.walkTo(x);
        b.useTip(tip);
        EXPECT_TRUE(Until([&] { return Entry(entry) == value; }, 3))
            << Scene() << ": entry " << entry << " is " << Entry(entry) << ", not " << value;
        if (Until([] { return Talking(); }, 2)) b.listen();
    }
    void LookAt(Buttons& b, float x, const std::string& tip) {
        b.walkTo(x);
        b.useTip(tip);
        b.listen();
    }
    void Through(Buttons& b, float x, const std::string& tip, const std::string& next) {
        if (Scene() == next) return;  // a door's tip holding A, as above
        b.walkTo(x);
        b.useTip(tip);
        ASSERT_TRUE(Until([&] { return Scene() == next; }, 5)) << "stuck in " << Scene();
    }
    void TheWholeChapter(Buttons& b) {
        const std::string& n = b.name;
        Arrive("27", n + "_room_27");
        LookAt(b, -7.2f, "jetty");
        LookAt(b, -6.3f, "board");  // short of the first gull, whose tip would take the A
        for (int gull = 1; gull <= 3; ++gull)
            Step(b, std::array{-4.4f, 0.9f, 3.4f}[gull - 1], "gull" + std::to_string(gull), 232, gull);
        Through(b, 5.9f, "door", "28");

        Arrive("28", n + "_room_28");
        LookAt(b, -1.2f, "logbook");
        Step(b, 1.8f, "stoolDesk", 108, 1);
        Step(b, 5.2f, "bolt", 108, 2);
        Through(b, 6.2f, "backDoorOpen", "29");

        Arrive("29", n + "_room_29");
        LookAt(b, 1.2f, "keyHigh");
        Step(b, 2.4f, "looseCrate", 109, 1);
        Step(b, 0.4f, "keyFloor", 127, 1);
        Step(b, 6.2f, "labDoorKey", 127, 2);
        Through(b, 6.2f, "labDoorOpen", "30");

        Arrive("30", n + "_room_30");
        b.walkTo(-4.5f);  // under the shelf: the arrows or the pad light its bottles too
        auto* shelf = GameObject::Find("shelfPad")->GetComponent<sc30_handle>();
        b.readTheLitBottle();
        EXPECT_TRUE(Until([&] { return Entry(122) == shelf->_count + 1; }, 2)) << Entry(122);
        b.listen();
        Step(b, -6.6f, "oilCan", 116, 1);
        LookAt(b, 0.6f, "note");
        Step(b, 3.4f, "pills", 117, 1);
        Step(b, 3.9f, "lemonade", 114, 1);
        Screenshot(n + "_room_30_bench");
        if (!Active("window30")) {  // the bench's tip holding A, as above
            b.walkTo(2.6f);
            b.useTip("bench");
        }
        ASSERT_TRUE(Until([] { return Active("window30"); }, 3));
        EXPECT_FALSE(gameManager::Ins()->_playerCanMove);
        EXPECT_EQ(Active("window30/prompt_A/icon"), n == "pad") << "the pad's buttons are shown for the pad";
        PickBottles({2, 4, 6}, b.moveFrame, b.pick);
        TakeTheTonicAndReadTheComic(n, b.goOn);

        Step(b, -3.6f, "cage", 234, 1);
        LookAt(b, 5.2f, "hole");
        b.walkOut(1, "31");

        Arrive("31", n + "_room_31");
        Step(b, 1.2f, "bowlPills", 117, 2);
        Through(b, 5.8f, "gangway", "32");

        Arrive("32", n + "_room_32");
        Step(b, 3.6f, "sailorDrink", 114, 2);
        Through(b, 3.6f, "hatchOpen", "33");

        Arrive("33", n + "_room_33");
        Step(b, 4.6f, "wheelOil", 116, 2);
        Through(b, 4.6f, "wheelOiled", "32_2");

        Arrive("32_2", n + "_room_32_2");
        Step(b, -4.4f, "seaplaneTank", 124, 2);
        Through(b, -4.4f, "seaplaneReady", "34");

        ASSERT_TRUE(Until([] { return Scene() == "34" && Field("plane"); }, 10));
        For(0.5);
        EXPECT_TRUE(Active("hints/keys"));  // how to play, in the keyboard's or the pad's words
        Screenshot(n + "_room_34");
        Pilot(true, 400, b.pilot);

        Arrive("35_2", n + "_room_35_2");
        EXPECT_EQ(Entry(120), 1);
        Step(b, -5.4f, "plank", 128, 1);
        Step(b, -5.2f, "shovel", 132, 2);
        Step(b, -1.6f, "crossDig", 118, 1);
        Step(b, 2.6f, "gapPlank", 128, 2);
        Step(b, 6.6f, "ferryHook", 148, 2);
        Step(b, 5.8f, "ferryman", 143, 2);
        b.walkOut(1, "41");
    }

    void Island() {
        Arrive("35_2", "room_35_2");
        EXPECT_EQ(Entry(120), 1);
        // The island's own camera rule: h / (w - h) + 5 on a wide screen.
        auto* camera = GameObject::Find("Main Camera")->GetComponent<eng::Camera>();
        EXPECT_NEAR(camera->orthographicSize.value(), 720.0f / (1280 - 720) + 5, 1e-3);
        Use(-5.4f, -1.8f, 128, 1);  // the plank, and the shovel under it
        Use(-5.2f, -1.9f, 132, 2);
        Use(-1.6f, -2.4f, 118, 1);  // the cross dug up: the drink and the hook
        EXPECT_EQ(Entry(143), 1);
        EXPECT_EQ(Entry(148), 1);
        Use(3.6f, -0.7f, 128, 2);  // the plank over the gap
        Use(6.2f, 0.2f, 148, 2);   // the ferry hooked in
        Use(6.4f, 0.6f, 143, 2);   // the drink for the ferryman
        // Over the jetty onto the ferry: the way on asks for the city of towers.
        TapWorld(8.8f, -3.2f);
        EXPECT_TRUE(Until([] { return gameManager::Ins()->_nexteName == "41"; }, 15));
        EXPECT_EQ(gameManager::Ins()->_doorNum, 1);
    }
};

TEST_F(Harbour, TheWholeChapterByTapsWithAQuitOnTheQuay) {
    if (!ContinueChapter("27")) StartIn("27");
    DocksToWarehouse();
    Laboratory();
    ComicAndRuins();
    QuitOnceSavedIn("31");
    Quit();
    Launch();
    FullEdition();
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    For(0.8);
    TapScreen(640, 210);  // "Continue"
    for (auto [entry, value] : {std::pair{111, 1}, {124, 1}, {234, 1}, {117, 1}, {114, 1}, {116, 1}, {232, 3}})
        EXPECT_EQ(Entry(entry), value) << entry;
    QuayToSea();
    ASSERT_TRUE(Until([] { return Scene() == "34"; }, 5));
    For(1);
    Screenshot("room_34");
    Pilot(true, 400, Drag());  // by touch: a finger dragged on the field
    Island();
    EndChapter(3, "41");
}

// The air patrol flown into every bullet (the chapter's run wins it): the
// field goes, and the scene starts over with three lives and the whole stream.
TEST_F(Harbour, TheAirPatrolLostStartsOver) {
    StartIn("34");
    ASSERT_TRUE(Until([] { return Scene() == "34" && Field("plane"); }, 10)) << "in " << Scene();
    auto* lives = Field("plane")->GetComponent<_011_plane>();
    ASSERT_EQ(lives->_HP, 3);
    Pilot(false, 120);  // ends when the field is hidden
    ASSERT_TRUE(Until([] { return !Active("field"); }, 60));
    EXPECT_EQ(Scene(), "34");
    ASSERT_TRUE(Until([] { return Field("plane") && Active("field"); }, 4)) << "the scene starts over";
    EXPECT_EQ(Field("plane")->GetComponent<_011_plane>()->_HP, 3);
    EXPECT_EQ(GameObject::Find("planeGameManager")->GetComponent<planeGameManager_011>()->_enemyNum2, 30);
    EXPECT_EQ(Entry(120), 0);
}

// The whole chapter with one input alone, the docks to the ferry: the
// keyboard (the arrows walk, select and steer; the keycap a tip shows, Enter
// or Space use it) or a PlayStation pad (the stick walks and steers, the
// button a tip shows uses it, the direction pad and square read the shelf,
// cross picks and fires).
TEST_F(Harbour, TheWholeChapterByTheKeyboardAlone) {
    StartIn("27");
    Buttons keys{"keys",
                 [&](float x) { ArrowsTo(x); },
                 [&](const std::string& tip) { UseTipByKey(tip); },
                 [&] { ListenKeys(); },
                 [&](float dir, const std::string& next) { ArrowsOut(dir, next); },
                 [&] {
                     Type("3");  // the X key's stand-in reads the lit bottle's label
                 },
                 [&](const char* arrow) { Type(arrow); },
                 [&] { Type("return"); },
                 [&](int i) { Type(i % 2 ? "space" : "return"); },
                 KeyPilot(276, 275)};
    TheWholeChapter(keys);
    EXPECT_TRUE(gameManager::Ins()->_keyboardInUse);
}

TEST_F(Harbour, TheWholeChapterByAPlayStationPadAlone) {
    StartIn("27", "PS4 Controller");
    auto axis = [&](const char* dir) {
        const bool x = dir[0] == 'l' || dir[0] == 'r';
        const char* v = dir[0] == 'l' || dir[0] == 'd' ? "-1" : "1";
        Pad(std::string("0.02s pad 1 axis ") + (x ? "leftx " : "lefty ") + v + "\n0.1s pad 1 axis " +
            (x ? "leftx" : "lefty") + " 0\n");
        For(0.25);
    };
    Buttons pad{"pad",
                [&](float x) { StickTo(x); },
                [&](const std::string& tip) { UseTip(tip); },
                [&] { ListenPad(); },
                [&](float dir, const std::string& next) { StickOut(dir, next); },
                [&] {
                    For(2.2);  // the stick's walk is over: the shelf takes the pad again
                    auto* shelf = GameObject::Find("shelfPad")->GetComponent<sc30_handle>();
                    const int before = shelf->_count;
                    Press("dpadright");
                    For(0.3);
                    EXPECT_EQ(shelf->_count, (before + 1) % 6);
                    EXPECT_TRUE(Active("bottle" + std::to_string(shelf->_count + 1) + "/light"));
                    Press("west");  // square: read the lit bottle's label
                },
                axis,
                [&] { Press("south"); },
                [&](int) { Press("south"); },
                Stick()};
    TheWholeChapter(pad);
    EXPECT_EQ(gameManager::Ins()->_ControlType, 1);
}

}  // namespace
