/*
 * Turns score text into samples and samples into the bytes of a WAV file. Parse collects each
 * voice's tokens and passes them to ParseNotes, which lays the notes out in beats; Render turns
 * beats into sample positions and mixes the voices; EncodeWav adds the header. Faults in the text
 * leave as ScoreError with their line. Render does no checks of its own and relies on the ranges
 * Parse enforces, such as a tempo above zero and envelope times of at least a millisecond.
 */
#include "tools/synth/score.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <sstream>

namespace synth {

namespace {

constexpr double kPi = 3.14159265358979323846;

double ParseNumber(const std::string& s, int line, const std::string& what) {
    try {
        size_t used = 0;
        double v = std::stod(s, &used);
        // stod stops at the first character it cannot use, so the whole string must have been
        // consumed: "0.5x" uses 3 of 4 characters and is refused. Infinity and NaN are refused
        // too. The throw is caught just below and becomes a ScoreError, like stod's own
        // exceptions.
        if (used != s.size() || !std::isfinite(v)) throw std::invalid_argument(s);
        return v;
    } catch (const std::exception&) {
        throw ScoreError(line, "bad " + what + " '" + s + "'");
    }
}

double NoteFrequency(const std::string& tok, int line) {
    // Semitones above C within one octave.
    static const std::map<char, int> kSemitone = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                  {'G', 7}, {'A', 9}, {'B', 11}};
    if (tok.empty()) throw ScoreError(line, "empty note");
    auto it = kSemitone.find(tok[0]);
    if (it == kSemitone.end()) throw ScoreError(line, "unknown note '" + tok + "'");
    int semitone = it->second;
    size_t i = 1;
    // The result may leave 0 to 11 and carries into the next octave by itself: Cb4 is 60 - 1 = 59,
    // the same as B3.
    if (i < tok.size() && (tok[i] == '#' || tok[i] == 'b')) semitone += tok[i++] == '#' ? 1 : -1;
    std::string octave = tok.substr(i);
    if (octave.empty() || octave.size() > 1 || !std::isdigit(static_cast<unsigned char>(octave[0])))
        throw ScoreError(line, "note '" + tok + "' needs an octave 0-9");
    // MIDI numbering, where C4 is (4 + 1) * 12 = 60 and A4 is 69, the 440 Hz reference. Every 12
    // steps double the frequency.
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

// Keeps the source line with each word, since the notes are parsed only after the whole voice has
// been read.
struct Token {
    std::string text;
    int line;
};

// Appends the notes of tokens[i..] up to a closing bracket (or the end).
void ParseNotes(const std::vector<Token>& toks, size_t& i, Voice& v, bool nested) {
    while (i < toks.size()) {
        const Token& t = toks[i];
        if (t.text == "|") { ++i; continue; }
        if (t.text == "[") {
            ++i;
            Voice inner;
            // The group is parsed into a voice of its own that starts at beat 0. The nested call
            // stops on the closing token without consuming it, so reaching the end here means
            // there was none.
            ParseNotes(toks, i, inner, true);
            if (i >= toks.size()) throw ScoreError(t.line, "'[' is never closed");
            const Token& close = toks[i++];
            int times = 1;
            // The closing token is "]" for one pass or "]xN" for N; the count starts at its third
            // character.
            if (close.text.size() > 1) {
                if (close.text[1] != 'x') throw ScoreError(close.line, "expected ']xN', got '" + close.text + "'");
                double n = ParseNumber(close.text.substr(2), close.line, "repeat count");
                if (n < 1 || n > 64 || n != std::floor(n)) throw ScoreError(close.line, "repeat count must be 1 to 64");
                times = static_cast<int>(n);
            }
            // Each pass is shifted by the beats so far: a 2-beat group met at beat 4 and played
            // twice starts at 4 and 6 and leaves the voice at 8.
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
        // For "G5+C6:2" the length is 2 and the body "G5+C6". The length applies to the whole
        // chord.
        if (auto colon = body.find(':'); colon != std::string::npos) {
            length = ParseNumber(body.substr(colon + 1), t.line, "length");
            if (length <= 0 || length > 256) throw ScoreError(t.line, "length must be above 0 and at most 256 beats");
            body = body.substr(0, colon);
        }
        Note n;
        n.start = v.beats;
        n.length = length;
        // A rest keeps its frequency list empty but still moves the voice on by its length.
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

double Oscillator(Wave w, double phase, uint32_t& noise) {
    // Phase counts cycles, so its fraction is the place within the current one, from 0 up to 1.
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Square: return p < 0.5 ? 1 : -1;
        // Rises from -1 at 0 to 1 at one half, then falls back to -1.
        case Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw: return 2 * p - 1;
        case Wave::Noise:
            // Unsigned overflow wraps by definition, so the sequence is the same everywhere. The
            // top 24 bits divided by 2^23 give 0 up to 2, shifted to -1 up to 1. Phase plays no
            // part, so a noise note's pitch has no effect.
            noise = noise * 1664525u + 1013904223u;
            return (noise >> 8) / double(1u << 23) - 1.0;
    }
    return 0;
}

// Attack, decay, sustain while held, release after the note's length.
double Envelope(const Voice& v, double t, double held) {
    // t and held are seconds from the note's start. The stages meet without a jump: attack ends at
    // 1, decay ends at the sustain level and release falls from there to 0. The divisions need
    // times above zero.
    if (t < v.attack) return t / v.attack;
    if (t < v.attack + v.decay) return 1 - (1 - v.sustain) * (t - v.attack) / v.decay;
    if (t < held) return v.sustain;
    double after = t - std::max(held, v.attack + v.decay);
    return after < v.release ? v.sustain * (1 - after / v.release) : 0;
}

// Low byte first, as WAV requires, whatever the byte order of the machine.
void Put16(std::string& out, uint16_t v) { out.push_back(char(v & 0xff)); out.push_back(char(v >> 8)); }
void Put32(std::string& out, uint32_t v) { Put16(out, v & 0xffff); Put16(out, v >> 16); }

}  // namespace

double Score::Seconds() const {
    double beats = 0;
    // The longest voice sets the length: 8 beats at tempo 120 last 4 seconds.
    for (auto& v : voices) beats = std::max(beats, v.beats);
    return beats * 60.0 / tempo;
}

Score Parse(const std::string& text) {
    Score s;
    std::vector<Token> pending;
    // Points into s.voices, where push_back may move the elements, so it is set again after every
    // push.
    Voice* current = nullptr;
    // Notes wait in pending until their voice ends, which lets a bracket open on one line and
    // close on another.
    auto flush = [&] {
        if (!current) return;
        size_t i = 0;
        ParseNotes(pending, i, *current, false);
        pending.clear();
    };
    std::stringstream in(text);
    std::string raw;
    for (int line = 1; std::getline(in, raw); ++line) {
        // '#' also marks sharps: a comment starts only at a '#' after a space or at the line's start.
        for (size_t hash = raw.find('#'); hash != std::string::npos; hash = raw.find('#', hash + 1)) {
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
        // Both are values of the whole score: they may stand anywhere, even between a voice's
        // notes, and the last one given counts for everything.
        if (first == "tempo" || first == "rate") {
            std::string value;
            if (!(words >> value)) throw ScoreError(line, first + " needs a value");
            double v = ParseNumber(value, line, first);
            if (first == "tempo") {
                if (v < 10 || v > 400) throw ScoreError(line, "tempo must be 10 to 400");
                s.tempo = v;
            } else {
                if (v < 8000 || v > 48000) throw ScoreError(line, "rate must be 8000 to 48000");
                s.rate = static_cast<int>(v);
            }
            continue;
        }
        if (first == "voice") {
            // The previous voice must take its notes before the push below can move it and before
            // current changes.
            flush();
            Voice v;
            if (!(words >> v.name)) throw ScoreError(line, "voice needs a name");
            std::string kv;
            while (words >> kv) {
                auto eq = kv.find('=');
                if (eq == std::string::npos) throw ScoreError(line, "expected key=value, got '" + kv + "'");
                std::string key = kv.substr(0, eq), value = kv.substr(eq + 1);
                // Handled first because its value is a word, while every other setting goes
                // through the number check.
                if (key == "wave") { v.wave = ParseWave(value, line); continue; }
                double num = ParseNumber(value, line, key);
                if (num < 0 || num > 10) throw ScoreError(line, key + " must be 0 to 10");
                if (key == "volume") v.volume = num;
                else if (key == "attack") v.attack = std::max(num, 0.001);
                else if (key == "decay") v.decay = std::max(num, 0.001);
                else if (key == "sustain") v.sustain = std::min(num, 1.0);
                else if (key == "release") v.release = std::max(num, 0.001);
                else throw ScoreError(line, "unknown voice setting '" + key + "'");
            }
            s.voices.push_back(std::move(v));
            current = &s.voices.back();
            continue;
        }
        if (!current) throw ScoreError(line, "notes before the first voice line");
        // The first word was already taken to look for a keyword, so the line is read again from
        // its start. clear() drops the end-of-input state that a line of one word leaves behind.
        words.clear();
        words.seekg(0);
        std::string tok;
        while (words >> tok) {
            // Brackets may touch their notes: "[C4" or "E4]x2".
            while (tok.size() > 1 && tok[0] == '[') { pending.push_back({"[", line}); tok = tok.substr(1); }
            // "E4]x2" becomes "E4" and "]x2". A token that starts with the bracket is already
            // whole and stays as it is.
            auto close = tok.find(']');
            if (close != std::string::npos && close > 0) {
                pending.push_back({tok.substr(0, close), line});
                tok = tok.substr(close);
            }
            pending.push_back({tok, line});
        }
    }
    // No voice line follows the last voice, so its notes are taken here.
    flush();
    if (s.voices.empty()) throw ScoreError(1, "a score needs at least one voice");
    return s;
}

std::vector<float> Render(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    // Room for the longest release after the last beat.
    double tail = 0;
    for (auto& v : score.voices) tail = std::max(tail, v.release);
    // A loop is exactly the score's length, so a player repeating it keeps the beat.
    if (score.loop) tail = 0;
    // Rounded up so that no part of a sample is lost: 4 seconds plus a release of 0.25 at 22050 is
    // 93712.5, hence 93713. At least one sample is made even for a score without notes.
    size_t count = std::max<size_t>(1, static_cast<size_t>(std::ceil((score.Seconds() + tail) * score.rate)));
    std::vector<double> mix(count, 0.0);
    // One fixed seed shared by all notes makes each run give the same samples, while successive
    // noise notes still differ.
    uint32_t noise = 12345;
    for (auto& v : score.voices) {
        for (auto& n : v.notes) {
            double held = n.length * secondsPerBeat;
            size_t from = static_cast<size_t>(n.start * secondsPerBeat * score.rate);
            // Covers the release as well, so a note overlaps the one that follows it.
            size_t span = static_cast<size_t>((held + v.release) * score.rate);
            for (double f : n.frequencies) {
                // A loop's tail rings on at its start, where the next pass will be.
                size_t end = score.loop ? std::min(span, count) : std::min(span, count > from ? count - from : 0);
                for (size_t k = 0; k < end; ++k) {
                    double t = double(k) / score.rate;
                    // The remainder wraps a loop's tail to the start. Without a loop, end already
                    // keeps from + k below count, so it changes nothing. Notes are added up, so
                    // chords and voices can exceed 1 until the scaling below.
                    mix[(from + k) % count] += v.volume * Envelope(v, t, held) * Oscillator(v.wave, f * t, noise);
                }
            }
        }
    }
    double peak = 0;
    for (double x : mix) peak = std::max(peak, std::abs(x));
    // Only loud mixes are scaled, and all samples by the same factor, so the balance is kept: a
    // peak of 1.9 gives a gain of 0.5.
    double gain = peak > 0.95 ? 0.95 / peak : 1.0;
    std::vector<float> out(count);
    for (size_t i = 0; i < count; ++i) out[i] = static_cast<float>(mix[i] * gain);
    return out;
}

std::string EncodeWav(const std::vector<float>& samples, int rate) {
    std::string out;
    uint32_t data = static_cast<uint32_t>(samples.size() * 2);
    out += "RIFF";
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    Put32(out, 36 + data);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);  // PCM
    Put16(out, 1);  // mono
    Put32(out, rate);
    // Bytes per second, at two bytes a sample; then come the bytes per sample frame and the bits
    // per sample.
    Put32(out, rate * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, data);
    for (float s : samples) {
        float c = std::clamp(s, -1.0f, 1.0f);
        // Scaling by 32767 keeps both ends in range. The unsigned cast keeps the two's complement
        // bits: -1 becomes -32767, stored as 0x8001.
        Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767.0f))));
    }
    return out;
}

}  // namespace synth
