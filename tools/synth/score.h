#pragma once
// Text scores for the game's music and sounds, and the small synthesiser
// that renders them to 16-bit mono WAV at build time. A score:
//
//   # the door chime
//   tempo 120                    beats per minute (default 120)
//   rate 22050                   samples per second (default 22050)
//   loop                         music: exactly the score's length, with the
//                                last notes' release ringing on at the start
//   voice bell wave=sine volume=0.4 attack=0.005 decay=0.3 sustain=0.2 release=0.2
//   C5:0.5 E5:0.5 G5+C6:2 r | [ A4 B4 ]x2
//
// Lines after a voice line belong to that voice. Notes are a letter A-G, an
// optional # or b and an octave (C4 is middle C); r is a rest; + joins the
// notes of a chord; :N holds for N beats (default 1); [ ... ]xN repeats; |
// is a bar line for the reader and does nothing. Waves: sine, square,
// triangle, saw, noise (a seeded noise, so builds are reproducible).
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace synth {

struct ScoreError : std::runtime_error {
    ScoreError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line(line), reason(what) {}
    int line;
    std::string reason;  // without the line, for "file:line: reason"
};

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct Note {
    double start = 0;   // beats
    double length = 1;  // beats
    std::vector<double> frequencies;  // empty: a rest
};

struct Voice {
    std::string name;
    Wave wave = Wave::Sine;
    double volume = 0.3;
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
    std::vector<Note> notes;
    double beats = 0;  // total length
};

struct Score {
    double tempo = 120;
    int rate = 22050;
    bool loop = false;  // wrap the release tail onto the start
    std::vector<Voice> voices;
    double Seconds() const;
};

// Throws ScoreError naming the line of the first fault.
Score Parse(const std::string& text);
// Mono samples in -1..1, peak-limited so chords never clip.
std::vector<float> Render(const Score& score);
// A complete RIFF/WAVE file of 16-bit mono PCM.
std::string EncodeWav(const std::vector<float>& samples, int rate);

}  // namespace synth
