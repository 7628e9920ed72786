// The window kit on the module's canvas: stacking, the backdrop beneath
// the topmost modal window, keyboard and pad use, and the consent window.
#include <gtest/gtest.h>

#include "engine/input/input_feed.h"
#include "engine/input/key_codes.h"
#include "game/antiaddiction/anti_navigation.h"
#include "game/antiaddiction/anti_ui_kit.h"
#include "tests/game/antiaddiction/anti_fixture.h"

using anti_test::AntiTest;

namespace {

class AntiKit : public AntiTest {
protected:
    void SetUp() override {
        AntiTest::SetUp();
        Init();
        Frames(1);
    }
    static int Index(const char* name) { return AntiGUIControl::GetWindow(name)->gameObject()->GetSiblingIndex(); }
    static int DarkIndex() { return AntiGUIControl::DarkModal()->gameObject()->GetSiblingIndex(); }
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
    EXPECT_EQ(DarkIndex(), Index("AntiAddictionPrivacyWindow") - 1);
    EXPECT_FLOAT_EQ(AntiGUIControl::DarkModal()->darkImage->color.a, 0.3f);
    EXPECT_TRUE(AntiAddictionSystem::IsBusy());

    AntiGUIControl::CloseCurrentWindow();
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AgeTipWindow");
    EXPECT_EQ(DarkIndex(), Index("AgeTipWindow") - 1);
    EXPECT_EQ(changes, 3);

    AntiGUIControl::CloseCurrentWindow();
    EXPECT_FALSE(AntiGUIControl::DarkModal()->gameObject()->activeSelf());
    EXPECT_FALSE(AntiAddictionSystem::IsBusy());
    EXPECT_TRUE(AntiGUIControl::CurrentWindowName().empty());
}

// Counts its showing hook.
TEST_F(AntiKit, OpeningAnOpenWindowOnlyBringsItToTheTop) {
    AgeTipWindow::Open();
    auto* age = dynamic_cast<AgeTipWindow*>(AntiGUIControl::GetWindow("AgeTipWindow"));
    age->descText->text = "marked";  // OnShowed would fill it again
    PrivacyDetailWindow::Open();
    AgeTipWindow::Open();
    EXPECT_EQ(age->descText->text, "marked");
    EXPECT_EQ(AntiGUIControl::CurrentWindowName(), "AgeTipWindow");
    EXPECT_GT(Index("AgeTipWindow"), Index("AntiPrivacyDetailWindow"));
    EXPECT_EQ(DarkIndex(), Index("AgeTipWindow") - 1);
    auto list = AntiGUIControl::CurrentWindowList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list.back(), "AgeTipWindow");
}

TEST_F(AntiKit, WarningWhileOneIsShownIsDropped) {
    EXPECT_TRUE(AddictionWarningWindow::Open(WarningType::limitPayDay));
    EXPECT_FALSE(AddictionWarningWindow::Open(WarningType::timeEnd));
    EXPECT_EQ(WarningText(), "未成年人充值受限。");
    AntiGUIControl::CloseWindow("AntiAddictionWarningWindow");
    EXPECT_FALSE(eng::App::quitRequested());  // a payment warning closes nothing
}

TEST_F(AntiKit, ConsentWindowByKeyboardAlone) {
    AddictionPrivacyWindow::Open();
    Frames(1);
    auto* w = dynamic_cast<AddictionPrivacyWindow*>(AntiGUIControl::CurrentWindow());
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->agreeBtn->interactable);  // not until ticked
    auto* nav = AntiGUIControl::WindowLayer()->GetComponent<AntiUINavigation>();
    ASSERT_NE(nav, nullptr);
    ASSERT_NE(nav->selected(), nullptr);
    EXPECT_TRUE(nav->frame()->activeInHierarchy());  // the selection is visible
    EXPECT_EQ(nav->selected(), w->agreeToggle.get());  // the first in the window
    Key(eng::KeyCode::Space);
    EXPECT_TRUE(w->agreeToggle->isOn);
    EXPECT_TRUE(w->agreeBtn->interactable);
    EXPECT_FLOAT_EQ(w->agreeLabel->text->color.r, 1);
    // Tab past the policy link and "disagree" to "agree".
    while (nav->selected() != w->agreeBtn.get()) Key(eng::KeyCode::Tab);
    Key(eng::KeyCode::Return);
    EXPECT_TRUE(AntiSaveDB::HasAgreePrivacy());
    EXPECT_FALSE(AntiGUIControl::IsWindowShow("AntiAddictionPrivacyWindow"));
}

TEST_F(AntiKit, WarningDismissedWithThePadAlone) {
    AddictionWarningWindow::Open(WarningType::timeEnd);
    Frames(1);
    eng::InputFeed::PadConnect(1, "Xbox Wireless Controller");
    Frames(1);
    eng::InputFeed::PadButtonEvent(1, eng::PadButton::South, true);
    Frames(1);
    EXPECT_TRUE(eng::App::quitRequested());
}

TEST_F(AntiKit, PolicyFallsBackToTheBuiltInText) {
    testing_support::LogCapture log;
    PrivacyDetailWindow::Open();
    auto* w = dynamic_cast<PrivacyDetailWindow*>(AntiGUIControl::CurrentWindow());
    EXPECT_EQ(w->descText->text.rfind("《爪印》隐私政策", 0), 0u);
    EXPECT_TRUE(log.Contains("隐私协议读取失败:"));
}

TEST_F(AntiKit, RegistrationOfANameTwiceIsRefused) {
    testing_support::LogCapture log;
    EXPECT_FALSE(AntiGUIControl::RegisterWindow({"AgeTipWindow", "Other"}));
    EXPECT_TRUE(log.Contains("重复注册ScreenName：AgeTipWindow"));
    AntiGUIControl::OpenWindow("NoSuchWindow");
    EXPECT_TRUE(log.Contains("未找到预制:Windows/NoSuchWindow"));
}

TEST_F(AntiKit, MessageBoardFadesInStaysAndGoes) {
    AntiMessageBoard::ShowMessage("实名认证成功", MessageBoardType::Error);
    Frames(1);
    auto* board = AntiAddictionSystem::Instance().AntiUILayer()->GetComponentInChildren<AntiMessageBoard>();
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->contentText->text, "实名认证成功");
    EXPECT_FLOAT_EQ(board->bgImg->color.g, 0.75f);  // the error colour
    Frames(40);
    EXPECT_FLOAT_EQ(board->GetComponent<eng::CanvasGroup>()->alpha, 1);
    Frames(120 + 40);
    EXPECT_EQ(AntiAddictionSystem::Instance().AntiUILayer()->GetComponentInChildren<AntiMessageBoard>(), nullptr);
}

TEST(AntiDrag, APanelHalfOffTheLeftEdgeComesBackToTouchIt) {
    eng::Vec2 p = AntiDragContent::OnScreen({10, 300}, {100, 50}, {1280, 720});
    EXPECT_EQ(p, (eng::Vec2{100, 300}));
    EXPECT_EQ(AntiDragContent::OnScreen({1250, 700}, {100, 50}, {1280, 720}), (eng::Vec2{1180, 670}));
}

TEST(AntiCanvasFit, MatchesWidthOrHeightByShape) {
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({2340, 1080}, true), 1);
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1920, 1080}, true), 0);
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1080, 1920}, false), 1);
    EXPECT_FLOAT_EQ(AntiCanvas::MatchFor({1080, 2340}, false), 0);
}

}  // namespace
