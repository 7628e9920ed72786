#pragma once
// Input scripts: timed input events as text, replayed frame-exactly
// (--input-script FILE) or recorded from a live session (--record-input
// FILE, written when the game quits).
//
// One event per line; '#' starts a comment; blank lines are skipped.
//
//   <when> <event>
//
// <when> is a frame number (frame 1 is the first frame played after the
// script starts) or game seconds since the script started, written with an
// "s": "12" or "2.5s". A timed event plays at the first frame whose game
// time has reached it (game time stands still while the time scale is 0).
// Lines must not go back in time.
//
// Events (positions are screen pixels, origin bottom left, y up, or world
// units after the word "world", converted through the main camera):
//
//   pointer down X Y | pointer move X Y | pointer up X Y   the left mouse button
//   mouse down X Y [BUTTON] | mouse up X Y [BUTTON] | mouse move X Y
//   mouse wheel DX DY
//   touch down FINGER X Y | touch move FINGER X Y | touch up FINGER X Y
//   key down KEY | key up KEY            KEY: a code (27) or a name (escape;
//                                        back: a phone's back key, as Escape)
//                                        KEY+KEY: a chord, down in order and
//                                        up in reverse ("alt" is leftalt)
//                                        f11 and alt+return are the window's
//                                        fullscreen keys
//   pad PAD connect "NAME" | pad PAD disconnect
//   pad PAD button BUTTON down | pad PAD button BUTTON up
//                                        BUTTON: south east west north
//                                        leftshoulder rightshoulder back
//                                        start leftstick rightstick guide
//                                        dpadup dpaddown dpadleft dpadright misc
//   pad PAD axis AXIS VALUE              AXIS: leftx lefty rightx righty
//                                        lefttrigger righttrigger
//   text "TYPED"                         typed text ("\"" and "\\" escaped)
//   compose "PART"                       the input method's composition
//   quit                                 ends the run
//
//   # tap the door, then open the pause menu
//   10 pointer down world 3.5 -1
//   14 pointer up world 3.5 -1
//   1.5s key down escape
//   1.6s key up escape
//
// A pad used before "connect" is connected as "Scripted pad".
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_feed.h"

namespace eng {

struct ScriptLine {
    long frame = 0;       // > 0: the frame it plays in
    double seconds = -1;  // >= 0: the game time it plays at
    InputEvent event;
    int line = 0;  // in the file, for messages
};

class InputScript {
public:
    // Parses a whole script. On a bad line: false, and `error` is
    // "ORIGIN:LINE: what is wrong" (nothing is kept).
    bool Parse(std::string_view text, const std::string& origin, std::string& error);
    // Reads a file; the error is also logged.
    bool Load(const std::string& path);

    const std::vector<ScriptLine>& lines() const { return lines_; }
    // One line of the format (no newline).
    static std::string Format(long frame, const InputEvent& e);

private:
    std::vector<ScriptLine> lines_;
};

// Plays one script into the input feed.
class InputScriptPlayer {
public:
    // Starts playing at the next frame.
    static void Start(InputScript script);
    static void Stop();
    static bool playing();
    static bool finished();  // every line has played
    // Called by the input module at the start of each frame, before the
    // queue is applied.
    static void Step();
};

// Records the applied events of a session.
class InputRecorder {
public:
    // Starts recording; frame numbers count from the next frame.
    static void Start();
    static void Stop();
    static bool recording();
    // The script so far.
    static std::string Text();
    // Writes the script atomically; false with the reason logged.
    static bool Save(const std::string& path);
};

}  // namespace eng
