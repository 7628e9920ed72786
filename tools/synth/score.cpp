/*
 * Turns score text into samples, and samples into a WAV file. Parse first sorts the notes, as
 * plain tokens, into one list per section and voice; ParseNotes then expands each list into timed
 * notes, and the form strings the sections together on one time line counted in beats. Render
 * converts beats to seconds, adds the notes into one shared mix, sends part of it through a Room
 * per channel and scales the sum. Faults in the text surface as ScoreError, which is why tokens
 * carry their line number.
 */
#include "tools/synth/score.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <sstream>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Takes the whole of s or nothing: "1.5x" stops early, so used differs from the size and it is
// refused. Infinity and NaN are refused too, since NaN would pass the range checks of callers,
// where both comparisons come out false. What std::stod throws is turned into a ScoreError with
// the line.
double ParseNumber(const std::string& s, int line, const std::string& what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        throw ScoreError(line, "bad " + what + " '" + s + "'");
    }
}

// Counts semitones so that C4 is 60 and A4 is 69, the 440 Hz reference; twelve steps double the
// frequency. Bb3 gives (3 + 1) * 12 + 11 - 1 = 58, hence 440 * 2^(-11/12), about 233.1 Hz. Cb4
// comes out as 59, the same pitch as B3.
double NoteFrequency(const std::string& tok, int line) {
    static const std::map<char, int> kSemitone = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    if (tok.empty()) throw ScoreError(line, "empty note");
    auto it = kSemitone.find(tok[0]);
    if (it == kSemitone.end()) throw ScoreError(line, "unknown note '" + tok + "'");
    int semitone = it->second;
    size_t i = 1;
    if (i < tok.size() && (tok[i] == '#' || tok[i] == 'b')) semitone += tok[i++] == '#' ? 1 : -1;
    std::string octave = tok.substr(i);
    // Exactly one digit may follow the letter and its accidental, so "C", "C10" and "C##4" all end
    // here.
    if (octave.empty() || octave.size() > 1 || !std::isdigit(static_cast<unsigned char>(octave[0])))
        throw ScoreError(line, "note '" + tok + "' needs an octave 0-9");
    int midi = (octave[0] - '0' + 1) * 12 + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Wave ParseWave(const std::string& s, int line) {
    if (s == "sine") return Wave::Sine;
    if (s == "square") return Wave::Square;
    if (s == "triangle") return Wave::Triangle;
    if (s == "saw") return Wave::Saw;
    if (s == "noise") return Wave::Noise;
    throw ScoreError(line, "unknown wave '" + s + "'");
}

struct Token {
    std::string text;
    int line;
};

// Loudness marks and the velocity they set.
bool Dynamic(const std::string& tok, double& velocity) {
    static const std::map<std::string, double> kMarks = {{"pp", 0.3},  {"p", 0.45}, {"mp", 0.6},
                                                         {"mf", 0.75}, {"f", 0.9},  {"ff", 1.0}};
    // The marks are lower case and the note letters upper case, so "f" is loudness and "F4" a
    // note. Any other token leaves velocity as it was.
    auto it = kMarks.find(tok);
    if (it == kMarks.end()) return false;
    velocity = it->second;
    return true;
}

// Appends the notes of tokens[i..] up to a closing bracket (or the end).
void ParseNotes(const std::vector<Token>& toks, size_t& i, Voice& v, bool nested, double& velocity) {
    while (i < toks.size()) {
        const Token& t = toks[i];
        if (t.text == "|") {
            ++i;
            continue;
        }
        if (Dynamic(t.text, velocity)) {
            ++i;
            continue;
        }
        if (t.text == "[") {
            ++i;
            Voice inner;
            ParseNotes(toks, i, inner, true, velocity);
            // The nested call ran out of tokens without meeting a bracket. The error names the
            // line of the opening one, because a group may span several lines.
            if (i >= toks.size()) throw ScoreError(t.line, "'[' is never closed");
            const Token& close = toks[i++];
            int times = 1;
            // A bare "]" plays the group once; "]x2" has its count from the third character on.
            if (close.text.size() > 1) {
                if (close.text[1] != 'x') throw ScoreError(close.line, "expected ']xN', got '" + close.text + "'");
                double n = ParseNumber(close.text.substr(2), close.line, "repeat count");
                if (n < 1 || n > 64 || n != std::floor(n)) throw ScoreError(close.line, "repeat count must be 1 to 64");
                times = static_cast<int>(n);
            }
            // The group was parsed once, with starts counted from its own beginning, and is copied
            // at each repeat. With v.beats at 4 and two one-beat notes repeated twice, the starts
            // become 4, 5, 6 and 7, and v.beats ends at 8. A loudness mark in the group is not
            // replayed: in "p [ C4 f D4 ]x2" C4 is soft both times.
            for (int k = 0; k < times; ++k) {
                for (Note n : inner.notes) {
                    n.start += v.beats;
                    v.notes.push_back(n);
                }
                v.beats += inner.beats;
            }
            continue;
        }
        if (t.text[0] == ']') {
            if (!nested) throw ScoreError(t.line, "']' without '['");
            return;
        }
        std::string body = t.text;
        double length = 1;
        // The length is cut off before the chord is split, so in "G5+C6:2" both notes last two
        // beats.
        if (auto colon = body.find(':'); colon != std::string::npos) {
            length = ParseNumber(body.substr(colon + 1), t.line, "length");
            if (length <= 0 || length > 256) throw ScoreError(t.line, "length must be above 0 and at most 256 beats");
            body = body.substr(0, colon);
        }
        Note n;
        n.start = v.beats;
        n.length = length;
        n.velocity = velocity;
        // A rest is stored as a note without frequencies: it moves v.beats on like any other, and
        // Render finds nothing in it to play.
        if (body != "r") {
            std::stringstream parts(body);
            std::string part;
            while (std::getline(parts, part, '+')) n.frequencies.push_back(NoteFrequency(part, t.line));
        }
        v.notes.push_back(n);
        v.beats += length;
        ++i;
    }
}

// A sine from a table: the music's many long chords made std::sin the
// build's hottest spot, and the table is as exact as 16-bit output can show.
double TableSine(double p) {
    constexpr int kSize = 4096;
    static const std::vector<double> table = [] {
        std::vector<double> t(kSize + 1);
        for (int i = 0; i <= kSize; ++i) t[i] = std::sin(2 * kPi * i / kSize);
        return t;
    }();
    double x = p * kSize;
    int i = static_cast<int>(x);
    double f = x - i;
    return table[i] + (table[i + 1] - table[i]) * f;
}

inline double Oscillator(Wave w, double phase, uint32_t& noise) {
    // Only the fraction of the cycle counts, so callers may let the phase grow without wrapping
    // it. All waves stay within -1 to 1.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return TableSine(p);
        case Wave::Square: return p < 0.5 ? 1 : -1;
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
        // Noise ignores the phase, so a note's pitch does not change it. The generator steps once
        // per call; its upper 24 bits, divided by 2^23 and shifted down by 1, give values from -1
        // up to just below 1.
        case Wave::Noise: noise = noise * 1664525u + 1013904223u; return (noise >> 8) / double(1u << 23) - 1.0;
    }
    return 0;
}

// Attack, decay, sustain while held, release after the note's length.
double Envelope(const Voice& v, double t, double held) {
    if (t < v.attack) return t / v.attack;
    if (t < v.attack + v.decay) return 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    if (t < held) return v.sustain;
    // The release is counted from the end of the decay when the note is shorter than attack and
    // decay together.
    double after = t - std::max(held, v.attack + v.decay);
    return after < v.release ? v.sustain * (1 - after / v.release) : 0;
}

// Writes the low byte first whatever the machine's own byte order, as RIFF files require; Put32
// likewise puts the low half first.
void Put16(std::string& out, uint16_t v) {
    out.push_back(char(v & 0xff));
    out.push_back(char(v >> 8));
}
void Put32(std::string& out, uint32_t v) {
    Put16(out, v & 0xffff);
    Put16(out, v >> 16);
}

}  // namespace

// The longest voice sets the length: 8 beats at tempo 120 are 4 seconds. Release and reverb tails
// are not included; Render adds them.
double Score::Seconds() const {
    double beats = 0;
    for (auto& v : voices) beats = std::max(beats, v.beats);
    return beats * 60.0 / tempo;
}

namespace {

// key=value settings of one line, checked against their ranges.
void ReadSettings(std::stringstream& words, int line,
                  const std::function<void(const std::string&, const std::string&)>& set) {
    std::string kv;
    while (words >> kv) {
        auto eq = kv.find('=');
        if (eq == std::string::npos) throw ScoreError(line, "expected key=value, got '" + kv + "'");
        set(kv.substr(0, eq), kv.substr(eq + 1));
    }
}

double InRange(const std::string& key, const std::string& value, int line, double lo, double hi) {
    double num = ParseNumber(value, line, key);
    if (num < lo || num > hi) {
        std::ostringstream range;
        range << key << " must be " << lo << " to " << hi;
        throw ScoreError(line, range.str());
    }
    return num;
}

void SetVoice(Voice& v, const std::string& key, const std::string& value, int line) {
    if (key == "wave") v.wave = ParseWave(value, line);
    else if (key == "pan") v.pan = InRange(key, value, line, -1, 1);
    else if (key == "detune") v.detune = InRange(key, value, line, 0, 100);
    else if (key == "vibrato") v.vibrato = InRange(key, value, line, 0, 100);
    else if (key == "reverb") v.reverb = InRange(key, value, line, 0, 1);
    else {
        // The remaining settings are all numbers from 0 to 10 and share one check before the key
        // is looked up. Times of 0 become 0.001 because Envelope divides by them, and a sustain
        // above 1 is capped at 1, the peak of the attack.
        double num = InRange(key, value, line, 0, 10);
        if (key == "volume") v.volume = num;
        else if (key == "attack") v.attack = std::max(num, 0.001);
        else if (key == "decay") v.decay = std::max(num, 0.001);
        else if (key == "sustain") v.sustain = std::min(num, 1.0);
        else if (key == "release") v.release = std::max(num, 0.001);
        else throw ScoreError(line, "unknown voice setting '" + key + "'");
    }
}

// The notes one voice plays in one section.
struct Part {
    // An index into Score::voices and not a pointer, since that vector can still grow and move its
    // elements while lines are being read.
    size_t voice;
    std::vector<Token> tokens;
};
struct Section {
    std::string name;
    std::vector<Part> parts;
};

}  // namespace

Score Parse(const std::string& text) {
    Score s;
    std::vector<Section> sections(1);  // the first, unnamed one holds notes outside any section
    std::vector<std::string> form;
    int formLine = 0;
    // The token list that note lines append to. It points into the last section's parts, so it
    // must be set anew whenever a section is opened or a part is added.
    Part* current = nullptr;
    auto findVoice = [&](const std::string& name) -> long {
        for (size_t i = 0; i < s.voices.size(); ++i)
            if (s.voices[i].name == name) return static_cast<long>(i);
        return -1;
    };
    std::stringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // '#' also marks sharps: a comment starts only at a '#' after a space or at the line's start.
        for (size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1)) {
            // In "C#4 r # end" the first # follows a letter and stays; the second follows a space
            // and cuts the line there.
            if (hash == 0 || raw[hash - 1] == ' ' || raw[hash - 1] == '\t') {
                raw.resize(hash);
                break;
            }
        }
        std::stringstream words(raw);
        std::string first;
        if (!(words >> first)) continue;
        if (first == "loop") {
            std::string extra;
            if (words >> extra) throw ScoreError(line, "loop takes no value");
            s.loop = true;
            continue;
        }
        if (first == "tempo" || first == "rate" || first == "channels") {
            std::string value;
            if (!(words >> value)) throw ScoreError(line, first + " needs a value");
            if (first == "tempo") s.tempo = InRange("tempo", value, line, 10, 400);
            else if (first == "rate") s.rate = static_cast<int>(InRange("rate", value, line, 8000, 48000));
            else s.channels = static_cast<int>(InRange("channels", value, line, 1, 2));
            // The range check alone would let 1.5 through, and the cast would turn it into 1, so
            // the text itself must be "1" or "2".
            if (first == "channels" && value != "1" && value != "2") throw ScoreError(line, "channels must be 1 or 2");
            continue;
        }
        if (first == "reverb") {
            ReadSettings(words, line, [&](const std::string& key, const std::string& value) {
                if (key == "size") s.roomSize = InRange(key, value, line, 0, 1);
                else if (key == "damp") s.roomDamp = InRange(key, value, line, 0, 1);
                else throw ScoreError(line, "unknown reverb setting '" + key + "'");
            });
            continue;
        }
        if (first == "section") {
            std::string name, extra;
            if (!(words >> name)) throw ScoreError(line, "section needs a name");
            if (words >> extra) throw ScoreError(line, "a section's name is one word");
            for (auto& sec : sections)
                if (sec.name == name) throw ScoreError(line, "section '" + name + "' is written twice");
            sections.push_back({name, {}});
            // A new section starts with no voice chosen, so its notes need a voice line first,
            // even for a voice declared earlier.
            current = nullptr;
            continue;
        }
        if (first == "form") {
            std::string name;
            while (words >> name) form.push_back(name);
            if (form.empty()) throw ScoreError(line, "form needs the sections to play");
            formLine = line;
            continue;
        }
        if (first == "voice") {
            std::string name;
            if (!(words >> name)) throw ScoreError(line, "voice needs a name");
            long index = findVoice(name);
            // Remembers where the settings begin, because the probe below consumes the first of
            // them just to learn whether there are any.
            std::streampos settings = words.tellg();
            std::string probe;
            bool hasSettings = static_cast<bool>(words >> probe);
            if (index >= 0 && hasSettings)
                throw ScoreError(line, "voice '" + name + "' is set up already; later lines only name it");
            if (index < 0) {
                Voice v;
                v.name = name;
                // The probe may have left the stream at its end or failed; the flags must be
                // cleared before the position can be set back.
                words.clear();
                words.seekg(settings);
                ReadSettings(words, line,
                             [&](const std::string& key, const std::string& value) { SetVoice(v, key, value, line); });
                s.voices.push_back(std::move(v));
                index = static_cast<long>(s.voices.size()) - 1;
            }
            auto& parts = sections.back().parts;
            current = nullptr;
            // A voice named again in the same section goes on with its old token list, so its
            // notes follow the earlier ones in time, and a bracket opened there may be closed
            // here.
            for (auto& p : parts)
                if (p.voice == static_cast<size_t>(index)) current = &p;
            if (!current) {
                parts.push_back({static_cast<size_t>(index), {}});
                current = &parts.back();
            }
            continue;
        }
        if (!current) throw ScoreError(line, "notes before the first voice line");
        // The first word was taken to look for a keyword but is a note here, so the line is read
        // again from its start. The flags are cleared first because a line of one word has already
        // reached its end.
        words.clear();
        words.seekg(0);
        std::string tok;
        while (words >> tok) {
            // Brackets may touch their notes: "[C4" or "E4]x2".
            while (tok.size() > 1 && tok[0] == '[') {
                current->tokens.push_back({"[", line});
                tok = tok.substr(1);
            }
            // "E4]x2" becomes "E4" and "]x2"; a token that starts with the bracket is kept whole.
            // Tokens are never empty, which lets ParseNotes look at their first character
            // unchecked.
            auto close = tok.find(']');
            if (close != std::string::npos && close > 0) {
                current->tokens.push_back({tok.substr(0, close), line});
                tok = tok.substr(close);
            }
            current->tokens.push_back({tok, line});
        }
    }
    if (s.voices.empty()) throw ScoreError(1, "a score needs at least one voice");

    // Each section's notes, per voice, from the section's start.
    std::vector<std::vector<Voice>> played(sections.size(), std::vector<Voice>(s.voices.size()));
    std::vector<double> lengths(sections.size(), 0);
    for (size_t k = 0; k < sections.size(); ++k) {
        for (auto& part : sections[k].parts) {
            size_t i = 0;
            // Full loudness again for each voice in each section, so a mark does not carry over
            // from one section to the next, whatever order the form plays them in.
            double velocity = 1;
            ParseNotes(part.tokens, i, played[k][part.voice], false, velocity);
            lengths[k] = std::max(lengths[k], played[k][part.voice].beats);
        }
    }
    std::vector<size_t> order;
    if (form.empty()) {
        // Without a form the sections play as written; the unnamed first one is left out if it has
        // no parts.
        for (size_t k = 0; k < sections.size(); ++k)
            if (k > 0 || !sections[0].parts.empty()) order.push_back(k);
    } else {
        for (auto& name : form) {
            // The search starts at 1 because the unnamed section cannot be called by a form.
            size_t k = 1;
            while (k < sections.size() && sections[k].name != name) ++k;
            if (k == sections.size())
                throw ScoreError(formLine, "form names section '" + name + "', which is not written");
            order.push_back(k);
        }
    }
    // With A lasting 8 beats and B 4, the form A B A starts its sections at 0, 8 and 12, and at
    // ends at 20. The notes are copied, so a section can be played again with another offset.
    double at = 0;
    for (size_t k : order) {
        for (size_t v = 0; v < s.voices.size(); ++v) {
            for (Note n : played[k][v].notes) {
                n.start += at;
                s.voices[v].notes.push_back(n);
            }
        }
        at += lengths[k];
    }
    // Without sections a voice's length is its own; with them, the form's.
    for (size_t v = 0; v < s.voices.size(); ++v) s.voices[v].beats = sections.size() == 1 ? played[0][v].beats : at;
    return s;
}

namespace {

// A small stereo room: parallel damped combs, then allpasses (the classic
// Schroeder shape), with slightly different delays per side for width.
class Room {
public:
    Room(int rate, double size, double damp, int side) : damp_(damp) {
        static const int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
        static const int kPasses[] = {556, 441, 341};
        // The delays are given in samples at 44100 Hz and scaled to the actual rate. At 22050 the
        // first comb has 1116 * 0.5 + 1 = 559 samples on side 0 and 570 on side 1. The added 1
        // keeps a line from ever being empty.
        double scale = rate / 44100.0;
        for (int c : kCombs)
            combs_.push_back({std::vector<double>(static_cast<size_t>((c + side * 23) * scale) + 1), 0, 0});
        for (int a : kPasses)
            passes_.push_back({std::vector<double>(static_cast<size_t>((a + side * 23) * scale) + 1), 0, 0});
        // Runs from 0.7 to 0.98 as size goes from 0 to 1. It must stay below 1, or the combs would
        // not die away.
        feedback_ = 0.7 + 0.28 * size;
    }
    double Process(double in) {
        double out = 0;
        for (auto& c : combs_) {
            double y = c.line[c.at];
            // Smooths what is fed back, so high tones fade sooner than low ones; the more damp,
            // the stronger the effect.
            c.filter = y * (1 - damp_) + c.filter * damp_;
            c.line[c.at] = in + c.filter * feedback_;
            if (++c.at == c.line.size()) c.at = 0;
            out += y;
        }
        out /= static_cast<double>(combs_.size());
        for (auto& a : passes_) {
            double buffered = a.line[a.at];
            // Store before out is replaced: the line needs this stage's input, while the next
            // stage takes its output.
            a.line[a.at] = out + buffered * 0.5;
            if (++a.at == a.line.size()) a.at = 0;
            out = buffered - out;
        }
        return out;
    }

private:
    // A ring buffer: the slot at is read and then overwritten, so a value returns after
    // line.size() steps. Only the combs use filter.
    struct Line {
        std::vector<double> line;
        size_t at;
        double filter;
    };
    std::vector<Line> combs_, passes_;
    double damp_, feedback_ = 0.8;
};

}  // namespace

std::vector<float> Render(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    const int channels = score.channels;
    double tail = 0;
    bool anyReverb = false;
    for (auto& v : score.voices) {
        tail = std::max(tail, v.release);
        anyReverb = anyReverb || v.reverb > 0;
    }
    if (anyReverb) tail += 1.5 + 2.0 * score.roomSize;  // the room rings on
    // A loop is exactly the score's length, so a player repeating it keeps the beat.
    if (score.loop) tail = 0;
    // At least one sample, so that the remainder by count below is defined even for a score
    // without any beats.
    size_t count = std::max<size_t>(1, static_cast<size_t>(std::ceil((score.Seconds() + tail) * score.rate)));
    std::vector<double> mix(count * channels, 0.0), send(anyReverb ? count : 0, 0.0);
    // One fixed seed and one running state for the whole score: the result is repeatable, yet two
    // noise notes do not sound the same stretch.
    uint32_t noise = 12345;
    for (auto& v : score.voices) {
        // Constant-power pan; a mono score takes the voice at full level.
        double left = 1, right = 1;
        if (channels == 2) {
            // The angle goes from 0 at the left to a quarter turn at the right. The factor sqrt(2)
            // makes both sides 1 in the centre, the same level as in mono; hard left gives about
            // 1.41 and 0.
            double angle = (v.pan + 1) * kPi / 4;
            left = std::cos(angle) * std::sqrt(2.0);
            right = std::sin(angle) * std::sqrt(2.0);
        }
        // Half the detune goes up and half down: at 12 cents one oscillator is 6 cents sharp and
        // the other 6 flat.
        const double spread = v.detune > 0 ? std::pow(2.0, v.detune / 2400.0) : 1.0;
        const double wobble = v.vibrato > 0 ? std::pow(2.0, v.vibrato / 1200.0) - 1.0 : 0.0;
        for (auto& n : v.notes) {
            double held = n.length * secondsPerBeat;
            size_t from = static_cast<size_t>(n.start * secondsPerBeat * score.rate);
            size_t span = static_cast<size_t>((held + v.release) * score.rate);
            double level = v.volume * n.velocity;
            for (double f : n.frequencies) {
                // A loop's tail rings on at its start, where the next pass will be.
                size_t end = score.loop ? std::min(span, count) : std::min(span, count > from ? count - from : 0);
                // The second oscillator starts a quarter cycle ahead, so the pair does not begin
                // in step.
                double phaseA = 0, phaseB = 0.25;
                size_t at = from % count;
                for (size_t k = 0; k < end; ++k, at = at + 1 == count ? 0 : at + 1) {
                    double t = double(k) / score.rate;
                    double bend = wobble > 0 ? 1 + wobble * TableSine(std::fmod(5.0 * t, 1.0)) : 1.0;
                    double x;
                    // At a steady pitch the phase follows directly from the time. Once vibrato
                    // bends the pitch, f * t would jump, so the other branches add up the phase
                    // sample by sample.
                    if (v.detune == 0 && v.vibrato == 0) {
                        x = Oscillator(v.wave, f * t, noise);
                    } else if (v.detune > 0) {
                        x = 0.5 * (Oscillator(v.wave, phaseA, noise) + Oscillator(v.wave, phaseB, noise));
                        phaseA += f * spread * bend / score.rate;
                        phaseB += f / spread * bend / score.rate;
                    } else {
                        x = Oscillator(v.wave, phaseA, noise);
                        phaseA += f * bend / score.rate;
                    }

                    double y = level * Envelope(v, t, held) * x;
                    if (channels == 2) {
                        mix[2 * at] += y * left;
                        mix[2 * at + 1] += y * right;
                    } else {
                        mix[at] += y;
                    }
                    // The send is mono and taken before panning, so a voice's pan does not alter
                    // its share of the room.
                    if (anyReverb) send[at] += y * v.reverb;
                }
            }
        }
    }
    if (anyReverb) {
        // A loop runs through the room twice and keeps the second pass, so
        // the tail of its end rings on into its start as it will in play.
        for (int c = 0; c < channels; ++c) {
            // The room is made outside the pass loop because its delay lines must keep their
            // contents from the first pass to the second. Both sides hear the same send and differ
            // only in their delays.
            Room room(score.rate, score.roomSize, score.roomDamp, c);
            for (int pass = score.loop ? 0 : 1; pass < 2; ++pass)
                for (size_t i = 0; i < count; ++i) {
                    double wet = room.Process(send[i]);
                    if (pass == 1) mix[i * channels + c] += 0.6 * wet;
                }
        }
    }
    double peak = 0;
    for (double x : mix) peak = std::max(peak, std::abs(x));
    // One gain for the whole piece keeps the balance between notes: a peak of 1.9 halves
    // everything. Quieter mixes are not raised.
    double gain = peak > 0.95 ? 0.95 / peak : 1.0;
    std::vector<float> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) out[i] = static_cast<float>(mix[i] * gain);
    return out;
}

std::string EncodeWav(const std::vector<float>& samples, int rate, int channels) {
    std::string out;
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The RIFF size leaves out its own 8 leading bytes: 44 bytes of header less 8 make 36.
    Put32(out, 36 + data);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, static_cast<uint16_t>(channels));
    Put32(out, rate);
    Put32(out, rate * 2 * channels);
    Put16(out, static_cast<uint16_t>(2 * channels));
    Put16(out, 16);
    out += "data";
    Put32(out, data);
    for (float s : samples) {
        // Clamped first, because a value beyond 16 bits would wrap round in the cast to a loud
        // click of the opposite sign.
        float c = std::clamp(s, -1.0f, 1.0f);
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace synth
