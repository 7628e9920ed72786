// The item bar with the game manager running: which icons the table shows,
// the column they form, the pointer's double tap, the pad's chooser with its
// clamps and its working list, and the pick-up flight.
#include "game/ui/inventory.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <regex>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "support/game_fixture.h"

namespace {

using eng::GameObject;
using eng::InputFeed;

// Five icons in container order (the table's order differs), the chooser,
// and a big view for two of them.
const std::string kBar = game_test::PlainScene("room") + R"(
  - name: items
    position: [8, 3, 0]
    children:
      - name: itemsList
        components: [ UI_itemsIcon: {} ]
        children:
          - { name: "005_key", components: [ BoxCollider2D: { isTrigger: true }, clickIconFollowMouse: {} ] }
          - { name: "021_pipe", components: [ BoxCollider2D: { isTrigger: true }, clickIconFollowMouse: {} ] }
          - { name: "005_money", components: [ BoxCollider2D: { isTrigger: true }, clickIconFollowMouse: {} ] }
          - { name: "014_core1", components: [ BoxCollider2D: { isTrigger: true }, clickIconFollowMouse: {} ] }
          - { name: "014_core2", components: [ BoxCollider2D: { isTrigger: true }, clickIconFollowMouse: {} ] }
      - name: itemsListRefresh
        components: [ UI_itemsList: { _gameObject: items/itemsList } ]
      - name: itemsChose
        active: false
        components:
          - itemsChose: { _itemsListRefresh: items/itemsListRefresh, _back: itemsCheck/back, _itemsCheck: itemsCheck }
        children:
          - { name: chose, active: false }
  - name: itemsCheck
    children:
      - { name: back, active: false }
      - { name: "005_money", active: false, components: [ UI_ShowBigOpen: {} ] }
      - { name: "021_pipe", active: false, components: [ UI_ShowBigOpen: {} ] }
  - name: apple
    position: [7, -6, 0]
    children:
      - { name: fly, active: false, components: [ OnEn_itemMoveToUI: { _gameObject: apple, _i1: 187, _i1Num: 1 } ] }
)";

// Boots one room holding the bar and leaves the game manager in `gm`, so the tests drive the bar
// by writing table entries and waiting for the icons to follow.
class Inventory : public game_test::GameTest {
protected:
    // The bar scene is added here because SetUp boots it by name.
    void WriteScenes() override {
        GameTest::WriteScenes();
        AddScene("bar", kBar);
    }
    void SetUp() override {
        GameTest::SetUp();
        Boot("bar");
        gm = gameManager::Ins();
        // The short run afterwards lets the bar catch up with the table. The tests keep to the
        // same rule: write an entry, wait a quarter of a second, then look.
        gm->_GM();  // a new game's table
        Seconds(0.3f);
    }
    // Searches below "items" rather than by a global name, and also returns icons that are
    // switched off, which the column test relies on for "005_key".
    static GameObject* Icon(const char* id) {
        return GameObject::Find("items")->FindChild(std::string("itemsList/") + id);
    }
    // Collects names in child order, so a comparison with a list checks the order as well as the
    // set. It reads each icon's own switch, not that of its parents.
    static std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& c : GameObject::Find("items")->FindChild("itemsList")->children())
            if (c->activeSelf()) out.push_back(c->name);
        return out;
    }
    static GameObject* Big(const char* id) { return GameObject::Find("itemsCheck")->FindChild(id); }
    gameManager* gm = nullptr;
};

TEST_F(Inventory, ANewGameCarriesOnlyTheMoneyAndEntriesShowAndHideIcons) {
    EXPECT_EQ(Shown(), std::vector<std::string>{"005_money"});
    gm->table()[88] = 5;  // the pipe: any positive value
    gm->table()[2] = 1;
    Seconds(0.25f);
    // The key was written last but comes out first: the order is that of the children under
    // itemsList, not that of the writes or of the entry numbers.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"005_key", "021_pipe", "005_money"}));  // container order
    // An entry can also take an icon away. The key shows at 1 and is gone at 2, and entry 105
    // removes the money, so the pipe alone is left.
    gm->table()[2] = 2;
    gm->table()[105] = 1;
    Seconds(0.25f);
    EXPECT_EQ(Shown(), std::vector<std::string>{"021_pipe"});
}

TEST_F(Inventory, ShownIconsFormAGapFreeColumnAndHiddenOnesGoAside) {
    gm->table()[88] = 1;
    gm->table()[45] = 1;  // 014_core2
    Seconds(0.25f);
    // The bar stands at (8, 3) and the column starts there, going down 1.1 an icon: 3.0, 1.9, 0.8.
    // The hidden "014_core1" sits between the money and "014_core2" among the children, yet takes
    // up no place.
    EXPECT_NEAR(Icon("021_pipe")->transform().position().y, 3.0f, 1e-4);
    EXPECT_NEAR(Icon("005_money")->transform().position().y, 1.9f, 1e-4);
    EXPECT_NEAR(Icon("014_core2")->transform().position().y, 0.8f, 1e-4);
    EXPECT_NEAR(Icon("014_core2")->transform().position().x, 8.0f, 1e-4);
    // A hidden icon is also moved, to x = -10, well away from the column at x = 8.
    EXPECT_NEAR(Icon("005_key")->transform().position().x, -10.0f, 1e-4);
}

TEST_F(Inventory, TwoTapsWithinSixTenthsOpenTheBigViewOnlyWhileThePlayerMayMove) {
    // The handlers are called directly, so no pointer position or collider takes part; just the
    // timing between the calls is under test.
    auto* money = Icon("005_money")->GetComponent<clickIconFollowMouse>();
    money->OnMouseDown();
    money->OnMouseUp();
    // Longer than the 0.6 s window, so this tap has run out and cannot pair with the one that
    // follows.
    Seconds(0.7f);
    EXPECT_FALSE(Big("005_money")->activeSelf());  // one tap opens nothing

    Big("021_pipe")->SetActive(true);  // an open view: the next single tap closes it 0.6 s later
    // The flag rises with the view's activation itself; no frame has run in between.
    EXPECT_TRUE(gm->_ItemBig);
    money->OnMouseDown();
    money->OnMouseUp();
    // The two waits bracket the limit: at 0.55 s the view is still up, at 0.65 s it has closed. A
    // single tap can act only after the time for a second one has passed.
    Seconds(0.55f);
    EXPECT_TRUE(Big("021_pipe")->activeSelf());
    Seconds(0.1f);
    EXPECT_FALSE(Big("021_pipe")->activeSelf());
    EXPECT_FALSE(gm->_ItemBig);

    // The second press comes 0.3 s after the first, inside the window, and the check falls 0.65 s
    // after the first. No release is sent between them, so presses alone make the pair.
    money->OnMouseDown();
    Seconds(0.3f);
    money->OnMouseDown();
    Seconds(0.35f);
    EXPECT_TRUE(Big("005_money")->activeSelf());
    EXPECT_TRUE(GameObject::Find("itemsCheck")->FindChild("back")->activeSelf());
    EXPECT_TRUE(gm->_ItemBig);

    Big("005_money")->SetActive(false);
    // With the player held, even two presses in the same instant open nothing, though the wait is
    // again longer than the window.
    gm->_playerCanMove = false;
    money->OnMouseDown();
    money->OnMouseDown();
    Seconds(0.65f);
    EXPECT_FALSE(Big("005_money")->activeSelf());
}

// Adds a connected pad, three carried items and an open chooser to the bar. The selection starts
// on the first item in each test.
class InventoryPad : public Inventory {
protected:
    void SetUp() override {
        Inventory::SetUp();
        // The shipped bindings are loaded so that the pad's buttons and stick mean here what they
        // mean in the game.
        ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
        InputFeed::PadConnect(1, "Xbox Wireless Controller");
        gm->table()[88] = 1;
        gm->table()[44] = 1;  // pipe, money, core1: three items
        // The new icons must be out before the chooser opens; the tests count on the list being
        // pipe, money, core1.
        Seconds(0.25f);
        gm->_ControlType = 1;
        Chooser()->SetActive(true);
        Seconds(0.3f);
    }
    static GameObject* Chooser() { return GameObject::Find("items")->FindChild("itemsChose"); }
    static itemsChose* Chose() { return Chooser()->GetComponent<itemsChose>(); }
    // One press and release, then 0.15 s of rest. The chooser ignores a step within 0.1 s of the
    // last, so without the rest a second call could be lost.
    void Down() {
        InputFeed::PadButtonEvent(1, eng::PadButton::DpadDown, true);
        Frames(1);
        InputFeed::PadButtonEvent(1, eng::PadButton::DpadDown, false);
        Seconds(0.15f);
    }
};

TEST_F(InventoryPad, DownFourTimesStopsAtTheThirdItemAndQuickPressesAreIgnored) {
    EXPECT_EQ(gm->_itemList[0], "021_pipe");
    EXPECT_EQ(gm->_itemList[2], "014_core1");
    EXPECT_TRUE(Chooser()->FindChild("chose")->activeSelf());
    // From 0 the four steps give 1, 2, 2, 2: the selection stops at the last of three items and
    // does not wrap to the first.
    for (int i = 0; i < 4; ++i) Down();
    EXPECT_EQ(Chose()->_count, 2);
    InputFeed::PadButtonEvent(1, eng::PadButton::DpadUp, true);
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::DpadUp, false);
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::DpadUp, true);  // within 0.1 s of the last step
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::DpadUp, false);
    Frames(1);
    // Two presses went up but one counted, so the selection moved from 2 to 1 and not to 0.
    EXPECT_EQ(Chose()->_count, 1);
}

// Closed on the second item and opened again, the chooser's selection and
// its frame both start on the first icon, so south takes the framed one.
TEST_F(InventoryPad, AReopenedChooserFramesTheIconItWouldTake) {
    // Finds the selected icon by its name in the working list and compares heights. Shown icons
    // share one x, so the height alone tells which one is framed.
    auto frameOnChosen = [&] {
        float frame = Chooser()->FindChild("chose")->transform().position().y;
        return frame == Icon(gm->_itemList[Chose()->_count].c_str())->transform().position().y;
    };
    EXPECT_TRUE(frameOnChosen());
    Down();
    Down();
    ASSERT_EQ(Chose()->_count, 2);
    EXPECT_TRUE(frameOnChosen());
    InputFeed::PadButtonEvent(1, eng::PadButton::East, true);  // put back: the chooser closes
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::East, false);
    Frames(1);
    ASSERT_FALSE(Chooser()->activeSelf());
    Chooser()->SetActive(true);
    Seconds(0.3f);
    EXPECT_EQ(Chose()->_count, 0);
    EXPECT_TRUE(frameOnChosen()) << "the frame went back to the first icon with the selection";
    InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
    Frames(1);
    // Taking the icon proves that the selection and the frame agree in effect, not just in
    // position.
    EXPECT_EQ(Chose()->_getItems.get(), Icon("021_pipe"));
}

TEST_F(InventoryPad, AHeldIconStopsAtItsClampsAndDisablingKeepsSlotsTenAndEleven) {
    InputFeed::PadButtonEvent(1, eng::PadButton::South, true);  // take the pipe
    Frames(1);
    InputFeed::PadButtonEvent(1, eng::PadButton::South, false);
    Frames(1);
    GameObject* pipe = Icon("021_pipe");
    ASSERT_EQ(Chose()->_getItems.get(), pipe);
    // Taking an icon also switches off the object that carries UI_itemsList, for as long as the
    // icon is held.
    EXPECT_FALSE(GameObject::Find("items")->FindChild("itemsListRefresh")->activeSelf());
    // Placed 0.1 short of both limits, so that a full stick to the left and up reaches -1786 and
    // 40 within the five frames and would overshoot without the clamps.
    pipe->transform().SetLocalPosition({-1785.9f, 39.9f, 0});
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, -1);
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, 1);
    Frames(5);
    EXPECT_FLOAT_EQ(pipe->transform().localPosition().x, -1786);
    EXPECT_FLOAT_EQ(pipe->transform().localPosition().y, 40);
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftY, 0);

    // Markers in the last two slots show that closing the chooser empties slots 0 to 9 and stops
    // there.
    gm->_itemList[10] = "kept10";
    gm->_itemList[11] = "kept11";
    Chooser()->SetActive(false);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(gm->_itemList[i], "") << i;
    EXPECT_EQ(gm->_itemList[10], "kept10");
    EXPECT_EQ(gm->_itemList[11], "kept11");
}

// The chosen item's big view closes with either face button, Enter or
// Escape and leaves the chooser open; B or Escape once more closes that,
// never the quit question behind it. The keyboard opens it with V.
TEST_F(InventoryPad, TheBigViewClosesByPadOrKeysAndTheChooserStays) {
    using eng::PadButton;
    // Builds an action to be run later. The button is captured by value because the parameter is
    // gone by the time the action runs.
    auto pad = [this](PadButton b) -> std::function<void()> {
        return [this, b] {
            InputFeed::PadButtonEvent(1, b, true);
            Frames(1);
            InputFeed::PadButtonEvent(1, b, false);
            Frames(1);
        };
    };
    auto key = [this](int k) -> std::function<void()> {
        return [this, k] {
            InputFeed::Key(k, true);
            Frames(1);
            InputFeed::Key(k, false);
            Frames(1);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> open, close, back;
    };
    // Each row opens the view, closes it and then leaves the chooser. The "pad A" and "Enter" rows
    // leave with another button, since south in the open chooser would take the icon.
    const Case cases[] = {
        {"pad B", pad(PadButton::LeftShoulder), pad(PadButton::East), pad(PadButton::East)},
        {"pad A", pad(PadButton::LeftShoulder), pad(PadButton::South), pad(PadButton::East)},
        {"Escape", key('v'), key(27), key(27)},
        {"Enter", key('v'), key(13), key(27)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row closed the chooser, so it is opened afresh; that puts the selection
        // back on the pipe, one of the two items with a big view.
        Chooser()->SetActive(true);
        Seconds(0.3f);
        c.open();
        ASSERT_TRUE(Big("021_pipe")->activeSelf()) << "the first item, big";
        c.close();
        EXPECT_FALSE(Big("021_pipe")->activeSelf());
        // One press may close one thing: the press that shut the view must not reach the chooser
        // as well.
        EXPECT_TRUE(Chooser()->activeSelf());
        c.back();
        EXPECT_FALSE(Chooser()->activeSelf());
        EXPECT_FALSE(gm->quitWindowShow);
    }
}

TEST_F(Inventory, APickUpStraightBelowTheBarFliesUpAndWritesItsEntryOnlyPastTheBarsHeight) {
    GameObject* apple = GameObject::Find("apple");
    apple->FindChild("fly")->SetActive(true);  // the bar's corner is at (7, 4): straight up
    Frames(1);
    float x = apple->transform().position().x;
    int frames = 0;
    // The count of 100 ends the loop if the icon never arrives, and the check on the frames then
    // fails instead of the test hanging.
    while (apple->activeSelf() && frames < 100) {
        // The bar's corner is at 4 and a step is 0.3, so the flight may pass it by one step at
        // most: 33 steps from -6 reach 3.9, the 34th reaches 4.2.
        EXPECT_LE(apple->transform().position().y, 4.3f);
        Frames(1);
        ++frames;
    }
    EXPECT_EQ(frames, 34);  // 10 units at 0.3 a frame, then the arrival frame
    EXPECT_FLOAT_EQ(x, 7);
    // Entry and value come from the scene's _i1 and _i1Num.
    EXPECT_EQ(gm->table()[187], 1);
    EXPECT_FLOAT_EQ(apple->transform().position().y, -6);  // put back where it was, hidden
}

}  // namespace

namespace {

// The vending machine's tin of ear plugs and the coat hook's ear muffs are
// different things: their icons differ in drawing, not just in colour.
TEST(ItemIcons, TheEarPlugsAndTheEarMuffsLookDifferent) {
    // Reduces every six-digit colour to a bare "#", so "#FF8800" and "#112233" become equal and
    // two drawings that differ in such colours alone compare as the same.
    auto drawing = [](const std::string& id) {
        std::ifstream in(std::string(PAWPRINTS_ASSETS) + "/art/items/icons/" + id + ".svg");
        std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return std::regex_replace(svg, std::regex("#[0-9A-Fa-f]{6}"), "#");
    };
    // A file that cannot be opened reads as an empty string, which would differ from the other
    // drawing and let the next check pass for nothing.
    ASSERT_FALSE(drawing("009_earPlug").empty());
    EXPECT_NE(drawing("009_earPlug"), drawing("008_earplugBig"));
}

}  // namespace
