/*
 * Checks that input can be scripted and recorded as text: a script is parsed into lines, a player
 * feeds them to the engine at their frame or game time, and a recorder saves a live session in a
 * form the script can load. The tests run frames first and then look at Input, Pointer and App,
 * since an event only shows once a frame has run. The replay test joins both halves by comparing a
 * live session with its saved copy. The others cover timing, world positions, quitting and the
 * errors for bad lines.
 */
#include "engine/input/input_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/input/input.h"
#include "engine/input/pointer.h"
#include "engine/platform/files.h"
#include "support/engine_fixture.h"

namespace {

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

// Observe turns a frame into text and Trace collects one such text per frame, so whole sessions
// compare as plain vectors and a mismatch prints the frames that differ.
class InputScriptTest : public EngineTest {
protected:
    // What the game could see in one frame, as one line.
    static std::string Observe() {
        std::ostringstream o;
        const PointerFrame& p = Pointer::Current();
        o << p.position.x << "," << p.position.y << " " << p.pressed << p.held << p.released;
        // Escape, space, a, the up arrow, buttons 0 and 3 of pad 1, then button 0 of any pad. Each
        // gives three digits for held, down and up, so a replay that lands one frame late changes
        // the text.
        for (int code : {27, 32, 97, 273, 350, 353, 330})
            o << " " << Input::GetKey(code) << Input::GetKeyDown(code) << Input::GetKeyUp(code);
        o << " " << Input::GetAxis("Horizontal") << " " << Input::GetAxis("3rd Axis") << " " << Input::touchCount()
          << " [" << Input::inputString() << "]";
        return o.str();
    }
    std::vector<std::string> Trace(int frames) {
        std::vector<std::string> out;
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            out.push_back(Observe());
        }
        return out;
    }
};

TEST_F(InputScriptTest, RecordedSessionReplaysFrameForFrame) {
    // A live session: events arrive from "devices" at various frames.
    Input::StartTextInput();
    InputRecorder::Start();
    std::vector<std::string> live;
    for (int f = 1; f <= 40; ++f) {
        // Frames 2, 8 and 13 put several events for one control into a single frame, so a
        // recording has to keep more than the state at the end: the key tapped in frame 8 must
        // read as down and up in the same frame.
        switch (f) {
            case 2:
                InputFeed::MouseMove({100, 200});
                InputFeed::MouseMove({110, 205});
                break;
            case 3: InputFeed::MouseButton(0, true, {110, 205}); break;
            case 5: InputFeed::MouseMove({150.5f, 220}); break;
            case 6: InputFeed::MouseButton(0, false, {150.5f, 220}); break;
            case 8:
                InputFeed::Key(27, true);
                InputFeed::Key(27, false);
                break;
            case 10:
                InputFeed::Key(273, true);
                InputFeed::PadConnect(1, "PS4 Controller");
                break;
            case 12: InputFeed::PadButtonEvent(1, PadButton::North, true); break;
            case 13:
                InputFeed::PadAxisEvent(1, PadAxis::LeftTrigger, 0.25f);
                InputFeed::PadAxisEvent(1, PadAxis::LeftTrigger, 0.75f);
                break;
            case 15:
                InputFeed::TouchDown(0, {640, 360});
                // Script text stands in quotes, so a quote inside the text and a character of
                // several bytes must both survive saving and loading.
                InputFeed::TextTyped("喵 \"q\"");
                break;
            case 17: InputFeed::TouchMove(0, {700, 300}); break;
            case 18:
                InputFeed::TouchUp(0, {700, 300});
                InputFeed::PadButtonEvent(1, PadButton::North, false);
                break;
            case 20:
                InputFeed::Key(273, false);
                // Held for frames 20 to 29 at 3 per second, the key lifts the Horizontal axis to
                // 10 * 3/60 = 0.5 before it falls again, so the replay must match the ramp too,
                // not just key edges.
                InputFeed::Key(static_cast<int>(KeyCode::RightArrow), true);
                break;
            case 30: InputFeed::Key(static_cast<int>(KeyCode::RightArrow), false); break;
        }
        Frames(1);
        live.push_back(Observe());
    }
    testing_support::TempDir out;
    std::string path = out.path() + "/session.txt";
    ASSERT_TRUE(InputRecorder::Save(path));
    InputRecorder::Stop();

    Input::Reset();
    Pointer::Reset();
    InputScript script;
    ASSERT_TRUE(script.Load(path));
    // Typed text only reaches inputString while text input is on, so the replay needs it on as the
    // live run had it.
    Input::StartTextInput();
    InputScriptPlayer::Start(script);
    EXPECT_EQ(Trace(40), live);
    EXPECT_TRUE(InputScriptPlayer::finished());
}

TEST_F(InputScriptTest, TimedLinesWaitForGameTime) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(
        script.Parse("# a comment\n\n0.5s key down space   # trailing comment\n0.5s key up space\n", "t", error))
        << error;
    InputScriptPlayer::Start(script);
    Frames(29);
    EXPECT_FALSE(Input::GetKeyDown(32));
    Frames(1);  // game time reaches 0.5 s in frame 30
    EXPECT_TRUE(Input::GetKeyDown(32));
    EXPECT_TRUE(InputScriptPlayer::finished());
}

TEST_F(InputScriptTest, PointerLinesAtWorldPositionsUseTheCamera) {
    // With this mapping world (3.5, -1) lands at 640 + 350 = 990 and 360 - 100 = 260.
    Pointer::worldToScreen = [](Vec3 w) { return Vec2(640 + w.x * 100, 360 + w.y * 100); };
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("1 pointer down world 3.5 -1\n2 pointer up world 3.5 -1\n", "t", error)) << error;
    InputScriptPlayer::Start(script);
    Frames(1);
    EXPECT_TRUE(Pointer::Current().pressed);
    EXPECT_EQ(Pointer::Current().position, Vec2(990, 260));
    Frames(1);
    EXPECT_TRUE(Pointer::Current().released);
}

TEST_F(InputScriptTest, QuitLineEndsTheRun) {
    InputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse("3 quit\n", "t", error));
    InputScriptPlayer::Start(script);
    Frames(2);
    EXPECT_FALSE(App::quitRequested());
    Frames(1);
    EXPECT_TRUE(App::quitRequested());
}

TEST_F(InputScriptTest, MalformedLineIsReportedWithItsNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 key down space\n2 key down nokey\n", "play.txt:2: unknown key 'nokey'"},
        {"1 key down alt+nokey\n", "play.txt:1: unknown key 'nokey' in 'alt+nokey'"},
        {"1 key down alt+\n", "play.txt:1: unknown key '' in 'alt+'"},
        {"1 key down space\n\n# note\nten key down space\n", "play.txt:4: expected a frame number"},
        {"5 key down space\n3 key up space\n", "play.txt:2: goes back in time"},
        {"0 key down space\n", "play.txt:1: frame numbers start at 1"},
        {"1 pointer down 10\n", "play.txt:1: missing a y position"},
        {"1 pointer down 10 20 30\n", "play.txt:1: unexpected '30'"},
        {"1 pad 9 button south down\n", "play.txt:1: pad numbers are 1 to 8"},
        {"1 pad 1 button jump down\n", "play.txt:1: unknown pad button 'jump'"},
        {"1 pad 1 axis leftx 2\n", "play.txt:1: axis values are -1 to 1"},
        {"1 text \"open\n", "play.txt:1: unclosed quote"},
        {"1 jump\n", "play.txt:1: unknown event 'jump'"},
        {"-1s key down a\n", "play.txt:1: times start at 0s"},
        {"1 key down a\n2 text \"caf\xC3\"\n", "play.txt:2: quoted text is not valid UTF-8"},
        {"1 compose \"\xED\xA0\x80\"\n", "play.txt:1: quoted text is not valid UTF-8"},
        {"1 pad 1 connect \xFF\xFF\"\n", "play.txt:1: the pad name is not valid UTF-8"},
        {"12345678901234567890123 key down a\n", "play.txt:1: number too large to hold for a frame number"},
        {"1 touch down 99999999999 1 1\n", "play.txt:1: number too large to hold for a finger number"},
        {"1e60s key down a\n", "play.txt:1: number too large to hold for a time in seconds"},
        {"1 mouse wheel 1e39 0\n", "play.txt:1: number too large to hold for a scroll amount"},
    };
    for (auto& [text, message] : cases) {
        InputScript script;
        std::string error;
        EXPECT_FALSE(script.Parse(text, "play.txt", error)) << text;
        // rfind from position 0 only matches at the start, so an error may carry more text after
        // the expected part.
        EXPECT_EQ(error.rfind(message, 0), 0u) << "got: " << error;
        // Good lines ahead of the bad one are not kept either: a script parses whole or not at
        // all.
        EXPECT_TRUE(script.lines().empty());
    }
}

TEST_F(InputScriptTest, AHugeBadTokenIsQuotedCutShort) {
    InputScript script;
    std::string error;
    EXPECT_FALSE(script.Parse("1 " + std::string(1 << 20, 'x') + "\n", "play.txt", error));
    EXPECT_EQ(error.rfind("play.txt:1: unknown event 'xxx", 0), 0u);
    EXPECT_LT(error.size(), 300u);
}

TEST_F(InputScriptTest, LoadingABadFileLogsFileAndLine) {
    LogCapture log;
    testing_support::TempDir dir;
    std::string path = dir.Write("bad.txt", "1 key down a\n2 key sideways a\n");
    InputScript script;
    EXPECT_FALSE(script.Load(path));
    // Load has no error argument, so file, line and reason are looked for in the log.
    EXPECT_TRUE(log.Contains(path + ":2: expected down or up, got 'sideways'"));
    EXPECT_FALSE(script.Load(dir.path() + "/missing.txt"));
    EXPECT_TRUE(log.Contains("missing.txt"));
}

}  // namespace
