/*
 * Reads, plays back and records input as text, one event per line with a frame number or a time in
 * front. Parsing cuts a line into tokens, which a Reader hands to ParseEvent; mistakes are thrown
 * as ParseError and become one message with the line number. The player's Step runs at the start
 * of each input frame and pushes the lines that are due into InputFeed. The recorder works the
 * other way round: it observes applied events and writes them with Format, in the syntax the
 * parser reads. Player and recorder each keep a single shared state, which Stop resets.
 */
#include "engine/input/input_script.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>

#include "engine/input/input.h"
#include "engine/input/key_codes.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "engine/platform/utf8.h"

namespace eng {

namespace {

// `quoted` is kept because quoting changes the meaning: a quoted token is never a number or the
// word "world", and typed text must have it.
struct Token {
    std::string text;
    bool quoted = false;
};

struct ParseError {
    std::string message;
};

// Splits a line at blanks; "quoted text" is one token; '#' outside quotes
// ends the line.
std::vector<Token> Tokenize(std::string_view line) {
    // Outside quotes a token ends at a blank or '#', so a#b yields "a" and the rest is a comment.
    // A quote inside such a token is an ordinary character.
    std::vector<Token> out;
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q == '\\' && i < line.size()) {
                    char esc = line[i++];
                    // Quote writes just these two escapes; others are refused rather than guessed
                    // at.
                    if (esc != '"' && esc != '\\') throw ParseError{std::string("unknown escape \\") + esc};
                    q = esc;
                }
                t.text += q;
            }
            if (!closed) throw ParseError{"unclosed quote"};
            // Typed text goes on to input fields and saves, which need it well formed.
            if (!IsValidUtf8(t.text)) throw ParseError{"quoted text is not valid UTF-8"};
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
                t.text += line[i++];
        }
        out.push_back(std::move(t));
    }
    return out;
}

[[noreturn]] void TooLarge(const Token& t, const char* what) {
    throw ParseError{std::string("number too large to hold for ") + what + ": '" + t.text + "'"};
}

// The whole token must be a finite number: "1e99" is reported as too large, while "12x", "nan" and
// a quoted "5" are not accepted as numbers.
float Number(const Token& t, const char* what) {
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(t.text.c_str(), &end);
    // An empty text needs its own test, because strtof stops at its end at once and *end looks
    // like success.
    bool bad = t.text.empty() || t.quoted || *end;
    // ERANGE is also set for values too close to zero; those are let through, and just an infinite
    // result counts as too large.
    if (!bad && errno == ERANGE && std::isinf(v)) TooLarge(t, what);
    if (bad || !std::isfinite(v)) throw ParseError{std::string("expected ") + what + ", got '" + t.text + "'"};
    return v;
}

// Accepts a token that is a whole number from end to end, so "1.5" fails.
int Whole(const Token& t, const char* what) {
    int v = 0;
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    // from_chars takes no plus sign. A lone "+" is not skipped and fails below.
    if (last - first > 1 && *first == '+') ++first;  // as written by hand: "+3"
    auto [end, ec] = std::from_chars(first, last, v);
    // On overflow from_chars still moves past all the digits, so 99999999999 passes this test and
    // gets the clearer message below.
    if (t.text.empty() || t.quoted || end != last || (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw ParseError{std::string("expected ") + what + ", got '" + t.text + "'"};
    if (ec == std::errc::result_out_of_range) TooLarge(t, what);
    return v;
}

// Walks through the tokens of one line from left to right. The list doesn't change after
// construction, so references returned by Next stay valid as long as the Reader.
class Reader {
public:
    explicit Reader(std::vector<Token> t) : t_(std::move(t)) {}
    // `what` names the expected item for the error, as in "missing a key".
    const Token& Next(const char* what) {
        if (i_ >= t_.size()) throw ParseError{std::string("missing ") + what};
        return t_[i_++];
    }
    bool More() const { return i_ < t_.size(); }
    // Takes the next token if it is this bare word; otherwise nothing is consumed and the caller
    // can read it as something else.
    bool Accept(std::string_view word) {
        if (i_ < t_.size() && !t_[i_].quoted && t_[i_].text == word) {
            ++i_;
            return true;
        }
        return false;
    }
    // Leftover words are an error, so a misplaced argument doesn't go unnoticed.
    void End() {
        if (More()) throw ParseError{"unexpected '" + t_[i_].text + "'"};
    }
    // "X Y" or "world X Y"
    void Position(InputEvent& e) {
        e.worldPosition = Accept("world");
        e.position.x = Number(Next("an x position"), "an x position");
        e.position.y = Number(Next("a y position"), "a y position");
    }
    bool UpDown(const char* what) {
        const Token& t = Next(what);
        if (t.text == "down") return true;
        if (t.text == "up") return false;
        throw ParseError{std::string("expected down or up, got '") + t.text + "'"};
    }

private:
    std::vector<Token> t_;
    size_t i_ = 0;
};

using K = InputEvent::Kind;

// "key down alt+return": the keys of a chord go down in order and come up
// in reverse, in one frame; "alt" is the left Alt key.
std::vector<InputEvent> KeyChord(const InputEvent& first, const std::string& chord) {
    std::vector<InputEvent> out;
    // The bound includes chord.size(), so the empty name after a trailing plus is looked up too
    // instead of being ignored.
    for (size_t from = 0; from <= chord.size();) {
        size_t plus = chord.find('+', from);
        std::string name = chord.substr(from, plus == std::string::npos ? std::string::npos : plus - from);
        InputEvent e = first;
        // Alt goes down ahead of Return in "alt+return", which is how WindowKey in the feed comes
        // to see it held.
        e.code = name == "alt" ? static_cast<int>(KeyCode::LeftAlt) : KeyCodeFromName(name);
        if (!e.code) throw ParseError{"unknown key '" + name + "' in '" + chord + "'"};
        out.push_back(e);
        if (plus == std::string::npos) break;
        from = plus + 1;
    }
    // For key up, "alt+return" gives Return first and then Alt.
    if (first.kind == InputEvent::Kind::KeyUp) std::reverse(out.begin(), out.end());
    return out;
}

// Reads one event after its time. For a key chord `chord` gets the full list and the returned
// event is just its first; otherwise `chord` stays empty.
InputEvent ParseEvent(Reader& r, std::vector<InputEvent>& chord) {
    InputEvent e;
    const Token& verb = r.Next("an event");
    const std::string& v = verb.text;
    if (v == "pointer" || v == "mouse") {
        const Token& what = r.Next("down, up, move or wheel");
        if (what.text == "down" || what.text == "up") {
            e.kind = what.text == "down" ? K::MouseDown : K::MouseUp;
            r.Position(e);
            // "pointer" means the main button and leaves code at 0, so a button number after it is
            // refused by End.
            if (v == "mouse" && r.More()) {
                e.code = Whole(r.Next("a button"), "a mouse button 0 to 6");
                if (e.code < 0 || e.code > 6) throw ParseError{"mouse buttons are 0 to 6"};
            }
        } else if (what.text == "move") {
            e.kind = K::MouseMove;
            r.Position(e);
        } else if (what.text == "wheel" && v == "mouse") {
            e.kind = K::MouseWheel;
            // A scroll amount travels in `position` but is no place on the screen, so "world" is
            // not accepted here.
            e.position.x = Number(r.Next("a scroll amount"), "a scroll amount");
            e.position.y = Number(r.Next("a scroll amount"), "a scroll amount");
        } else {
            throw ParseError{"unknown " + v + " event '" + what.text + "'"};
        }
    } else if (v == "touch") {
        const Token& what = r.Next("down, move or up");
        if (what.text == "down") e.kind = K::TouchDown;
        else if (what.text == "move") e.kind = K::TouchMove;
        else if (what.text == "up") e.kind = K::TouchUp;
        else throw ParseError{"unknown touch event '" + what.text + "'"};
        e.code = Whole(r.Next("a finger number"), "a finger number");
        if (e.code < 0) throw ParseError{"finger numbers start at 0"};
        r.Position(e);
    } else if (v == "key") {
        e.kind = r.UpDown("down or up") ? K::KeyDown : K::KeyUp;
        const Token& key = r.Next("a key");
        // A lone "+" is looked up as a key name, not split as a chord.
        if (key.text.size() > 1 && key.text.find('+') != std::string::npos) {
            chord = KeyChord(e, key.text);
            // This return skips the End call at the bottom, so it has to be made here.
            r.End();
            return chord.front();
        }
        e.code = KeyCodeFromName(key.text);
        if (!e.code) throw ParseError{"unknown key '" + key.text + "'"};
    } else if (v == "pad") {
        e.code = Whole(r.Next("a pad number"), "a pad number");
        if (e.code < 1 || e.code > kMaxPads) throw ParseError{"pad numbers are 1 to 8"};
        const Token& what = r.Next("connect, disconnect, button or axis");
        if (what.text == "connect") {
            e.kind = K::PadConnect;
            e.text = r.More() ? r.Next("a name").text : "Scripted pad";
            // The name may come without quotes, in which case Tokenize hasn't checked it.
            if (!IsValidUtf8(e.text)) throw ParseError{"the pad name is not valid UTF-8"};
        } else if (what.text == "disconnect") {
            e.kind = K::PadDisconnect;
        } else if (what.text == "button") {
            const Token& name = r.Next("a pad button");
            PadButton b;
            if (!PadButtonFromName(name.text, b)) throw ParseError{"unknown pad button '" + name.text + "'"};
            e.index = static_cast<int>(b);
            e.kind = r.UpDown("down or up") ? K::PadButtonDown : K::PadButtonUp;
        } else if (what.text == "axis") {
            const Token& name = r.Next("a pad axis");
            PadAxis a;
            if (!PadAxisFromName(name.text, a)) throw ParseError{"unknown pad axis '" + name.text + "'"};
            e.kind = K::PadAxisMove;
            e.index = static_cast<int>(a);
            e.value = Number(r.Next("an axis value"), "an axis value");
            // Apply would silently clamp such a value; here the writer of the script is told.
            if (e.value < -1 || e.value > 1) throw ParseError{"axis values are -1 to 1"};
        } else {
            throw ParseError{"unknown pad event '" + what.text + "'"};
        }
    } else if (v == "text" || v == "compose") {
        e.kind = v == "text" ? K::Text : K::Composition;
        const Token& t = r.Next("quoted text");
        // Quotes are required so that blanks and '#' in the text are kept.
        if (!t.quoted) throw ParseError{"text must be in double quotes"};
        e.text = t.text;
    } else if (v == "quit") {
        e.kind = K::Quit;
    } else {
        throw ParseError{"unknown event '" + v + "'"};
    }
    r.End();
    return e;
}

// Nine significant digits bring a float back exactly: 0.1f is written as 0.100000001 and reads as
// the same value.
std::string Num(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.9g", v);
    return buf;
}

// The reverse of Tokenize's quoting: say "hi" is written as "say \"hi\"".
std::string Quote(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// ---- player and recorder state ----

struct Player {
    bool active = false;
    InputScript script;
    // Index of the first line not yet pushed.
    size_t next = 0;
    // Steps since Start; the first one is 1, where script frames begin too.
    long frame = 0;
    double startTime = 0;
};
Player& P() {
    static Player p;
    return p;
}

// `entries` grows while recording, and a restart or Stop throws it away.
struct Recorder {
    bool active = false;
    int observer = 0;
    // Subtracted from the feed's frame number, so that a recording counts from its own start.
    long startFrame = 0;
    struct Entry {
        long frame;
        InputEvent event;
    };
    std::vector<Entry> entries;
    std::set<int> keysLeftOut;  // pressed while typing private text
};
Recorder& R() {
    static Recorder r;
    return r;
}

// Counts characters so that the stars match what was typed: "é" takes two bytes but gives one
// star.
size_t Characters(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;  // every byte but a continuation
    return n;
}

// Keys that type a character: their presses would spell out private text.
bool TypesACharacter(int code) {
    return (code >= 32 && code < 127) ||
           (code >= static_cast<int>(KeyCode::Keypad0) && code <= static_cast<int>(KeyCode::KeypadPlus));
}

// What a recording may keep of an event: while a private field (a name, an
// ID number) takes the typing, its text becomes one "*" per character and
// the character keys are left out, so the recording holds no personal data
// (and cannot replay those fields). False: leave the event out.
bool Recordable(Recorder& rec, InputEvent& e) {
    using K = InputEvent::Kind;
    // Comes before the private test because the field may have lost the typing between press and
    // release. Without it a key up with no matching key down would be recorded.
    if (e.kind == K::KeyUp && rec.keysLeftOut.erase(e.code)) return false;
    if (!Input::textInputPrivate()) return true;
    if (e.kind == K::KeyDown && TypesACharacter(e.code)) {
        // Remembered so that the release is left out as well. A key pressed before the field
        // became private is not in the set, and its release is kept.
        rec.keysLeftOut.insert(e.code);
        return false;
    }
    if (e.kind == K::Text || e.kind == K::Composition) e.text = std::string(Characters(e.text), '*');
    return true;
}

// Only the last of a run of moves in one frame matters to the state.
bool SameMove(const InputEvent& a, const InputEvent& b) {
    if (a.kind != b.kind) return false;
    switch (a.kind) {
        case K::MouseMove: return true;
        case K::TouchMove: return a.code == b.code;
        case K::PadAxisMove: return a.code == b.code && a.index == b.index;
        default: return false;
    }
}

}  // namespace

// Replaces the script's lines only when the whole text parses; otherwise `error` says where it
// failed and the old lines stay.
bool InputScript::Parse(std::string_view text, const std::string& origin, std::string& error) {
    std::vector<ScriptLine> out;
    // Frames and seconds are checked for order separately, so a timed line may follow a frame line
    // whatever its number.
    long lastFrame = 0;
    double lastSeconds = 0;
    int number = 0;
    size_t pos = 0;
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Counts blank and comment lines too, so that messages match the line in an editor.
        ++number;
        try {
            auto tokens = Tokenize(line);
            if (tokens.empty()) continue;
            ScriptLine sl;
            sl.line = number;
            const std::string& when = tokens[0].text;
            // A trailing "s" marks a time: "1.5s" becomes 1.5 seconds, while "90" is frame 90. A
            // bare "s" leaves an empty number, which Number refuses.
            if (!tokens[0].quoted && !when.empty() && when.back() == 's') {
                sl.seconds = Number(Token{when.substr(0, when.size() - 1)}, "a time in seconds");
                if (sl.seconds < 0) throw ParseError{"times start at 0s"};
                // Equal times are allowed, so several events can fall on the same moment.
                if (sl.seconds < lastSeconds)
                    throw ParseError{"goes back in time (after " + Num(static_cast<float>(lastSeconds)) + "s)"};
                lastSeconds = sl.seconds;
            } else {
                sl.frame = Whole(tokens[0], "a frame number or a time such as 1.5s");
                if (sl.frame < 1) throw ParseError{"frame numbers start at 1"};
                if (sl.frame < lastFrame)
                    throw ParseError{"goes back in time (after frame " + std::to_string(lastFrame) + ")"};
                lastFrame = sl.frame;
            }
            // `when` refers into this list and must not be used after the erase.
            tokens.erase(tokens.begin());
            Reader r(std::move(tokens));
            std::vector<InputEvent> chord;
            sl.event = ParseEvent(r, chord);
            if (chord.empty()) {
                out.push_back(std::move(sl));
            } else {
                for (InputEvent& e : chord) {
                    sl.event = std::move(e);
                    // Copied for each key, so the whole chord shares one time and is played in one
                    // frame.
                    out.push_back(sl);
                }
            }
        } catch (const ParseError& e) {
            // A huge token quoted in full would flood the log.
            error = origin + ":" + std::to_string(number) + ": " + ShortenUtf8(e.message, 200);
            return false;
        }
        if (end == text.size()) break;
    }
    lines_ = std::move(out);
    return true;
}

// Logs the reason when it returns false, be it an unreadable file or a faulty line.
bool InputScript::Load(const std::string& path) {
    std::string error;
    auto text = Files::ReadAll(path, &error);
    if (!text) {
        Log::Error("input script: " + error);
        return false;
    }
    if (!Parse(*text, path, error)) {
        Log::Error("input script: " + error);
        return false;
    }
    return true;
}

// Writes one event so that Parse can read it back; a change to the wording in ParseEvent has to be
// made here too.
std::string InputScript::Format(long frame, const InputEvent& e) {
    std::string at = Num(e.position.x) + " " + Num(e.position.y);
    if (e.worldPosition) at = "world " + at;
    std::string f = std::to_string(frame) + " ";
    switch (e.kind) {
        case K::KeyDown: return f + "key down " + KeyCodeName(e.code);
        case K::KeyUp: return f + "key up " + KeyCodeName(e.code);
        // The position comes before the button, the order in which ParseEvent reads them.
        case K::MouseDown: return f + "mouse down " + at + " " + std::to_string(e.code);
        case K::MouseUp: return f + "mouse up " + at + " " + std::to_string(e.code);
        case K::MouseMove: return f + "mouse move " + at;
        case K::MouseWheel: return f + "mouse wheel " + Num(e.position.x) + " " + Num(e.position.y);
        case K::TouchDown: return f + "touch down " + std::to_string(e.code) + " " + at;
        case K::TouchMove: return f + "touch move " + std::to_string(e.code) + " " + at;
        case K::TouchUp: return f + "touch up " + std::to_string(e.code) + " " + at;
        case K::PadConnect: return f + "pad " + std::to_string(e.code) + " connect " + Quote(e.text);
        case K::PadDisconnect: return f + "pad " + std::to_string(e.code) + " disconnect";
        case K::PadButtonDown:
        case K::PadButtonUp:
            return f + "pad " + std::to_string(e.code) + " button " + PadButtonName(static_cast<PadButton>(e.index)) +
                   (e.kind == K::PadButtonDown ? " down" : " up");
        case K::PadAxisMove:
            return f + "pad " + std::to_string(e.code) + " axis " + PadAxisName(static_cast<PadAxis>(e.index)) + " " +
                   Num(e.value);
        case K::Text: return f + "text " + Quote(e.text);
        case K::Composition: return f + "compose " + Quote(e.text);
        case K::Quit: return f + "quit";
    }
    return f + "quit";
}

// ---- player ----

void InputScriptPlayer::Start(InputScript script) {
    Player& p = P();
    p = Player{};
    p.active = true;
    p.script = std::move(script);
    p.startTime = Time::time;
}

// Afterwards both playing and finished give false.
void InputScriptPlayer::Stop() { P() = Player{}; }
bool InputScriptPlayer::playing() { return P().active && !finished(); }
// Turns true once the last line has been pushed and stays so until Stop or another Start. An empty
// script is finished at once.
bool InputScriptPlayer::finished() { return P().active && P().next >= P().script.lines().size(); }

// Pushes the lines that are due, in file order. BeginFrame calls it before taking the queue, so
// they act in this same frame.
void InputScriptPlayer::Step() {
    Player& p = P();
    if (!p.active) return;
    ++p.frame;
    // Float frame times add up to a hair under the exact sum.
    const double elapsed = Time::time - p.startTime + 1e-6;
    const auto& lines = p.script.lines();
    while (p.next < lines.size()) {
        const ScriptLine& l = lines[p.next];
        // Parse refuses negative times, so seconds of 0 or more mark a timed line. A frame line is
        // due at its number or later, in case the line before it held it up.
        bool due = l.seconds >= 0 ? elapsed >= l.seconds : l.frame <= p.frame;
        // One line not yet due holds back those after it, which keeps the events in the order they
        // were written.
        if (!due) break;
        InputFeed::Push(l.event);
        ++p.next;
    }
}

// ---- recorder ----

void InputRecorder::Start() {
    // Takes the old observer off first; two at once would record each event twice.
    Stop();
    Recorder& r = R();
    r.active = true;
    // Started at feed frame 40, an event applied in frame 41 is noted as frame 1, the number the
    // player gives its first step.
    r.startFrame = InputFeed::frame();
    r.observer = InputFeed::AddObserver([](const InputEvent& applied, long frame) {
        Recorder& rec = R();
        // Recordable may blank out the text, so it works on a copy.
        InputEvent e = applied;
        if (!Recordable(rec, e)) return;
        long f = frame - rec.startFrame;
        // Compared with the last entry alone: a click between two moves keeps both, so it still
        // happens at the right place.
        if (!rec.entries.empty() && rec.entries.back().frame == f && SameMove(rec.entries.back().event, e))
            rec.entries.back().event = e;
        else rec.entries.push_back({f, e});
    });
}

// Throws the recorded entries away too, so Text or Save must be called before it.
void InputRecorder::Stop() {
    Recorder& r = R();
    // An id of 0 means that no recording was started.
    if (r.observer) InputFeed::RemoveObserver(r.observer);
    r = Recorder{};
}

bool InputRecorder::recording() { return R().active; }

// Can be called while recording goes on. The first line is a comment to the parser, so the result
// loads as a script.
std::string InputRecorder::Text() {
    std::string out = "# recorded input: frame, event (screen pixels, origin bottom left)\n";
    for (auto& e : R().entries) out += InputScript::Format(e.frame, e.event) + "\n";
    return out;
}

// Doesn't end the recording; later events are added and another Save writes them all.
bool InputRecorder::Save(const std::string& path) {
    std::string error;
    if (!Files::WriteAllAtomic(path, Text(), &error)) {
        Log::Error("input recording: " + error);
        return false;
    }
    Log::Message("input recording written to " + path);
    return true;
}

}  // namespace eng
