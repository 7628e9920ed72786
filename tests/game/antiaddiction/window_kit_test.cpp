// The window kit on the module's canvas: stacking, the backdrop beneath
// the topmost modal window, keyboard and pad use, and the consent window.
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "game/antiaddiction/anti_navigation.h"
#include "game/antiaddiction/anti_register.h"
#include "engine/render/texture.h"
#include "game/antiaddiction/anti_ui_kit.h"
#include "tests/game/antiaddiction/anti_fixture.h"

using anti_test::AntiTest;

namespace {

// Drives the module's windows through their static calls and through synthetic key, pad and mouse
// events, then reads back stacking, text and the quit request. SetUp initialises the module on top
// of the base fixture and runs one frame, so each AntiKit test starts with a live canvas. State
// changes made by a direct call are mostly checked at once, while input, fades and selection need
// frames to pass first. The last two tests need no fixture, as they call static geometry functions
// with plain numbers.
class AntiKit : public AntiTest {
protected:
    void SetUp() override {
        AntiTest::SetUp();
        Init();
        Frames(1);
    }
    // A higher sibling index means nearer the top. The window must already be open, because the
    // result of GetWindow is used without a null check.
    static int Index(const char* name) { return AntiGUIControl::GetWindow(name)->gameObject()->GetSiblingIndex(); }
    static int DarkIndex() { return AntiGUIControl::DarkModal()->gameObject()->GetSiblingIndex(); }
    // Press and release each get a frame of their own, so code that samples input once a frame
    // sees both edges and a repeated key counts as a new press.
    void Key(eng::KeyCode k) {
        eng::InputFeed::Key(static_cast<int>(k), true);
        Frames(1);
        eng::InputFeed::Key(static_cast<int>(k), false);
        Frames(1);
    }
};

TEST_F(AntiKit, BackdropFollowsTheTopmostModalWindow) {
    int changes = 0;
    AntiGUIControl::On_WindowChangeHandle.Add([&] { ++changes; });
    AgeTipWindow::Open();
    AddictionPrivacyWindow::Open();
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AntiAddictionPrivacyWindow");
    EXPECT_TRUE(AntiGUIControl::DarkModal()->gameObject()->activeSelf());
    // Exactly one below, not merely lower: the backdrop has to cover the age window while leaving
    // the consent window clear.
    EXPECT_EQ(DarkIndex(), Index("AntiAddictionPrivacyWindow") - 1);
    EXPECT_FLOAT_EQ(AntiGUIControl::DarkModal()->darkImage->color->a, 0.3f);
    EXPECT_TRUE(AntiAddictionSystem::IsBusy());

    AntiGUIControl::CloseCurrentWindow();
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AgeTipWindow");
    // The backdrop has to move down as well. With just these siblings, the order age, backdrop,
    // consent becomes backdrop, age.
    EXPECT_EQ(DarkIndex(), Index("AgeTipWindow") - 1);
    // Two openings and one close make three; moving the backdrop raises no change of its own.
    EXPECT_EQ(changes, 3);

    AntiGUIControl::CloseCurrentWindow();
    // With no modal window left the backdrop is switched off, the system stops being busy and the
    // current name is empty rather than stale.
    EXPECT_FALSE(AntiGUIControl::DarkModal()->gameObject()->activeSelf());
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
}

// Counts its showing hook.
TEST_F(AntiKit, OpeningAnOpenWindowOnlyBringsItToTheTop) {
    AgeTipWindow::Open();
    auto* age = dynamic_cast<AgeTipWindow*>(AntiGUIControl::GetWindow("AgeTipWindow"));
    age->descText->text = "marked";  // OnShowed would fill it again
    // Covers the age window, so that opening it again has something to rise above.
    PrivacyDetailWindow::Open();
    AgeTipWindow::Open();
    EXPECT_EQ(age->descText->text, "marked");
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AgeTipWindow");
    EXPECT_GT(Index("AgeTipWindow"), Index("AntiPrivacyDetailWindow"));
    EXPECT_EQ(DarkIndex(), Index("AgeTipWindow") - 1);
    // The list runs from bottom to top, and its size of two shows that the second opening moved
    // the existing entry instead of adding another.
    auto list = AntiGUIControl::CurrentWindowList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back(), "AgeTipWindow");
}

TEST_F(AntiKit, WarningWhileOneIsShownIsDropped) {
    EXPECT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayDay));
    // The refusal is reported by the return value, and the text on screen stays that of the first
    // warning.
    EXPECT_FALSE(AddictionWarningWindow::Open(WarningType::timeEnd));
    EXPECT_EQ(WarningText(), "未成年人充值受限。");
    // Dismissing a timeEnd warning does request a quit, so this also shows that the dropped
    // warning left no action behind.
    AntiGUIControl::CloseWindow("AntiAddictionWarningWindow");
    EXPECT_FALSE(eng::App::quitRequested());  // a payment warning closes nothing
}

TEST_F(AntiKit, ConsentWindowByKeyboardAlone) {
    AddictionPrivacyWindow::Open();
    // Gives the navigation a frame to notice the new window and choose its first control.
    Frames(1);
    auto* w = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->agreeBtn->interactable);  // not until ticked
    auto* nav = AntiGUIControl::WindowLayer()->GetComponent<AntiUINavigation>();
    ASSERT_NE(nav, nullptr);
    ASSERT_NE(nav->selected(), nullptr);
    EXPECT_TRUE(nav->frame()->activeInHierarchy());    // the selection is visible
    EXPECT_EQ(nav->selected(), w->agreeToggle.get());  // the first in the window
    // Space acts on the selected toggle, and ticking it is what unlocks the agree button and
    // brightens its label.
    Key(eng::KeyCode::Space);
    EXPECT_TRUE(w->agreeToggle->isOn);
    EXPECT_TRUE(w->agreeBtn->interactable);
    EXPECT_FLOAT_EQ(w->agreeLabel->text->color->r, 1);
    // Tab past the policy link and "disagree" to "agree".
    while (nav->selected() != w->agreeBtn.get()) Key(eng::KeyCode::Tab);
    // The loop above ends once Tab has brought the selection to agreeBtn, so Return presses that
    // button and not the link or the refusal.
    Key(eng::KeyCode::Return);
    // Agreeing has two results: the consent is stored, and the window closes itself without a
    // separate call.
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow("AntiAddictionPrivacyWindow"));
}

// The registration window's name and ID number are personal: input
// recordings keep them masked.
TEST_F(AntiKit, TheRegistrationFieldsArePrivate) {
    AddictionRegisterWindow::Open();
    Frames(1);
    auto* w = dynamic_cast<AddictionRegisterWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->nameInputField->privateText);
    EXPECT_TRUE(w->idInputField->privateText);
}

// The frame around a selected field leaves what the field shows in view,
// however wide the field.
TEST_F(AntiKit, TheSelectionFrameLeavesTheSelectedFieldInView) {
    AddictionRegisterWindow::Open();
    Frames(1);
    auto* w = dynamic_cast<AddictionRegisterWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    auto* nav = AntiGUIControl::WindowLayer()->GetComponent<AntiUINavigation>();
    ASSERT_NE(nav, nullptr);
    while (nav->selected() != w->nameInputField.get()) Key(eng::KeyCode::Tab);
    // Lets the frame settle around the newly selected field before positions are read.
    Frames(1);
    const eng::Rect field = w->nameInputField->gameObject()->GetComponent<eng::RectTransform>()->screenRect();
    // Guards the test itself: on a small field the eight-pixel margins below would cover much of
    // it and prove little.
    ASSERT_GT(field.width, 2 * field.height) << "a wide field";
    int drawn = 0;
    for (auto* img : nav->frame()->GetComponentsInChildren<eng::UiImage>()) {
        // Each picture must lie along one edge. For a field from x 100 to 400, a part passes if it
        // ends by 108 or starts at 392 or later, or likewise in y; one stretched across the middle
        // fails all four conditions.
        const eng::Rect r = img->gameObject()->GetComponent<eng::RectTransform>()->screenRect();
        ++drawn;
        // No part reaches more than a few pixels into the field.
        EXPECT_TRUE(r.xMax() <= field.x + 8 || r.x >= field.xMax() - 8 || r.yMax() <= field.y + 8 ||
                    r.y >= field.yMax() - 8)
            << img->gameObject()->name;
    }
    // Without this, a frame with no pictures would pass, since the loop would check nothing.
    EXPECT_GT(drawn, 0);
}

TEST_F(AntiKit, WarningDismissedWithThePadAlone) {
    AddictionWarningWindow::Open(WarningType::timeEnd);
    Frames(1);
    // The pad is connected after the window has opened, so the selection has to work for a device
    // that arrives late.
    eng::InputFeed::PadConnect(1, "Xbox Wireless Controller");
    Frames(1);
    // The press alone is enough to dismiss the warning; no release is sent before the quit request
    // is checked.
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Frames(1);
    EXPECT_TRUE(eng::App::quitRequested());
}

TEST_F(AntiKit, PolicyFallsBackToTheBuiltInText) {
    // Capturing starts before the window opens, because the failed read is logged while opening.
    testing_support::LogCapture log;
    PrivacyDetailWindow::Open();
    auto* w = dynamic_cast<PrivacyDetailWindow*>(AntiGUIControl::CurrentWindow());
    // rfind with position 0 can match at the very start and nowhere else, so this is a prefix
    // test.
    EXPECT_EQ(w->descText->text->rfind("《爪印》隐私政策", 0), 0u);
    EXPECT_TRUE(log.Contains("隐私协议读取失败:"));
}

TEST_F(AntiKit, RegistrationOfANameTwiceIsRefused) {
    testing_support::LogCapture log;
    // One name already taken is enough for the call to return false and to log that name.
    EXPECT_FALSE(AntiGUIControl::RegisterWindow({"AgeTipWindow", "Other"}));
    EXPECT_TRUE(log.Contains("重复注册ScreenName：AgeTipWindow"));
    // An unknown name is logged together with the prefab path built from it, and the test carries
    // on.
    AntiGUIControl::OpenWindow("NoSuchWindow");
    EXPECT_TRUE(log.Contains("未找到预制:Windows/NoSuchWindow"));
}

TEST_F(AntiKit, MessageBoardFadesInStaysAndGoes) {
    AntiMessageBoard::ShowMessage("实名认证成功", MessageBoardType::Error);
    Frames(1);
    auto* board = AntiAddictionSystem::Instance().AntiUILayer()->GetComponentInChildren<AntiMessageBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->contentText->text, "实名认证成功");
    EXPECT_FLOAT_EQ(board->bgImg->color->g, 0.75f);  // the error colour
    // At sixty frames a second this is about two thirds of a second, enough for the fade-in to
    // reach full alpha.
    Frames(40);
    EXPECT_FLOAT_EQ(board->GetComponent<eng::CanvasGroup>()->alpha, 1);
    // Two more seconds of display and then time to fade out, after which the layer holds no board.
    Frames(120 + 40);
    EXPECT_EQ(AntiAddictionSystem::Instance().AntiUILayer()->GetComponentInChildren<AntiMessageBoard>(), nullptr);
}

TEST_F(AntiKit, InitialisingTwiceMakesNoSecondCanvasButFetchesAgain) {
    int fetches = 0;
    // Replaced after SetUp has already initialised the module, so the counter sees just the fetch
    // made by the second InitSystem. It answers at once, inside the call.
    AntiServices::Current().post = [&](const std::string&, const std::string&, AntiServices::Done done,
                                       AntiServices::Fail) {
        ++fetches;
        done(anti_test::kSettings);
    };
    testing_support::LogCapture log;
    AntiAddictionSystem::Instance().InitSystem(nullptr, "", nullptr);
    EXPECT_TRUE(log.Contains("已经初始化过了"));
    EXPECT_EQ(fetches, 1);
    int canvases = 0;
    // Inactive canvases are counted too, so a duplicate that was merely hidden would still be
    // found.
    eng::GameObject::ForEachRoot(
        [&](eng::GameObject* r) { canvases += r->GetComponentsInChildren<AntiCanvas>(true).size(); });
    EXPECT_EQ(canvases, 1);
}

TEST_F(AntiKit, SettingsFetchFailureWarnsAndClosesTheGameOnDismissal) {
    // Fails from inside the call, so the warning is already up when InitSystem returns and no
    // frame is needed.
    AntiServices::Current().post = [](const std::string&, const std::string&, AntiServices::Done,
                                      AntiServices::Fail fail) { fail("timeout"); };
    testing_support::LogCapture log;
    AntiAddictionSystem::Instance().InitSystem(nullptr, "", nullptr);
    EXPECT_TRUE(log.Contains("isAntiDataUrl:"));
    EXPECT_EQ(WarningText(), "获取防沉迷信息失败,请检查网络连接");
    // Dismissing this warning ends the game, unlike the payment warning above.
    AntiGUIControl::CloseCurrentWindow();
    EXPECT_TRUE(eng::App::quitRequested());
}

TEST_F(AntiKit, BusyDimmerFollowsTheWindows) {
    auto* host = eng::GameObject::Create("host");
    auto* dark = eng::GameObject::Create("dark", host);
    auto* dimmer = host->AddComponent<ShowIfAddictionBusy>();
    dimmer->dark = dark;
    Frames(1);
    EXPECT_FALSE(dark->activeSelf());
    AgeTipWindow::Open();
    // No frame passes between opening and this check, so the dimmer must react to the window
    // change itself and not on a later update.
    EXPECT_TRUE(dark->activeSelf());
    AntiGUIControl::CloseAllWindows();
    EXPECT_FALSE(dark->activeSelf());
}

TEST_F(AntiKit, AgeButtonHidesOffChineseSystemsOrWhenSwitchedOff) {
    struct Case {
        const char* language;
        bool setting;
        bool shown;
    };
    const Case cases[] = {
        {"ChineseSimplified", true, false}, {"ChineseTraditional", true, false}, {"Chinese", false, false}};
    for (const auto& c : cases) {
        eng::System::SetLanguageOverride(c.language);
        // Installed before the button is added, because the button settles its visibility as it is
        // added and the check follows with no frame between.
        auto s = std::make_unique<AntiSetting>();
        s->isShowAgeBtn = c.setting;
        AntiSetting::Internal_Set(std::move(s));
        auto* go = eng::GameObject::Create("ageButton");
        go->AddComponent<AgeTipButton>();
        // A Linux desktop is none of the module's platforms.
        EXPECT_EQ(go->activeSelf(), c.shown && AntiAddictionSystem::IsPlatformEnable()) << c.language;
    }
    // Chinese alone is not enough: the traditional variant leaves the module's language check
    // false.
    eng::System::SetLanguageOverride("ChineseTraditional");
    EXPECT_FALSE(AntiAddictionSystem::IsLanguageEnable());
}

TEST_F(AntiKit, TimeDisplayFadesWhenTheRuleLosesItsAllowance) {
    RegisterBirthday("2012-01-01");
    Start(0);
    auto* ui = eng::GameObject::FindObjectOfType<AntiTimeUI>();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->child->activeSelf());
    EXPECT_EQ(ui->contentText->text, "今日已玩0分钟，共60分钟");
    auto& sys = AntiAddictionSystem::Instance();
    // Changes the rule directly in the data, so the display knows nothing of it until
    // TimeUIStateChange is called.
    sys.timeLimitData->isLimitAccumulative = false;
    EXPECT_EQ(sys.AllowPlayMinutes(), 0);
    sys.TimeUIStateChange();
    Frames(25);
    EXPECT_FALSE(ui->_isShow);
    EXPECT_FLOAT_EQ(ui->child->GetComponent<eng::CanvasGroup>()->alpha, 0);
    // Nothing has been played and nothing is allowed, so a bare comparison of 0 with 0 would read
    // as time used up.
    sys.CheckTimeEnd();
    EXPECT_FALSE(WarningShown());  // no allowance, no end of it
    sys.RestartSystem();
    Frames(2);
    // Counts inactive displays as well, so one left over from before the restart would make two.
    EXPECT_EQ(sys.AntiUILayer()->GetComponentsInChildren<AntiTimeUI>(true).size(), 1u);
}

TEST_F(AntiKit, ReversedAnimationWithoutLoopStopsBelowTheFirstFrame) {
    auto* go = eng::GameObject::Create("spinner");
    go->AddComponent<eng::RectTransform>();
    go->AddComponent<eng::UiImage>();
    auto* anim = go->AddComponent<AntiLoadingAnimation>();
    // The same picture three times is enough, since the test looks at the index and not at what is
    // drawn.
    for (int i = 0; i < 3; ++i) anim->SpriteFrames.push_back(eng::Resources::Load<eng::Sprite>("AntiUI/check"));
    // Ten pictures a second gives each 0.1 s, which is six frames here.
    anim->FPS = 10;
    Frames(1);  // started, not playing: no AutoPlay
    EXPECT_FALSE(anim->IsPlaying);
    anim->mCurFrame = 1;
    anim->PlayReverse();
    Frames(7);  // one step past 0.1 s
    EXPECT_EQ(anim->mCurFrame, 0);
    // Long enough for two more steps. The first would go from 0 to -1, so playing stops and the
    // index stays at 0.
    Frames(14);
    EXPECT_FALSE(anim->IsPlaying);
    EXPECT_EQ(anim->mCurFrame, 0);
    anim->Loop = true;
    anim->PlayReverse();
    Frames(7);
    EXPECT_EQ(anim->mCurFrame, 2);  // wraps to the last frame
}

TEST_F(AntiKit, DroppedHalfOffTheLeftEdgeGlidesBackToIt) {
    auto* canvas = eng::GameObject::Create("dragCanvas");
    canvas->AddComponent<eng::Canvas>()->sortingOrder = 40000;
    auto* scaler = canvas->AddComponent<eng::CanvasScaler>();
    // Keeps one canvas unit equal to one pixel, so the panel's size can be compared directly with
    // mouse positions.
    scaler->uiScaleMode = eng::ScaleMode::ConstantPixelSize;
    auto* panel = eng::GameObject::Create("panel", canvas);
    auto* rt = panel->AddComponent<eng::RectTransform>();
    rt->sizeDelta = {200, 100};
    panel->AddComponent<eng::UiImage>();
    panel->AddComponent<AntiDragContent>();
    Frames(1);
    // The middle of a 1280 by 720 screen, where the panel starts, so the press lands on it.
    eng::Vec2 from{640, 360};
    eng::InputFeed::MouseButton(0, true, from);
    Frames(1);
    // Five moves of 124 pixels to the left, each in its own frame, so that they are seen as a drag
    // and not as one jump.
    for (int i = 1; i <= 5; ++i) {
        eng::InputFeed::MouseMove(from + (eng::Vec2{20, 360} - from) * (i / 5.0f));
        Frames(1);
    }
    eng::InputFeed::MouseButton(0, false, {20, 360});
    Frames(1);
    // With the centre near x 20 and a half width of 100, the left edge is near -80, and after one
    // frame the glide has barely begun.
    EXPECT_LT(rt->screenRect().x, 0);  // half off the edge when dropped
    Frames(20);
    // Only x is corrected, up to the point where the edge touches; y was already on screen and
    // stays.
    EXPECT_NEAR(rt->screenRect().x, 0, 0.5f);
    EXPECT_NEAR(rt->screenRect().center().y, 360, 0.5f);
}

TEST(AntiDrag, APanelHalfOffTheLeftEdgeComesBackToTouchIt) {
    // The second argument is half the panel's size, so the centre is held between 100 and 1180
    // across and between 50 and 670 upwards. Here x goes from 10 to 100, and below (1250, 700)
    // becomes (1180, 670).
    eng::Vec2 p = AntiDragContent::OnScreen({10, 300}, {100, 50}, {1280, 720});
    EXPECT_EQ(p, (eng::Vec2{100, 300}));
    EXPECT_EQ(AntiDragContent::OnScreen({1250, 700}, {100, 50}, {1280, 720}), (eng::Vec2{1180, 670}));
}

TEST(AntiCanvasFit, MatchesWidthOrHeightByShape) {
    // 1 matches height and 0 matches width. In landscape, 2340 by 1080 is about 2.17 to 1, wider
    // than 16:9, so height decides; 1920 by 1080 is exactly 16:9 and width decides.
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({2340, 1080}, true), 1);
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1920, 1080}, true), 0);
    // Portrait mirrors this: at exactly 9:16 height decides, and a taller screen goes by width.
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1080, 1920}, false), 1);
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1080, 2340}, false), 0);
}

}  // namespace
