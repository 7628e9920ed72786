#pragma once
// Text scores for the game's music and sounds, and the small synthesiser
// that renders them at build time (16-bit WAV, or Ogg Vorbis for music).
// A score:
//
//   # the door chime
//   tempo 120                    beats per minute (default 120)
//   rate 22050                   samples per second (default 22050)
//   channels 2                   1 mono (default) or 2 stereo
//   loop                         music: exactly the score's length, with the
//                                last notes' release ringing on at the start
//   reverb size=0.6 damp=0.4     the room the voices' reverb sends play in
//   voice bell wave=sine volume=0.4 attack=0.005 decay=0.3 sustain=0.2 release=0.2
//   C5:0.5 E5:0.5 G5+C6:2 r | [ A4 B4 ]x2
//
// Lines after a voice line belong to that voice. Notes are a letter A-G, an
// optional # or b and an octave (C4 is middle C); r is a rest; + joins the
// notes of a chord; :N holds for N beats (default 1); [ ... ]xN repeats; |
// is a bar line for the reader and does nothing; pp p mp mf f ff set the
// loudness of the notes after them (until the next mark; full by default).
// Waves: sine, square, triangle, saw, noise (a seeded noise, so builds are
// reproducible). Voice settings beside the envelope: pan=-1..1 (left to
// right), detune=cents (a second oscillator that far apart, for a fuller
// tone), reverb=0..1 (how much goes to the room), vibrato=cents.
//
// Longer pieces are written in sections and laid out by a form:
//
//   section A                    notes below go to section A
//   voice lead                   a voice declared before, or a new one
//   ...
//   form A A B A                 the order the sections play in
//
// A section lasts as long as its longest voice; voices silent in it rest.
// Without a form, sections play once each in the order they were written.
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
    double start = 0;                 // beats
    double length = 1;                // beats
    double velocity = 1;              // 0..1, from the loudness marks
    std::vector<double> frequencies;  // empty: a rest
};

struct Voice {
    std::string name;
    Wave wave = Wave::Sine;
    double volume = 0.3;
    double attack = 0.01, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
    double pan = 0;                                                    // -1 left .. 1 right (stereo scores)
    double detune = 0;                                                 // cents between two oscillators; 0 is one
    double reverb = 0;                                                 // send to the room, 0..1
    double vibrato = 0;                                                // depth in cents, at 5 Hz
    std::vector<Note> notes;
    double beats = 0;  // total length
};

struct Score {
    double tempo = 120;
    int rate = 22050;
    int channels = 1;
    bool loop = false;                      // wrap the release tail onto the start
    double roomSize = 0.5, roomDamp = 0.4;  // the reverb's room
    std::vector<Voice> voices;
    double Seconds() const;
};

// Throws ScoreError naming the line of the first fault.
Score Parse(const std::string& text);
// Samples in -1..1, interleaved by channel, peak-limited so chords never clip.
std::vector<float> Render(const Score& score);
// A complete RIFF/WAVE file of 16-bit PCM.
std::string EncodeWav(const std::vector<float>& samples, int rate, int channels = 1);
// An Ogg Vorbis file at the given quality (-0.1..1); its last page holds the
// exact frame count, so a loop decoded from it stays sample-exact.
std::string EncodeVorbis(const std::vector<float>& samples, int rate, int channels, float quality);

}  // namespace synth
