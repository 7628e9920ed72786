/*
 * Score text is parsed into voices of timed notes, rendered to float samples and packed as a WAV.
 * The tests follow that path: beat positions and error lines from the parser first, then sample
 * counts, peak level and header bytes, and last how a looped score folds its release tail back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "tools/synth/score.h"

namespace {

TEST(Synth, ParsesNotesChordsRestsAndRepeats) {
    auto s = synth::Parse(
        "tempo 120\n"
        "voice lead wave=square volume=0.2\n"
        "A4:0.5 C#5+E5 r:2 | [ G4 Bb3:0.5 ]x3   # a comment\n");
    ASSERT_EQ(s.voices.size(), 1u);
    const auto& v = s.voices[0];
    ASSERT_EQ(v.notes.size(), 3u + 2u * 3u);
    EXPECT_NEAR(v.notes[0].frequencies[0], 440.0, 1e-9);
    EXPECT_EQ(v.notes[1].frequencies.size(), 2u);
    // C#5 lies four equal-tempered semitones above A4: 440 * 2^(4/12) = 554.365.
    EXPECT_NEAR(v.notes[1].frequencies[0], 554.365, 1e-3);
    EXPECT_TRUE(v.notes[2].frequencies.empty());
    // Each repeat starts where the previous copy ended.
    EXPECT_DOUBLE_EQ(v.notes[3].start, 3.5);
    EXPECT_DOUBLE_EQ(v.notes[5].start, 5.0);
    EXPECT_DOUBLE_EQ(v.notes[7].start, 6.5);
    EXPECT_DOUBLE_EQ(v.beats, 8.0);
    EXPECT_DOUBLE_EQ(s.Seconds(), 4.0);
}

TEST(Synth, FaultsNameTheirLine) {
    struct Case { const char* text; int line; const char* says; };
    const Case cases[] = {
        {"voice a\nC4 H4\n", 2, "unknown note"},
        {"voice a\n\nC4:0\n", 3, "length"},
        {"C4\n", 1, "before the first voice"},
        {"voice a wave=organ\n", 1, "unknown wave"},
        {"voice a\n[ C4 D4\n", 2, "never closed"},
        {"voice a\nC4 ]x2\n", 2, "without '['"},
        {"tempo fast\n", 1, "bad tempo"},
        {"# nothing\n", 1, "at least one voice"},
    };
    for (const auto& c : cases) {
        try {
            synth::Parse(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const synth::ScoreError& e) {
            EXPECT_EQ(e.line, c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Synth, RendersTheScoreLengthAsPcmWav) {
    auto s = synth::Parse("tempo 60\nrate 8000\nvoice a release=0.5\nC4+E4+G4+C5+E5 G4\n");
    auto samples = synth::Render(s);
    // Two beats at 60 bpm plus the release tail.
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::ceil(2.5 * 8000)));
    float peak = 0;
    for (float x : samples) peak = std::max(peak, std::abs(x));
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.95f + 1e-6f);  // a five-note chord is limited, not clipped
    EXPECT_EQ(synth::Render(s), samples);  // reproducible builds

    std::string wav = synth::EncodeWav(samples, s.rate);
    // The header takes 44 bytes and each 16-bit sample two: 44 + 20000 * 2 = 40044.
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
    EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
    uint32_t rate;
    // The sample rate sits at byte 24 of the header, stored little-endian.
    std::memcpy(&rate, wav.data() + 24, 4);
    EXPECT_EQ(rate, 8000u);
}

TEST(Synth, LoopIsExactlyItsLengthWithTheTailAtTheStart) {
    // A rest first, so anything heard in the opening is the last note's tail.
    const char* body = "tempo 60\nrate 8000\nvoice a attack=0.001 sustain=1 release=0.5\nr C4\n";
    auto once = synth::Render(synth::Parse(body));
    auto loop = synth::Render(synth::Parse(std::string("loop\n") + body));
    ASSERT_EQ(loop.size(), 2u * 8000u);
    EXPECT_GT(once.size(), loop.size());
    float opening = 0;
    // These 2000 samples are the first quarter second, within the half-second release.
    for (size_t i = 0; i < 2000; ++i) opening = std::max(opening, std::abs(loop[i]));
    EXPECT_GT(opening, 0.1f);
    EXPECT_FLOAT_EQ(loop[100], once[16000 + 100]);  // the tail, moved to the start
    EXPECT_THROW(synth::Parse("loop twice\nvoice a\nC4\n"), synth::ScoreError);
}

}  // namespace
