// The pause menu and the save-data question, with the game manager
// running: where the pause is offered, game time behind it, the pages that
// keep Escape to themselves, and the pop-up's texts, choices and freeze.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/platform/files.h"
#include "engine/platform/paths.h"
#include "engine/routines/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/navigation.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/input/menu_navigator.h"
#include "game/ui/pop_up_window.h"
#include "support/game_fixture.h"

namespace {

using eng::InputFeed;
using eng::PadButton;

// Reads a shipped asset by its path below the assets folder. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadAsset(const std::string& path) {
    std::ifstream in(std::string(PAWPRINTS_ASSETS) + "/" + path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the game manager with the shipped menus in place of the fixture's plain ones, so paths,
// texts and button order in these tests are those of the real scene files.
class Menus : public game_test::GameTest {
protected:
    void WriteScenes() override {
        GameTest::WriteScenes();
        // The shipped manager scene and pop-up, which hold the menus.
        AddScene("gameManager", ReadAsset("scenes/gameManager/gameManager.yaml"));
        // The pop-up is a prefab of its own and its texts are looked up in Property.txt, so both
        // have to be in the test's assets before a question is shown.
        assets.Write("Prefabs/Canvas_popup.yaml", ReadAsset("Prefabs/Canvas_popup.yaml"));
        assets.Write("Property.txt", ReadAsset("Property.txt"));
    }
    void SetUp() override {
        // The menus' pictures and sounds come from the shipped assets.
        eng::Paths::SetBuiltAssetsPath(PAWPRINTS_ASSETS);
        GameTest::SetUp();
        // The selection and the menu navigator are static and outlive a test; a selection left by
        // the last one would change where the first arrow key lands.
        eng::UiNavigation::Reset();
        MenuNavigator::Reset();
    }
    // Undoes SetUp in reverse: the navigation lets go of its selection before the fixture takes
    // the scenes down, and the assets path is put back last.
    void TearDown() override {
        eng::UiNavigation::Reset();
        MenuNavigator::Reset();
        GameTest::TearDown();
        eng::Paths::SetBuiltAssetsPath("");
    }
    // One frame down and one frame up, so that two taps of the same key in a row count as two
    // presses.
    void Tap(int key) {
        InputFeed::Key(key, true);
        Frames(1);
        InputFeed::Key(key, false);
        Frames(1);
    }
    // Asked of the manager on each call instead of being kept, so it can be used after scene
    // changes.
    static eng::GameObject* Pause() { return gameManager::Ins()->_gamePauseWindow.get(); }
    static eng::GameObject* Page(const char* name) { return Pause()->FindChild(name); }
    static eng::GameObject* HudButton() { return gameManager::Ins()->gameUI.get(); }
};

// Key numbers as InputFeed::Key takes them. The first three are the ASCII codes; the arrows use
// the engine's own numbers above that range.
constexpr int kTab = 9, kEscape = 27, kEnter = 13, kDown = 274, kRight = 275;

TEST_F(Menus, ThePauseIsOfferedOnlyInRoomsAndNearlyStopsGameTimeWhileOpen) {
    Boot("Logo");
    for (const char* scene : {"Logo", "0", "load", "68"}) {  // 68: the full game's ending
        SCOPED_TRACE(scene);
        // Boot has already opened the logos. The name is turned into a std::string because
        // comparing two char pointers would compare addresses, not text.
        if (scene != std::string("Logo")) LoadScene(scene);
        Frames(1);
        EXPECT_FALSE(HudButton()->activeSelf());
        // A hidden button is not enough: the key must be refused in these scenes too.
        Tap(kTab);
        EXPECT_FALSE(Pause()->activeSelf());
    }
    LoadScene("1");
    Frames(1);
    EXPECT_TRUE(HudButton()->activeSelf());
    gameManager::Ins()->OpenPauseMenu();  // the round button
    Frames(1);
    EXPECT_TRUE(gameManager::Ins()->_pauseOn);
    // Almost stopped but not zero, unlike behind the pop-up, which sets the scale to exactly 0.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 0.001f);
    EXPECT_FALSE(HudButton()->activeSelf());
    // The key that opens the menu also closes it, and the time scale comes back to 1 with it.
    Tap(kTab);
    EXPECT_FALSE(Pause()->activeSelf());
    EXPECT_FALSE(gameManager::Ins()->_pauseOn);
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
}

TEST_F(Menus, TheAchievementsPageOpensByKeysAndEscapeClosesOnlyIt) {
    Boot("1");
    Tap(kTab);
    ASSERT_TRUE(Pause()->activeSelf());
    Tap(kDown);  // shows the frame on "Resume"
    Tap(kDown);
    // The first press only brings up the frame, so three presses move two places: Resume, Save /
    // Load, Achievements.
    Tap(kDown);
    Tap(kEnter);
    ASSERT_TRUE(Page("achievements")->activeSelf());
    EXPECT_EQ(eng::UiNavigation::Selected()->gameObject()->name, "0") << "the frame starts on the first trophy";
    Tap(kRight);
    EXPECT_EQ(eng::UiNavigation::Selected()->gameObject()->name, "1");
    // Escape goes to the innermost page. If the pause menu took the same press, both would close
    // and the last check would fail.
    Tap(kEscape);
    EXPECT_FALSE(Page("achievements")->activeSelf());
    EXPECT_TRUE(Pause()->activeSelf());
}

// Back to the title by "Yes", or away by a slot's load: the pause menu
// closes with its page open. Opened again it shows its first page, not the
// old question, whose panel took the next tap meant for the menu.
TEST_F(Menus, ThePauseMenuOpensAgainOnItsFirstPage) {
    Boot("1");
    // Three pages and two ways out: "quitGame" leaves through its own "Yes" button, the other two
    // have the menu switched off around them.
    for (const char* page : {"quitGame", "saveLoad", "languages"}) {
        SCOPED_TRACE(page);
        Tap(kTab);
        ASSERT_TRUE(Pause()->activeSelf());
        Page(page)->SetActive(true);
        Frames(1);
        if (page == std::string("quitGame")) {
            Page("quitGame")->FindChild("panel/yes")->GetComponent<eng::Button>()->Press();
            // Time for the change to the title to finish before the scene's name is read.
            Seconds(1.5f);
            ASSERT_EQ(eng::Scenes::ActiveScene()->name(), "0");
            LoadScene("1");  // "New Game"
            Frames(1);
        } else {
            // Only the menu is switched off; the page inside keeps its own active state, and that
            // is what the reopening has to clear.
            Pause()->SetActive(false);
            Frames(1);
        }
        Tap(kTab);
        ASSERT_TRUE(Pause()->activeSelf());
        EXPECT_FALSE(Page(page)->activeSelf());
        // The question's flag has to fall together with its panel, or the manager would still
        // believe the question is open.
        EXPECT_FALSE(gameManager::Ins()->_quiteGameOn);
        // Closes the menu again, since the next round's Tab must open it and not shut it.
        Tap(kTab);
    }
}

// Each language button of the pickers (the title's and the pause menu's)
// lies on the panel's cream, clear of its pink heading and of its border.
TEST_F(Menus, TheLanguagePickersButtonsStayInsideTheirPanel) {
    // Takes the place of the fixture's plain title scene, so it has to be added before Boot opens
    // "0".
    AddScene("0", ReadAsset("scenes/0.yaml"));
    Boot("0");
    // One picker belongs to the title scene, the other to the manager's canvas, where it is found
    // although the pause menu around it is closed.
    eng::GameObject* pickers[] = {eng::GameObject::Find("Canvas_Start")->FindChild("languages"),
                                  gameManager::Ins()->gameObject()->FindChild("Canvas_UI/pauseWindow/languages")};
    for (eng::GameObject* picker : pickers) {
        SCOPED_TRACE(picker->Path());
        picker->SetActive(true);
        Frames(1);
        eng::Rect panel = eng::ui::ScreenRectOf(picker->FindChild("panel"));
        // The measures are shares of a panel 560 high, scaled to its size on screen: at a height
        // of 280 the border is 7 and the heading 52.
        const float border = panel.height * 14 / 560;    // the stroke and the rounding's reach
        const float heading = panel.height * 104 / 560;  // the pink band at the top
        int buttons = 0;
        for (auto& child : picker->children()) {
            // The panel is a sibling of the buttons, not their parent, and must not be measured
            // against itself.
            if (child->name == "panel") continue;
            ++buttons;
            eng::Rect b = eng::ui::ScreenRectOf(child.get());
            EXPECT_GE(b.x, panel.x + border) << child->name;
            EXPECT_LE(b.x + b.width, panel.x + panel.width - border) << child->name;
            EXPECT_GE(b.y, panel.y + border) << child->name;  // y up from the bottom
            // With y running upward the heading lies at the high end, so its height is taken off
            // the panel's top edge; the border is the limit on the other three sides.
            EXPECT_LE(b.y + b.height, panel.y + panel.height - heading) << child->name;
        }
        // Without the count, a picker that had lost its buttons would pass, because the loop would
        // have nothing to check.
        EXPECT_EQ(buttons, 7);
        picker->SetActive(false);
    }
}

TEST_F(Menus, EscapeClosesAPageFirstThenThePauseAndNeverAsksToQuit) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    Tap(kTab);
    ASSERT_TRUE(Pause()->activeSelf());
    // Resume, Save / Load, Achievements, Options, Language, Title screen: the sixth opens the question.
    Tap(kDown);  // shows the frame on "Resume"
    // Five steps from "Resume" reach the sixth entry.
    for (int i = 0; i < 5; ++i) Tap(kDown);
    Tap(kEnter);
    ASSERT_TRUE(Page("quitGame")->activeSelf());
    EXPECT_TRUE(gm->_quiteGameOn);
    // The frame starts on the harmless answer, so an Enter pressed once too often does not leave
    // the game.
    EXPECT_EQ(eng::UiNavigation::Selected()->gameObject()->name, "no");

    // The first Escape closes the question and lowers its flag, the second closes the menu. The
    // last check makes sure that neither press also opened the manager's own quit window.
    Tap(kEscape);
    EXPECT_FALSE(Page("quitGame")->activeSelf());
    EXPECT_FALSE(gm->_quiteGameOn);
    EXPECT_TRUE(Pause()->activeSelf());
    Tap(kEscape);
    EXPECT_FALSE(Pause()->activeSelf());
    EXPECT_FALSE(gm->quiteWindow->activeSelf());
}

TEST_F(Menus, YesInThePauseQuestionReturnsToTheTitleWithTimeRunning) {
    Boot("1");
    Tap(kTab);
    Page("quitGame")->SetActive(true);
    Frames(1);
    eng::Selectable* yes = Page("quitGame")->FindChild("panel/yes")->GetComponent<eng::Selectable>();
    // The question starts on "no", so "yes" is selected by hand; Enter then answers through the
    // keyboard like a player's press.
    eng::UiNavigation::Select(yes);
    Tap(kEnter);
    EXPECT_FALSE(Pause()->activeSelf());
    // Checked before the wait: the scale must be back to 1 at once, or the change to the title
    // would crawl at a thousandth of its speed.
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);
    Seconds(1.5f);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "0");
}

TEST_F(Menus, PopUpInEnglishForAFailedSaveFreezesTimeAndConfirmRunsAfterClosing) {
    Boot("1");
    std::vector<std::string> calls;
    // A scale of -1 cannot come from the game, so a callback that never ran is told apart from one
    // that ran with time frozen.
    float scaleInCallback = -1;
    popUpWindow::Show(
        1, PopType::NoFreedomSpace,
        [&] {
            calls.push_back("confirm");
            // Noted inside the callback to pin the order: the window closes and time runs again
            // first, and the answer's action comes after. An action that opens a new question
            // would otherwise have its freeze undone.
            scaleInCallback = eng::Time::timeScale;
        },
        [&] { calls.push_back("cancel"); });
    Frames(1);
    popUpWindow* w = popUpWindow::ins.get();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->textConfirm->text, "Confirm");
    EXPECT_EQ(w->textCancel->text, "Cancel");
    EXPECT_EQ(w->textShow->text, "Failed to save. \nTry to save again?");
    EXPECT_EQ(eng::Time::timeScale, 0);
    // Confirm is marked from the start, which is why the Enter below answers with it without any
    // move.
    EXPECT_TRUE(w->confirmImg->activeSelf());
    EXPECT_FALSE(w->cancelImg->activeSelf());

    Tap(kEscape);  // a question: Escape neither answers it nor opens the quit window
    EXPECT_TRUE(popUpWindow::IsShown());
    EXPECT_FALSE(gameManager::Ins()->quiteWindow->activeSelf());

    Tap(kEnter);
    // One entry proves two things: confirm ran once, and cancel did not run as part of the
    // closing.
    EXPECT_EQ(calls, std::vector<std::string>{"confirm"});
    EXPECT_FLOAT_EQ(scaleInCallback, 1);
    EXPECT_FALSE(popUpWindow::IsShown());
}

TEST_F(Menus, PopUpStickRightChoosesCancelAndWithoutACancelAnswerNothingHappens) {
    Boot("1");
    ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
    InputFeed::PadConnect(1, "Xbox Wireless Controller");
    int cancels = 0;
    // The first argument picks the language: 0 gives the Chinese text checked below, 1 the English
    // used in the other tests.
    popUpWindow::Show(
        0, PopType::SaveDataBroken, [] {}, [&] { ++cancels; });
    Frames(1);
    EXPECT_EQ(popUpWindow::ins->textShow->text, "存档已损坏，\n是否删除该存档？");
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0.9f);
    Frames(2);
    // The stick is centred before south is pressed, so that the choice cannot move again in the
    // same frames.
    InputFeed::PadAxisEvent(1, eng::PadAxis::LeftX, 0);
    EXPECT_TRUE(popUpWindow::ins->cancelImg->activeSelf());
    InputFeed::PadButtonEvent(1, PadButton::South, true);
    Frames(1);
    InputFeed::PadButtonEvent(1, PadButton::South, false);
    Frames(1);
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(eng::Time::timeScale, 1);

    popUpWindow::Show(
        1, PopType::SaveDataBroken, [] {}, nullptr);
    Frames(1);
    // Cancel can still be selected without an action behind it, but clicking it leaves the window
    // open and time frozen: the question has to be confirmed.
    popUpWindow::ins->Select(popUpWindow::ins->cancel.get());
    popUpWindow::ins->PointClick();
    EXPECT_TRUE(popUpWindow::IsShown());  // cannot be cancelled
    EXPECT_EQ(eng::Time::timeScale, 0);
}

}  // namespace

namespace {

std::string MainSave(const std::string& data) { return data + "/savedatas/savedata.sav"; }

// Over the logos, each arrow key or WASD tapped once moves the choice:
// right and down to the second answer, left and up back to the first.
TEST_F(Menus, PopUpAnswersEveryArrowKeyAndWasdTappedOnce) {
    // The logos come before any room, so the window must work there without the pause menu or a
    // player.
    Boot("Logo");
    ASSERT_TRUE(eng::Input::LoadSettings(std::string(PAWPRINTS_ASSETS) + "/settings/input.yaml"));
    popUpWindow::Show(
        1, PopType::SaveDataBroken, [] {}, [] {});
    Frames(1);
    popUpWindow* w = popUpWindow::ins.get();
    ASSERT_NE(w, nullptr);
    // The order matters, as each key starts from the choice the last one left. Moves to cancel and
    // back alternate, so a key that does nothing leaves the wrong button chosen and is noticed.
    const std::pair<eng::KeyCode, bool> cases[] = {
        // key, cancel chosen afterwards
        {eng::KeyCode::RightArrow, true}, {eng::KeyCode::LeftArrow, false}, {eng::KeyCode::DownArrow, true},
        {eng::KeyCode::UpArrow, false},   {eng::KeyCode::D, true},          {eng::KeyCode::A, false},
        {eng::KeyCode::S, true},          {eng::KeyCode::W, false},
    };
    for (auto [key, cancel] : cases) {
        SCOPED_TRACE(eng::KeyCodeName(static_cast<int>(key)));
        Tap(static_cast<int>(key));
        EXPECT_EQ(w->CrrButton(), cancel ? w->cancel.get() : w->confirm.get());
    }
}

TEST_F(Menus, AFailedSaveAsksToSaveAgainAndConfirmWritesItOnceTheWayIsClear) {
    Boot("1");
    std::filesystem::remove(MainSave(data.path()));
    // A folder with something in it stands where the save file belongs, so writing the file has to
    // fail whatever rights the test runs with.
    std::filesystem::create_directories(MainSave(data.path()) + "/blocker");  // even root cannot replace a folder
    SaveDataManager::SetData("k", 7);
    SaveDataManager::SaveNow();
    Frames(1);
    ASSERT_TRUE(popUpWindow::IsShown());
    EXPECT_EQ(popUpWindow::popType, PopType::NoFreedomSpace);
    EXPECT_EQ(eng::Time::timeScale, 0);

    // The way is cleared while the question is still open, so the retry behind confirm is the
    // first save that can succeed.
    std::filesystem::remove_all(MainSave(data.path()));
    Tap(kEnter);  // confirm: try again
    EXPECT_FALSE(popUpWindow::IsShown());
    auto text = eng::Files::ReadAll(MainSave(data.path()));
    ASSERT_TRUE(text);
    // Numbers are stored as text, so 7 is looked for in quotes.
    EXPECT_NE(text->find("\"k\":\"7\""), std::string::npos);
}

// A disk that refuses every save asks once a run; later failures say so in
// one log line and leave the player alone.
TEST_F(Menus, ASaveThatKeepsFailingIsAskedAboutOnceAndThenLoggedOnce) {
    Boot("1");
    std::filesystem::remove(MainSave(data.path()));
    std::filesystem::create_directories(MainSave(data.path()) + "/blocker");
    // Starts after Boot, so messages from the start-up are not counted.
    testing_support::LogCapture log;
    // Changes a value, saves and gives the window one frame to appear; the folder in the way makes
    // each of these saves fail.
    auto failOnce = [&](int k) {
        SaveDataManager::SetData("k", k);
        SaveDataManager::SaveNow();
        Frames(1);
    };
    auto notAskedAgain = [&] {
        int n = 0;
        for (auto& e : log.entries) n += e.message.find("not asked again") != std::string::npos;
        return n;
    };
    failOnce(1);
    ASSERT_TRUE(popUpWindow::IsShown());
    // The retry runs inside the answer to the first question. It must not open a second one, or a
    // full disk would trap the player in an endless row of them.
    Tap(kEnter);  // try again: it fails again, and is not asked about
    EXPECT_FALSE(popUpWindow::IsShown());
    EXPECT_EQ(notAskedAgain(), 1);
    for (int k = 2; k < 5; ++k) {
        failOnce(k);
        EXPECT_FALSE(popUpWindow::IsShown()) << k;
    }
    // After five failures by failOnce and the retry there is still one line: the three rounds
    // above added neither a window nor a message.
    EXPECT_EQ(notAskedAgain(), 1);
}

// A room whose file does not load (here: nested past the reader's limit),
// entered by a door or straight from the title, is reported: the player
// is told, confirms, and is where the change began.
TEST_F(Menus, ARoomThatCannotBeOpenedIsReportedInThePopUp) {
    // Replaces room "3" with 300 opened brackets. The scene exists by name, so the failure comes
    // while reading it, not while looking it up.
    AddScene("3", "objects: " + std::string(300, '[') + "\n");
    Boot("1");
    gameManager* gm = gameManager::Ins();
    const std::string kSaid = "This room could not be opened.";
    // The way through a door: the target's name is left with the manager, and the "load" scene
    // goes on to it.
    gm->_nexteName = "3";
    eng::Scenes::Load("load");
    Seconds(1);
    ASSERT_TRUE(popUpWindow::IsShown());
    EXPECT_EQ(popUpWindow::ins->textShow->text, kSaid);
    EXPECT_FALSE(popUpWindow::ins->cancel->activeSelf()) << "a notice: nothing to cancel";
    Tap(kEnter);
    EXPECT_FALSE(popUpWindow::IsShown());
    Frames(2);
    // The failed door ends in the room it was taken from, not in the "load" scene in between.
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "1");

    eng::Scenes::Load("0");
    Frames(2);
    eng::Scenes::Load("3");  // as "New Game" does
    Frames(2);
    ASSERT_TRUE(popUpWindow::IsShown());
    EXPECT_EQ(popUpWindow::ins->textShow->text, kSaid);
    Tap(kEnter);
    // Entered straight from the title, the same failure leaves the title open. The place returned
    // to depends on where the change began.
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "0");
    EXPECT_EQ(eng::Time::timeScale, 1);

    // The next question offers cancel again.
    popUpWindow::Show(
        1, PopType::NoFreedomSpace, [] {}, [] {});
    Frames(1);
    // The notice had hidden the cancel button. The window must bring it back for a real question,
    // or a failed save could only be confirmed.
    EXPECT_TRUE(popUpWindow::ins->cancel->activeSelf());
    Tap(kEnter);
}

TEST_F(Menus, ABrokenMainSaveReplacedByABackupIsReportedAndConfirmDeletesTheBrokenCopy) {
    // The damaged file has to be in place before Boot, since the save is read during start-up.
    std::filesystem::create_directories(data.path() + "/savedatas");
    ASSERT_TRUE(eng::Files::WriteAllAtomic(MainSave(data.path()), "{not json"));
    Boot("Logo");
    ASSERT_TRUE(popUpWindow::IsShown());
    EXPECT_EQ(popUpWindow::popType, PopType::SaveDataBroken);
    EXPECT_EQ(popUpWindow::ins->textShow->text, "Save data corrupted. \nDo you want to Delete the save data?");
    // Counts the copies set aside under a name with ".broken-" in it: one after the start, none
    // once confirm has deleted it.
    auto broken = [&] {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(data.path() + "/savedatas"))
            n += e.path().filename().string().find(".broken-") != std::string::npos;
        return n;
    };
    EXPECT_EQ(broken(), 1);
    Tap(kEnter);
    EXPECT_FALSE(popUpWindow::IsShown());
    EXPECT_EQ(broken(), 0);
    EXPECT_EQ(eng::Time::timeScale, 1);
}

}  // namespace

#include "game/input/handle_button_show_object.h"
#include "game/core/config.h"
#include "game/ui/save_load_menu.h"

namespace {

// Finds a slot's button below the manager's object, which works while the pause menu is closed. It
// gives null if the path does not exist; the tests use the result directly, so a renamed node
// stops them there.
template <class T> T* SlotButtonOf(int slot, const char* button) {
    std::string path = "Canvas_UI/pauseWindow/saveLoad/slots/" + std::to_string(slot) + "/buttons/" + button;
    eng::GameObject* go = gameManager::Ins()->gameObject()->FindChild(path);
    return go ? go->GetComponent<T>() : nullptr;
}

TEST_F(Menus, SlotThreeSavesLoadsAndDeletesItsOwnKeys) {
    Boot("1");
    gameManager* gm = gameManager::Ins();
    Tap(kTab);
    Pause()->FindChild("saveLoad")->SetActive(true);
    Frames(1);
    EXPECT_TRUE(gm->_SaveLoadOn);
    // Values that a new game would not have, so finding them again after the load shows that they
    // came from the slot.
    gm->table()[5] = 42;
    gm->_doorNum = 3;
    SlotButtonOf<menu_save>(3, "save")->_save();
    BaseSaveData& g = SaveDataManager::Global();
    EXPECT_EQ(g.GetString("sceneNum3", ""), "1");
    EXPECT_EQ(g.GetInt("doorNum3", 0), 3);
    // The default of -1 makes a missing key fail; with 0 it would pass for the many entries that
    // are 0.
    for (int i = 0; i < gameManager::kTableSize; ++i)
        ASSERT_EQ(SaveDataManager::GetData("_save3[0][" + std::to_string(i) + "]", -1), gm->table()[i]) << i;
    auto file = eng::Files::ReadAll(MainSave(data.path()));  // written at once
    ASSERT_TRUE(file);
    // An entry that is 0 is written as well, and it is in the file already, without a frame or a
    // scene change in between.
    EXPECT_NE(file->find("\"_save3[0][250]\":\"0\""), std::string::npos);
    EXPECT_EQ(g.GetString("sceneNum2", ""), "");  // the other slots are untouched

    Pause()->SetActive(false);
    LoadScene("2");
    // Room and entry are both changed first, otherwise the load could do nothing and still pass.
    gm->table()[5] = 7;
    SlotButtonOf<menu_load>(3, "load")->_load();
    Seconds(1.5f);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "1");
    EXPECT_EQ(gm->table()[5], 42);
    EXPECT_EQ(gm->_doorNum, 3);
    EXPECT_FALSE(Pause()->activeSelf());
    EXPECT_FLOAT_EQ(eng::Time::timeScale, 1);

    SlotButtonOf<menu_delete>(3, "delete")->_delete();
    ASSERT_TRUE(popUpWindow::IsShown()) << "a delete asks first";
    EXPECT_EQ(popUpWindow::ins->textShow->text, "Delete this save?");
    Tap(kEnter);
    // The default "x" would come back if the key were gone. A deleted slot keeps its keys and
    // holds an empty scene name, door 1 and zeros in the table.
    EXPECT_EQ(g.GetString("sceneNum3", "x"), "");
    EXPECT_EQ(g.GetInt("doorNum3", 0), 1);
    for (int i = 0; i < gameManager::kTableSize; ++i)
        ASSERT_EQ(SaveDataManager::GetData("_save3[0][" + std::to_string(i) + "]", -1), 0) << i;
    // Moves away from room "1", the one the slot had held, so that a load that still worked would
    // show in the scene's name.
    LoadScene("2");
    SlotButtonOf<menu_load>(3, "load")->_load();  // an empty slot: nothing happens
    Seconds(1.5f);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "2");
}

// An empty slot offers only Save; a saved one Load and Delete too, and
// its Delete asks first: cancel keeps the save.
TEST_F(Menus, LoadAndDeleteAreOfferedOnFilledSlotsAndDeleteAsksFirst) {
    Boot("1");
    Tap(kTab);
    Pause()->FindChild("saveLoad")->SetActive(true);
    Frames(1);
    // Reads the button's own switch, so the answer does not depend on whether the page around it
    // is open.
    auto offered = [](int slot, const char* button) {
        return gameManager::Ins()
            ->gameObject()
            ->FindChild("Canvas_UI/pauseWindow/saveLoad/slots/" + std::to_string(slot) + "/buttons/" + button)
            ->activeSelf();
    };
    for (int slot = 1; slot <= 8; ++slot) {
        EXPECT_TRUE(offered(slot, "save")) << slot;
        EXPECT_FALSE(offered(slot, "load")) << slot;
        EXPECT_FALSE(offered(slot, "delete")) << slot;
    }
    SlotButtonOf<menu_save>(5, "save")->_save();
    // The buttons follow the slot's content on the next frame, not within the save itself.
    Frames(1);
    EXPECT_TRUE(offered(5, "load"));
    EXPECT_TRUE(offered(5, "delete"));
    // A neighbour stays as it was: saving to slot 5 must not fill the others.
    EXPECT_FALSE(offered(4, "load"));

    SlotButtonOf<menu_delete>(5, "delete")->_delete();
    ASSERT_TRUE(popUpWindow::IsShown());
    popUpWindow::ins->Select(popUpWindow::ins->cancel.get());
    popUpWindow::ins->PointClick();
    // Cancel has to close the question without touching the keys; the second round then deletes
    // the same save through confirm.
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum5", ""), "1") << "cancel keeps the save";
    SlotButtonOf<menu_delete>(5, "delete")->_delete();
    Tap(kEnter);
    Frames(1);
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum5", "x"), "");
    EXPECT_FALSE(offered(5, "load"));
    EXPECT_FALSE(offered(5, "delete"));
}

TEST_F(Menus, ASlotOfARoomThisGameLacksSaysSoAndTheGameStaysWhereItWas) {
    Boot("2");
    // Written straight into the save data, as no room of that name can be entered here to save
    // from.
    SaveDataManager::Global().SetString("sceneNum4", "17");
    gameManager::Ins()->table()[9] = 5;
    SlotButtonOf<menu_load>(4, "load")->_load();
    Frames(2);
    ASSERT_TRUE(popUpWindow::IsShown());
    EXPECT_EQ(popUpWindow::popType, PopType::SaveDataBroken);
    // The refusal must come before anything is restored: had the slot's table been loaded first,
    // this 5 would be lost although the player stays.
    EXPECT_EQ(gameManager::Ins()->table()[9], 5);
    Tap(kEnter);  // confirm: delete that slot
    EXPECT_EQ(SaveDataManager::Global().GetString("sceneNum4", "x"), "");
    // A load takes a moment to show, so the room is checked after a second and not right after the
    // answer.
    Seconds(1);
    EXPECT_EQ(eng::Scenes::ActiveScene()->name(), "2");
}

// Variants such as "35_2" share the picture of their room, but the ending is not simply cut off:
// "35_3" has no picture. An empty name gives the picture numbered 0, "-1" the failed one, and
// unknown rooms an empty string.
TEST(SlotPictures, ChosenBySavedSceneName) {
    const std::pair<const char*, const char*> cases[] = {
        {"35_2", "UI/saveBG/saveBG_35"},
        {"32_2", "UI/saveBG/saveBG_32"},
        {"30_broken", "UI/saveBG/saveBG_30"},
        {"", "UI/saveBG/saveBG_0"},
        {"-1", "UI/saveBG/saveBG_failed"},
        {"5", "UI/saveBG/saveBG_5"},
        {"67", "UI/saveBG/saveBG_67"},
        {"1", "UI/saveBG/saveBG_1"},
        {"17", ""},
        {"49", ""},
        {"66", ""},
        {"35_3", ""},
    };
    for (auto [scene, picture] : cases) EXPECT_EQ(save_slot_keys::PictureFor(scene), picture) << scene;
}

// A slot saved in any room of the demo shows a picture that is really there.
TEST(SlotPictures, EveryDemoRoomsPictureIsShipped) {
    for (const std::string& scene : Config::DemoVersionSceneExtend()) {
        std::string picture = save_slot_keys::PictureFor(scene);
        // No picture is an allowed answer; what must not happen is a name without a file behind
        // it.
        if (picture.empty()) continue;
        // PictureFor gives a name without folder root or ending, so both are added here.
        EXPECT_TRUE(eng::Files::Exists(std::string(PAWPRINTS_ASSETS) + "/" + picture + ".svg"))
            << scene << ": " << picture;
    }
    // The loop passes over rooms without a picture, so one room is pinned by name in case the
    // lookup returned nothing for all of them.
    EXPECT_EQ(save_slot_keys::PictureFor("3"), "UI/saveBG/saveBG_3");
}

}  // namespace

namespace {

TEST_F(Menus, APagedSlotListShowsEntry106sPageAndEachSlotsFilledPartsAndPrompt) {
    Boot("1");
    AddScene("pages", R"(
objects:
  - name: list
    components: [ menu_upGMshowObject: {} ]
    children:
      - name: "1"
        children:
          - name: parts
            children:
              - { name: prompt, components: [ HandleButtonShowObject: { _button: a } ] }
              - { name: picture }
              - { name: label }
      - name: "2"
        children:
          - name: parts
            children:
              - { name: prompt, components: [ HandleButtonShowObject: { _button: a } ] }
              - { name: picture }
              - { name: label }
)");
    // Loaded beside room "1", which stays open along with the manager that the list reads its
    // entry from.
    ASSERT_TRUE(eng::Scenes::LoadNow("pages", eng::LoadMode::Additive));
    // Pages count from 1 and children from 0, so entry 106 at 2 shows child 1 and hides child 0.
    gameManager::Ins()->table()[106] = 2;
    SaveDataManager::Global().SetString("sceneNum2", "1");
    Frames(2);
    eng::GameObject* list = eng::GameObject::Find("list");
    EXPECT_FALSE(list->GetChild(0)->activeSelf());
    EXPECT_TRUE(list->GetChild(1)->activeSelf());
    // Below each page comes "parts", whose children are the prompt, the picture and the label, at
    // 0, 1 and 2. The first page is hidden, yet its parts are set all the same.
    eng::GameObject* empty = list->GetChild(0)->GetChild(0);
    eng::GameObject* filled = list->GetChild(1)->GetChild(0);
    EXPECT_FALSE(empty->GetChild(1)->activeSelf());
    EXPECT_FALSE(empty->GetChild(2)->activeSelf());
    EXPECT_TRUE(filled->GetChild(1)->activeSelf());
    EXPECT_TRUE(filled->GetChild(2)->activeSelf());
    EXPECT_EQ(empty->GetChild(0)->GetComponent<HandleButtonShowObject>()->_button, "a");
    // Both prompts start as "a" in the scene. The filled slot's one is changed to "x", while the
    // empty slot keeps its own.
    EXPECT_EQ(filled->GetChild(0)->GetComponent<HandleButtonShowObject>()->_button, "x");
}

}  // namespace
