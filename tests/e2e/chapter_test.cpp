// The demo chapter played from launch as a player would, headless: every
// step is a real tap (or pad input) through the input feed, and each checks
// the game-state entries it writes. A screenshot of every room goes to a
// temporary folder, or to $PAWPRINTS_E2E_SHOTS when it is set.
#include "support/chapter_fixture.h"

namespace {

using eng::App;
using eng::GameObject;

// The demo chapter ends at the demo's end screen: the demo edition; the
// whole game's first leg plays the full edition, whose flight lands on the hill.
class Chapter : public e2e_test::ChapterRun {
protected:
    Chapter() : ChapterRun(e2e_test::WholeGame() ? "full" : "demo") {}

    // The square's bell rung three times from its tip without a step:
    // the tip comes back after each ring, and the third opens the workshop.
    void RingTheBellStandingStill(const std::function<void()>& useTip) {
        ASSERT_EQ(Scene(), "7");
        const eng::Vec3 at = Feet();
        for (int ring = 1; ring <= 3; ++ring) {
            SCOPED_TRACE(ring);
            useTip();
            EXPECT_TRUE(Until([&] { return Entry(4) == ring; }, 2)) << "entry 4 is " << Entry(4);
            For(1.3);  // the ring is over
        }
        EXPECT_TRUE(Active("lamp3"));
        EXPECT_TRUE(Until([] { return Active("doorOpen"); }, 1));
        EXPECT_NEAR(Feet().x, at.x, 0.01f) << "the cat stayed where it stood";
        EXPECT_NEAR(Feet().y, at.y, 0.01f);
    }

    void NewGame() {
        Launch();
        ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
        For(0.8);
        TapScreen(640, 320);  // "New Game"
        Arrive("1");
        EXPECT_EQ(Entry(105), 0);  // the lucky coin is carried from the start
    }
    // From the kitchen to the lane; the first room's intro bubble is spoken.
    void KitchenAndGarden() {
        Listen();
        TapOut(7.2f, 0.5f, "2");  // the kitchen door
        Arrive("2");
        TapOut(5.9f, 0.15f, "3");  // the gate in the fence
    }
    void LaneToMarket() {
        Arrive("3", "room_3");
        Look(-3.3f, -0.2f);     // the mailbox
        Look(7.6f, -0.3f);      // the latched gate says why
        Use(5.5f, 0.1f, 1, 1);  // the latch
        EXPECT_TRUE(Active("gateOpen"));
        WalkOut(8.8f, -3.2f, "4");

        Arrive("4", "room_4");
        Look(-2.2f, -0.6f);      // the duck
        Use(3.6f, -0.4f, 3, 1);  // the crank lowers the bridge
        EXPECT_TRUE(Active("bridgeDown"));
        WalkOut(8.8f, -3.2f, "5");
        Arrive("5", "room_5");
    }
    void BuyTheKey() {
        Use(2.6f, 0.0f, 105, 1);  // the lucky coin for the keeper
        Use(0.6f, -1.0f, 2, 1);   // the park key
    }
    void LaneToPark() {
        LaneToMarket();
        BuyTheKey();
        Look(-3.6f, -0.4f);  // the fruit
        WalkOut(8.8f, -3.2f, "6");
    }
    void ParkToEnd(bool checkSave = true) {
        Arrive("6", "room_6");
        Look(-3.0f, 0.3f);       // the statue
        Use(7.5f, -0.2f, 2, 2);  // the key opens the gate
        TapWorld(1.0f, -4.5f);   // round the pond
        For(4);
        WalkOut(8.8f, -4.5f, "7");

        Arrive("7", "room_7");
        Look(-2.0f, -0.4f);  // the fountain
        for (int ring = 1; ring <= 3; ++ring) Use(4.3f, 0.9f, 4, ring, false);
        EXPECT_TRUE(Active("lamp3"));
        TapOut(6.4f, 0.2f, "8");  // the workshop door

        Arrive("8", "room_8");
        Use(-2.6f, -0.35f, 7, 1);  // the lever handle
        Use(-5.6f, 0.9f, 10, 1);   // the ear muffs
        Look(1.4f, 1.6f);          // the clocks
        Use(5.0f, -0.2f, 7, 2);    // the handle on the lever: the shutter opens
        WalkOut(8.8f, -3.2f, "9");

        Arrive("9", "room_9");
        Use(-3.4f, -2.0f, 20, 1);  // the coin under the bench
        Use(3.2f, 0.1f, 20, 2);    // into the machine
        EXPECT_EQ(Entry(11), 1);   // the ear plugs drop
        Use(3.2f, -1.6f, 11, 2);
        Use(-6.2f, 0.75f, 6, 2);  // the yard key
        Look(0.0f, 2.0f);         // the timetable
        WalkOut(8.8f, -3.2f, "10");

        Arrive("10", "room_10");
        Look(-1.6f, 1.4f);       // the laundry
        Use(7.4f, -0.2f, 6, 3);  // the yard key opens the hall
        WalkOut(8.8f, -3.2f, "11");

        Arrive("11", "room_11");
        EXPECT_TRUE(Carried("008_earplugBig"));  // the bar shows what the cat carries
        EXPECT_TRUE(Carried("009_earPlug"));
        EXPECT_FALSE(Carried("009_key2"));  // used at the yard gate
        Use(0.2f, -3.9f, 12, 2);            // the token in front of the seats
        EXPECT_TRUE(Carried("011_coint"));
        Use(-2.8f, 0.4f, 10, 2);   // ear muffs on at the backstage door
        Use(-6.0f, -0.1f, 11, 3);  // ear plugs for the drummer
        Use(-4.2f, -1.3f, 15, 2);  // his toy drum
        TapOut(2.6f, 0.4f, "11_2");

        Arrive("11_2", "room_11_2");
        Use(-3.0f, 0.55f, 14, 1);  // the paper roll
        Use(4.0f, 0.3f, 12, 3);    // the token in the towel machine
        EXPECT_EQ(Entry(18), 2);   // gives a light bulb
        EXPECT_TRUE(Carried("011_light"));
        EXPECT_FALSE(Carried("011_coint"));
        Look(0.0f, 1.0f);  // the mirror
        WalkOut(-8.8f, -3.2f, "11");
        Arrive("11");
        EXPECT_EQ(gameManager::Ins()->_doorNum, 3);
        TapOut(-2.8f, 0.4f, "11_1");

        Arrive("11_1", "room_11_1");
        Look(-3.0f, 0.2f);        // the costumes
        Use(2.4f, -2.6f, 14, 2);  // the paper mops the puddle
        Use(5.2f, -0.6f, 19, 1);  // the chalk
        WalkOut(-8.8f, -3.2f, "11");
        Arrive("11");
        Use(6.6f, 0.6f, 18, 3);  // the bulb lights the stairs
        TapOut(6.6f, 0.6f, "12");

        Arrive("12", "room_12");
        Look(4.4f, -0.9f);  // the pigeons... and then the drum
        Use(4.4f, -0.9f, 15, 3);
        Use(-2.4f, 1.75f, 110, 1);  // the propeller from the nest
        Use(6.4f, -1.3f, 110, 2);   // on the plane
        Use(0.0f, -4.2f, 19, 2);    // a runway in chalk
        For(5.5);                   // the autosave records the roof
        TapOut(3.6f, -1.2f, "69");  // climb in

        ASSERT_TRUE(Until([] { return Scene() == "69"; }, 5));
        For(2);
        Screenshot("room_69");
        if (checkSave) {
            For(3.5);
            EXPECT_EQ(Scene(), "69");
            EXPECT_EQ(SaveFile().value("sceneNum", ""), "12");  // the flight is never autosaved
        }
        if (e2e_test::WholeGame()) return;  // on to the hill
        ASSERT_TRUE(Until([] { return Scene() == "DemoVersion"; }, 12));
        For(1);
        Screenshot("room_DemoVersion");
        if (checkSave) {
            For(5.5);
            EXPECT_EQ(SaveFile().value("sceneNum", ""), "12") << "\"Continue\" goes back to the roof, not the thanks";
        }
        TapOut(0.0f, -2.6f, "0");  // back to the title
    }
};

TEST_F(Chapter, TheWholeChapterByTapsFromNewGameToTheEnd) {
    NewGame();
    KitchenAndGarden();
    LaneToPark();
    ParkToEnd();
    EndChapter(1, "13");
    if (e2e_test::WholeGame()) return;
    For(0.8);
    TapScreen(640, 210);  // "Continue": the roof, where the flight began
    Arrive("12");
}

// The kiosk's key taken and saved to slot 2, used in the park by dragging
// its icon from the item bar onto the gate, then slot 2 loaded: the market
// again, the key back in the bar and not on the counter.
TEST_F(Chapter, AnItemTakenSavedInSlotTwoUsedByDragAndLoadedBack) {
    NewGame();
    KitchenAndGarden();
    LaneToMarket();
    BuyTheKey();
    EXPECT_TRUE(Carried("005_key"));
    EXPECT_FALSE(Carried("005_money")) << "paid to the keeper";
    // Pause menu, "Save / Load", from slot 1's "Save" (an empty slot offers
    // nothing else) to slot 2's.
    Keys({"tab", "down", "down", "return", "right", "return"});
    Screenshot("save_slot_market");
    Keys({"escape", "escape"});
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum2", ""), "5");
    EXPECT_EQ(SaveDataManager::GetData("_save2[0][2]", 0), 1);
    For(0.5);
    WalkOut(8.8f, -3.2f, "6");
    Arrive("6");

    eng::Vec3 icon = GameObject::Find("itemsList")->FindChild("005_key")->transform().position();
    auto at = [](float x, float y) { return std::to_string(x) + " " + std::to_string(y) + "\n"; };
    Play("0.02s pointer down world " + at(icon.x, icon.y) + "0.1s pointer move world " + at(icon.x - 0.3f, icon.y - 1) +
         "0.2s pointer move world " + at(7.6f, 1.0f) + "0.3s pointer move world " + at(7.5f, 0.0f) +
         "0.7s pointer up world " + at(7.5f, 0.0f));
    EXPECT_TRUE(Until([] { return Entry(2) == 2; }, 3)) << "the key dragged onto the gate opens it";
    Listen();
    For(1.3);
    EXPECT_FALSE(Carried("005_key"));
    EXPECT_TRUE(Active("gateOpen"));

    // Slot 2's "Load", one further along.
    Keys({"tab", "down", "down", "return", "right", "right", "return"});
    Arrive("5");
    EXPECT_EQ(Entry(2), 1);
    EXPECT_EQ(Entry(105), 1);
    EXPECT_EQ(Entry(23), 1300);  // the rest of the table came back too
    EXPECT_TRUE(Carried("005_key"));
    EXPECT_FALSE(Active("key")) << "the counter stays empty: the key is in the bar";
    EXPECT_FALSE(gameManager::Ins()->_pauseOn);
    EXPECT_EQ(eng::Time::timeScale, 1);
}

// The first rooms with the pad alone, from the title's "New Game": the
// stick walks, the face button shown on a tip uses it, A moves the bubbles on.
TEST_F(Chapter, TheFirstRoomsWithThePadOnlyFromNewGame) {
    Launch();
    Pad("0.02s pad 1 connect \"Xbox Wireless Controller\"\n");
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    For(0.8);
    Press("south");  // "New Game" holds the frame
    Arrive("1");
    gameManager* gm = gameManager::Ins();
    ListenPad();            // the kitchen's intro
    StickTo(-4.0f, -3.8f);  // in front of the table
    StickTo(6.0f);
    For(0.5);
    Screenshot("pad_room_1_door");
    UseTip("door");
    Arrive("2");
    StickTo(-4.0f, -2.0f);  // behind the pot
    StickTo(5.9f);
    UseTipAt("gateTip");
    Arrive("3");

    StickTo(-3.3f);
    EXPECT_EQ(gm->_ControlType, 1);  // the pad is the input now
    UseTip("mailbox");
    ListenPad();
    StickTo(5.5f);
    UseTip("latch");
    EXPECT_TRUE(Until([] { return Entry(1) == 1; }, 2));
    ListenPad();
    StickOut(1, "4");

    Arrive("4", "pad_room_4");
    StickTo(3.6f);
    UseTip("crank");
    EXPECT_TRUE(Until([] { return Entry(3) == 1; }, 2));
    ListenPad();
    StickOut(1, "5");

    Arrive("5", "pad_room_5");
    StickTo(2.6f);
    EXPECT_FALSE(Active("tips/key"));  // nothing to take before paying
    UseTip("keeper");
    EXPECT_TRUE(Until([] { return Entry(105) == 1; }, 2));
    ListenPad();
    StickTo(0.6f);
    UseTip("key");
    EXPECT_TRUE(Until([] { return Entry(2) == 1; }, 2));
    ListenPad();
    StickOut(1, "6");

    Arrive("6", "pad_room_6");
    Pad("0.02s pad 1 axis leftx 1\n");
    For(4);
    Pad("0.02s pad 1 axis leftx 0\n");
    EXPECT_LT(Feet().x, -0.9f);  // the pond is a wall
    EXPECT_GT(Feet().x, -1.2f);
    StickTo(-1.4f, -4.4f);  // round it, below
    StickTo(3.6f, -3.2f);
    EXPECT_GT(Feet().x, 3.0f);
    StickTo(6.6f);
    UseTip("gate");
    EXPECT_TRUE(Until([] { return Entry(2) == 2; }, 2));
    ListenPad();
    StickOut(1, "7");
    Arrive("7");
    StickTo(4.3f);
    RingTheBellStandingStill([&] { UseTip("bell"); });

    // The end screen's way back answers the pad too, and shows its button.
    gm->ChangScene("DemoVersion");
    ASSERT_TRUE(Until([] { return Scene() == "DemoVersion"; }, 5));
    For(1);
    EXPECT_TRUE(Active("toTitle/pad/icon"));
    EXPECT_FALSE(gm->PauseOffered()) << "the end screen is a menu of its own";
    Screenshot("pad_DemoVersion");
    Press("south");
    EXPECT_TRUE(Until([] { return Scene() == "0"; }, 5));
}

// A player stops in the park, quits the game from the title, comes back
// later with "Continue" and plays the chapter to its end.
TEST_F(Chapter, QuitInTheParkThenContinueAndFinish) {
    NewGame();
    KitchenAndGarden();
    LaneToPark();
    QuitAndContinue("6");
    EXPECT_EQ(gameManager::Ins()->_doorNum, 1);
    for (auto [entry, value] : {std::pair{1, 1}, {3, 1}, {105, 1}, {2, 1}}) EXPECT_EQ(Entry(entry), value) << entry;
    EXPECT_TRUE(Active("gateKey"));  // the park gate waits for the key
    ParkToEnd(false);
}

// The lane to the square with the keyboard alone, the bell rung three
// times standing still at the end: the arrow keys walk, the keycap drawn on
// a tip names the key that uses it (Enter and Space use the tip holding A),
// Enter or Space moves the bubbles on. Entered as the pad test enters its
// first room.
TEST_F(Chapter, TheLaneToTheSquareWithTheKeyboardOnly) {
    Launch();
    ASSERT_TRUE(Until([] { return Scene() == "0"; }, 15));
    gameManager* gm = gameManager::Ins();
    gm->_GM();
    gm->_doorNum = 1;
    gm->ChangScene("3");
    Arrive("3");

    ArrowsTo(-3.3f);
    EXPECT_TRUE(gm->_keyboardInUse);  // the keyboard is the input now
    // The menus keep their keys: Enter on the pause menu's "Resume" and on
    // the quit question's "No" closes them and uses no tip behind.
    ASSERT_TRUE(Until([] { return Active("tips/mailbox"); }, 2));
    Keys({"tab"});
    EXPECT_TRUE(gm->_pauseOn);
    Keys({"return"});
    EXPECT_FALSE(gm->_pauseOn);
    Keys({"escape"});
    EXPECT_TRUE(gm->quitWindowShow);
    Keys({"return"});
    EXPECT_FALSE(gm->quitWindowShow);
    For(1);
    EXPECT_TRUE(Active("tips/mailbox"));
    EXPECT_FALSE(Talking());
    UseTipByKey("mailbox");
    ListenKeys();
    EXPECT_TRUE(Until([] { return Active("tips/mailbox"); }, 1)) << "the mailbox can be looked at again";
    ArrowsTo(5.5f);
    UseTipByKey("latch", "", "keys_room_3");
    EXPECT_TRUE(Until([] { return Entry(1) == 1; }, 2));
    ListenKeys("space");
    EXPECT_FALSE(Until([] { return Active("tips/latch"); }, 1)) << "an open latch has nothing more to do";
    ArrowsOut(1, "4");

    Arrive("4");
    ArrowsTo(3.6f);
    UseTipByKey("crank", "return");
    EXPECT_TRUE(Until([] { return Entry(3) == 1; }, 2));
    ListenKeys();
    ArrowsOut(1, "5");

    Arrive("5");
    ArrowsTo(2.6f);
    EXPECT_FALSE(Active("tips/key"));  // nothing to take before paying
    UseTipByKey("keeper");
    EXPECT_TRUE(Until([] { return Entry(105) == 1; }, 2));
    ListenKeys();
    ArrowsTo(0.6f);
    UseTipByKey("key", "space");
    EXPECT_TRUE(Until([] { return Entry(2) == 1; }, 2));
    ListenKeys();
    ArrowsOut(1, "6");
    Arrive("6");
    EXPECT_TRUE(gm->_keyboardInUse);

    // Round the pond, through the gate, and the bell rung standing still.
    ArrowsTo(-1.4f, -4.4f);
    ArrowsTo(3.6f, -3.2f);
    ArrowsTo(6.6f);
    UseTipByKey("gate");
    EXPECT_TRUE(Until([] { return Entry(2) == 2; }, 2));
    ListenKeys();
    ArrowsOut(1, "7");
    Arrive("7");
    ArrowsTo(3.7f);  // the keys' axis carries the cat on to the bell, short of the door
    RingTheBellStandingStill([&] {
        ASSERT_TRUE(Until([] { return Active("tips/bell"); }, 2));
        EXPECT_EQ(GameObject::Find("tips/bell")->GetComponent<tipsShowObject>()->btnName, ButtonName::A);
        UseTipByKey("bell", "return");
    });
    EXPECT_TRUE(gm->_keyboardInUse);
}

}  // namespace
