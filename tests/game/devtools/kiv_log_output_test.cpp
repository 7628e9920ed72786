/*
 * Exercises the in-game log window by sending it lines through the engine's log calls, or straight
 * into HandleLog, and then reading back its stored lines, filtered lines, toggles and clipboard
 * text. The fixture makes the viewer and keeps a pointer to it, so a test can set public toggles
 * and see their effect on the next log call or collection. Key and touch input is different: it is
 * queued first and takes effect only when a frame is run.
 */
#include "game/devtools/kiv_log_output.h"

#include <gtest/gtest.h>

#include "engine/input/clipboard.h"
#include "engine/input/input_feed.h"
#include "engine/objects/game_object.h"
#include "engine/platform/log.h"
#include "support/engine_fixture.h"

namespace {

class LogWindowTest : public testing_support::EngineTest {
protected:
    // The base fixture goes first because the viewer is created inside the engine world it
    // prepares. Console echo is off since the tests log errors on purpose. A failed assertion here
    // makes GoogleTest skip the test body, so the bodies use the pointer unchecked.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Log::SetConsoleEcho(false);
        KivLogOutput::CheckCreate();
        viewer = KivLogOutput::instance;
        ASSERT_NE(viewer, nullptr);
    }
    void TearDown() override {
        EngineTest::TearDown();
        eng::Log::SetConsoleEcho(true);
    }
    // Runs the filter afresh on each call, so toggles changed between two calls show up in the
    // second result.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& l : viewer->CollectShownLines()) out.push_back(l.content);
        return out;
    }
    KivLogOutput* viewer = nullptr;
};

TEST_F(LogWindowTest, CheckCreateMakesOneClosedPersistentViewer) {
    // SetUp has already created the viewer, so this second call must leave the same component in
    // place.
    KivLogOutput::CheckCreate();
    auto* go = eng::GameObject::Find("LogOnGUI");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<KivLogOutput>(), viewer);
    EXPECT_FALSE(viewer->logOnGUI);
    EXPECT_EQ(viewer->maxLine, 100);
    EXPECT_EQ(go->scene(), eng::World::Get().persistent());
}

TEST_F(LogWindowTest, KeepsTheMostRecentMaxLinePlusOne) {
    for (int i = 0; i < 150; ++i) eng::Log::Message("line " + std::to_string(i));
    ASSERT_EQ(viewer->LineCount(), 101u);
    EXPECT_EQ(viewer->mLines.front().content, "line 49");
    EXPECT_EQ(viewer->mLines.back().content, "line 149");
    // A limit of 0 turns trimming off, so the 101 kept lines grow by 150 to 251.
    viewer->maxLine = 0;
    for (int i = 0; i < 150; ++i) eng::Log::Message("more");
    EXPECT_EQ(viewer->LineCount(), 251u);
}

TEST_F(LogWindowTest, OpensOnAnErrorOrAWarningOnlyWhenAsked) {
    // Cleared so that the later check proves that opening the window also expands it.
    viewer->expandToggle = false;
    eng::Log::Error("quiet");
    EXPECT_FALSE(viewer->logOnGUI);

    viewer->errorOpenToggle = true;
    eng::Log::Exception("an exception does not open it");
    eng::Log::Warning("nor a warning");
    EXPECT_FALSE(viewer->logOnGUI);
    eng::Log::Error("boom");
    EXPECT_TRUE(viewer->logOnGUI);
    EXPECT_TRUE(viewer->expandToggle);

    // The window has to be closed again, or the next check could not tell whether the error
    // reopened it.
    viewer->ClickClose();
    viewer->errorOpenToggle = false;
    viewer->warnOpenToggle = true;
    eng::Log::Error("no longer");
    EXPECT_FALSE(viewer->logOnGUI);
    eng::Log::Warning("careful");
    EXPECT_TRUE(viewer->logOnGUI);
}

TEST_F(LogWindowTest, FiltersByTypeButAlwaysShowsAssertions) {
    eng::Log::Message("plain");
    eng::Log::Warning("warn");
    eng::Log::Error("err");
    eng::Log::Exception("exc");
    eng::Log::Assert("assert");
    using V = std::vector<std::string>;
    EXPECT_EQ(Shown(), (V{"plain", "warn", "err", "exc", "assert"}));
    // While allToggle is on, the per-type toggles hide nothing. With it off, warnToggle is still
    // on, which leaves the warning and the unfilterable assertion.
    viewer->allToggle = false;
    viewer->logToggle = false;
    viewer->errorToggle = false;
    EXPECT_EQ(Shown(), (V{"warn", "assert"}));
    viewer->warnToggle = false;
    // One toggle governs both errors and exceptions.
    viewer->errorToggle = true;
    EXPECT_EQ(Shown(), (V{"err", "exc", "assert"}));
    viewer->logToggle = true;
    viewer->errorToggle = false;
    EXPECT_EQ(Shown(), (V{"plain", "assert"}));
}

TEST_F(LogWindowTest, CopyJoinsTheShownLinesWithStackTracesOfErrorsAndWarnings) {
    viewer->HandleLog("plain", "", 3);
    viewer->HandleLog("warn", "at w", 2);
    viewer->HandleLog("err", "at e", 0);
    viewer->HandleLog("assert", "at a", 1);
    viewer->CollectShownLines();
    viewer->ClickCopy();
    // Entries are joined by single newlines with none at the end. A warning or error adds a blank
    // line and its trace, while the assertion's "at a" is left out.
    EXPECT_EQ(eng::Clipboard::GetText(), "plain\nwarn\n\nat w\nerr\n\nat e\nassert");
}

TEST_F(LogWindowTest, ClearEmptiesTheLines) {
    eng::Log::Message("a");
    eng::Log::Message("b");
    viewer->ClickClear();
    EXPECT_EQ(viewer->LineCount(), 0u);
    EXPECT_TRUE(Shown().empty());
    eng::Log::Message("c");
    EXPECT_EQ(Shown(), (std::vector<std::string>{"c"}));
}

TEST_F(LogWindowTest, F12ShowsAndHidesIt) {
    eng::InputFeed::Key(static_cast<int>(eng::KeyCode::F12), true);
    Frames(1);
    EXPECT_TRUE(viewer->logOnGUI);
    // The key must be seen up for a frame, otherwise the second press would not be a new one.
    eng::InputFeed::Key(static_cast<int>(eng::KeyCode::F12), false);
    Frames(1);
    eng::InputFeed::Key(static_cast<int>(eng::KeyCode::F12), true);
    Frames(1);
    EXPECT_FALSE(viewer->logOnGUI);
}

TEST_F(LogWindowTest, AThreeFingerTapShowsIt) {
    eng::InputFeed::TouchDown(0, {100, 100});
    eng::InputFeed::TouchDown(1, {200, 100});
    Frames(1);
    EXPECT_FALSE(viewer->logOnGUI);  // two fingers are a pinch, not the gesture
    eng::InputFeed::TouchDown(2, {300, 100});
    Frames(1);
    EXPECT_TRUE(viewer->logOnGUI);
    Frames(1);  // held fingers do not toggle again
    EXPECT_TRUE(viewer->logOnGUI);
}

TEST_F(LogWindowTest, DrawingTheOpenWindowRuns) {
    eng::Log::Warning("drawn");
    // Opened directly, without a gesture, so the two frames draw it. The filled cache shows that
    // drawing collected the lines.
    viewer->logOnGUI = true;
    Frames(2);
    EXPECT_FALSE(viewer->cacheLine.empty());
}

}  // namespace
