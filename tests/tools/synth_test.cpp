/*
 * Exercises the synthesiser from score text to encoded audio: each test parses a short score, and
 * most go on to render it and measure the samples. Parse gives voices whose notes are placed in
 * beats, and Render turns them into one interleaved float buffer. Its length, peak, level or power
 * at one frequency is then compared with figures worked out from the score. Power and Rms take
 * their start and count in frames, not samples, and do no bounds check, so a window must end
 * inside the buffer. The encoders are judged by the bytes they write at fixed header offsets.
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
    // A rest is stored as a note without frequencies, so three items precede the bracket, and two
    // notes in each of three copies make nine in all.
    ASSERT_EQ(v.notes.size(), 3u + 2u * 3u);
    EXPECT_NEAR(v.notes[0].frequencies[0], 440.0, 1e-9);
    EXPECT_EQ(v.notes[1].frequencies.size(), 2u);
    EXPECT_NEAR(v.notes[1].frequencies[0], 554.365, 1e-3);
    EXPECT_TRUE(v.notes[2].frequencies.empty());
    // Each repeat starts where the previous copy ended.
    EXPECT_DOUBLE_EQ(v.notes[3].start, 3.5);
    EXPECT_DOUBLE_EQ(v.notes[5].start, 5.0);
    EXPECT_DOUBLE_EQ(v.notes[7].start, 6.5);
    // Half a beat, one beat and a rest of two reach 3.5; three copies of 1.5 beats add 4.5. At 120
    // beats a minute, eight beats last four seconds.
    EXPECT_DOUBLE_EQ(v.beats, 8.0);
    EXPECT_DOUBLE_EQ(s.Seconds(), 4.0);
}

TEST(Synth, FaultsNameTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* says;
    };
    const Case cases[] = {
        {"voice a\nC4 H4\n", 2, "unknown note"},
        {"voice a\n\nC4:0\n", 3, "length"},
        {"C4\n", 1, "before the first voice"},
        {"voice a wave=organ\n", 1, "unknown wave"},
        {"voice a\n[ C4 D4\n", 2, "never closed"},
        {"voice a\nC4 ]x2\n", 2, "without '['"},
        {"tempo fast\n", 1, "bad tempo"},
        {"# nothing\n", 1, "at least one voice"},
        {"voice a pan=2\n", 1, "pan must be -1 to 1"},
        {"channels 3\nvoice a\n", 1, "channels must be"},
        {"voice a reverb=1.5\n", 1, "reverb must be"},
        {"reverb room=1\nvoice a\n", 1, "unknown reverb setting"},
        {"voice a wave=sine\nC4\nvoice a volume=0.2\n", 3, "set up already"},
        {"section A\nvoice a\nC4\nsection A\n", 4, "written twice"},
        {"section A\nvoice a\nC4\nform A B\n", 4, "section 'B'"},
    };
    for (const auto& c : cases) {
        try {
            synth::Parse(c.text);
            // Reached only when Parse returns without throwing. ADD_FAILURE records the failure
            // and carries on, so the remaining cases still run.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const synth::ScoreError& e) {
            EXPECT_EQ(e.line, c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

TEST(Synth, RendersTheScoreLengthAsPcmWav) {
    auto s = synth::Parse("tempo 60\nrate 8000\nvoice a release=0.5\nC4+E4+G4+C5+E5 G4\n");
    // The buffer is mono here, so samples equal frames: 2.5 seconds at 8000 make 20000.
    auto samples = synth::Render(s);
    // Two beats at 60 bpm plus the release tail.
    EXPECT_EQ(samples.size(), static_cast<size_t>(std::ceil(2.5 * 8000)));
    float peak = 0;
    for (float x : samples) peak = std::max(peak, std::abs(x));
    // Without a lower bound, a silent render would pass the limit check below.
    EXPECT_GT(peak, 0.1f);
    EXPECT_LE(peak, 0.95f + 1e-6f);        // a five-note chord is limited, not clipped
    EXPECT_EQ(synth::Render(s), samples);  // reproducible builds

    std::string wav = synth::EncodeWav(samples, s.rate);
    // The header takes 44 bytes and each sample two, so 20000 samples give 40044 bytes.
    ASSERT_EQ(wav.size(), 44 + samples.size() * 2);
    EXPECT_EQ(wav.compare(0, 4, "RIFF"), 0);
    // Bytes 4 to 7 hold a size and are passed over; the eight compared here are the form type and
    // the first chunk's id, with its trailing space.
    EXPECT_EQ(wav.compare(8, 8, "WAVEfmt "), 0);
    uint32_t rate;
    std::memcpy(&rate, wav.data() + 24, 4);
    EXPECT_EQ(rate, 8000u);
}

TEST(Synth, LoopIsExactlyItsLengthWithTheTailAtTheStart) {
    // A rest first, so anything heard in the opening is the last note's tail.
    const char* body = "tempo 60\nrate 8000\nvoice a attack=0.001 sustain=1 release=0.5\nr C4\n";
    // The same body is rendered with and without the loop line, so the one-shot version supplies
    // the tail that the loop must carry at its start.
    auto once = synth::Render(synth::Parse(body));
    auto loop = synth::Render(synth::Parse(std::string("loop\n") + body));
    // Two beats at 60 bpm and nothing for the release, which must not lengthen a loop.
    ASSERT_EQ(loop.size(), 2u * 8000u);
    EXPECT_GT(once.size(), loop.size());
    float opening = 0;
    for (size_t i = 0; i < 2000; ++i) opening = std::max(opening, std::abs(loop[i]));
    EXPECT_GT(opening, 0.1f);
    // The note ends at frame 16000 of the one-shot render, so its frame 16100 lands on frame 100
    // of the loop. The opening rest adds nothing to it.
    EXPECT_FLOAT_EQ(loop[100], once[16000 + 100]);  // the tail, moved to the start
    EXPECT_THROW(synth::Parse("loop twice\nvoice a\nC4\n"), synth::ScoreError);
}

// Goertzel: the power of one frequency in a stretch of one channel.
double Power(const std::vector<float>& x, int channels, int channel, size_t from, size_t n, double f, int rate) {
    // w is the angle the tested frequency advances in one frame; c is the fixed factor of the
    // recurrence.
    const double w = 2 * M_PI * f / rate, c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double s0 = x[(from + i) * channels + channel] + c * s1 - s2;
        // s2 must take the old s1 before s1 is overwritten, or the recurrence loses its second
        // step back.
        s2 = s1;
        s1 = s0;
    }
    // The squared magnitude comes from the last two states alone. It is not divided by n, so only
    // results over equally long windows can be compared.
    return s1 * s1 + s2 * s2 - c * s1 * s2;
}

double Rms(const std::vector<float>& x, int channels, int channel, size_t from, size_t n) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i)
        sum += double(x[(from + i) * channels + channel]) * x[(from + i) * channels + channel];
    // n must be above zero, as the sum is divided by it.
    return std::sqrt(sum / double(n));
}

TEST(Synth, SectionsPlayInTheOrderOfTheForm) {
    auto s = synth::Parse(
        "section A\nvoice a\nC4 D4\n"
        "section B\nvoice a\nE4:2\nvoice b wave=saw\nG4\n"
        "form A B A\n");
    ASSERT_EQ(s.voices.size(), 2u);
    std::vector<double> starts;
    for (auto& n : s.voices[0].notes) starts.push_back(n.start);
    // A lasts two beats and B the longer of 2 and 1, so the second A begins at beat 4.
    EXPECT_EQ(starts, (std::vector<double>{0, 1, 2, 4, 5}));  // B lasts as long as its longest voice
    ASSERT_EQ(s.voices[1].notes.size(), 1u);
    // Voice b does not appear in A, yet its note starts with section B and not at zero.
    EXPECT_DOUBLE_EQ(s.voices[1].notes[0].start, 2);
    EXPECT_DOUBLE_EQ(s.Seconds(), 3.0);  // six beats at 120
    // Without a form, each section once, in the order written.
    auto plain = synth::Parse("section A\nvoice a\nC4\nsection B\nvoice a\nD4:3\n");
    EXPECT_DOUBLE_EQ(plain.Seconds(), 2.0);
}

TEST(Synth, LoudnessMarksSetTheNotesAfterThem) {
    // Velocity is 1 until a mark changes it. E4 is written under p and F4 under ff, so each copy
    // gives 0.45 then 1, and G4 goes on at 1 until mf.
    auto s = synth::Parse("voice a\nC4 p D4 [ E4 ff F4 ]x2 G4 mf A4\n");
    std::vector<double> v;
    for (auto& n : s.voices[0].notes) v.push_back(n.velocity);
    // A repeat plays its notes as written: its first note keeps its mark each time.
    EXPECT_EQ(v, (std::vector<double>{1, 0.45, 0.45, 1, 0.45, 1, 1, 0.75}));
    auto rendered = synth::Render(synth::Parse("rate 8000\nvoice a wave=square attack=0.001 sustain=1\nf C4 pp C4\n"));
    // Each note lasts 4000 frames at the default 120 bpm, so both windows start 1000 frames into
    // their note, past the attack.
    double loud = Rms(rendered, 1, 0, 1000, 2000), soft = Rms(rendered, 1, 0, 5000, 2000);
    EXPECT_NEAR(soft / loud, 0.3 / 0.9, 0.02);
}

TEST(Synth, StereoVoicesSitWhereTheirPanPutsThem) {
    struct Case {
        const char* pan;
        double leftOverRight;
    };
    // With constant power the pan sets an angle: 0.5 gives 67.5 degrees, and cos over sin is
    // 0.414. The 1e6 only marks hard left, where the right side is silent and the ratio would have
    // no usable value.
    const Case cases[] = {{"-1", 1e6}, {"0", 1.0}, {"1", 0.0}, {"0.5", 0.414}};
    for (const Case& c : cases) {
        auto s = synth::Parse(std::string("rate 8000\nchannels 2\nvoice a sustain=1 pan=") + c.pan + "\nA4:2\n");
        auto x = synth::Render(s);
        ASSERT_EQ(x.size() % 2, 0u);
        double l = Rms(x, 2, 0, 500, 3000), r = Rms(x, 2, 1, 500, 3000);
        if (c.leftOverRight > 1e5) EXPECT_LT(r, 1e-6) << c.pan;
        else if (c.leftOverRight == 0) EXPECT_LT(l, 1e-6) << c.pan;
        else EXPECT_NEAR(l / r, c.leftOverRight, 0.01) << c.pan;
        // Constant power: both sides together carry the same wherever the
        // voice sits (a sine of 0.3 has a power of 0.045 on each side in the middle).
        EXPECT_NEAR(l * l + r * r, 0.09, 0.002) << c.pan;
    }
}

TEST(Synth, DetuneSplitsATuneIntoTwoOscillatorsAndVibratoWidensIt) {
    const int rate = 8000;
    auto plain = synth::Render(synth::Parse("rate 8000\nvoice a sustain=1\nA4:4\n"));
    auto wide = synth::Render(synth::Parse("rate 8000\nvoice a sustain=1 detune=40\nA4:4\n"));
    // The 40 cents are the whole spread, so each oscillator lies 20 from the note, near 445.1 and
    // 434.9 Hz.
    const double up = 440 * std::pow(2.0, 20 / 1200.0), down = 440 / std::pow(2.0, 20 / 1200.0);
    // One second of each: 1 Hz bins tell 440 from 445 and 435.
    EXPECT_GT(Power(plain, 1, 0, 4000, rate, 440, rate), 50 * Power(plain, 1, 0, 4000, rate, up, rate));
    EXPECT_GT(Power(wide, 1, 0, 4000, rate, up, rate), 10 * Power(wide, 1, 0, 4000, rate, 440, rate));
    EXPECT_GT(Power(wide, 1, 0, 4000, rate, down, rate), 10 * Power(wide, 1, 0, 4000, rate, 440, rate));
    auto shaken = synth::Render(synth::Parse("rate 8000\nvoice a sustain=1 vibrato=50\nA4:4\n"));
    // A wavering pitch spreads its power to neighbouring frequencies, so less of it stays at 440
    // Hz.
    EXPECT_LT(Power(shaken, 1, 0, 4000, rate, 440, rate), 0.8 * Power(plain, 1, 0, 4000, rate, 440, rate));
}

TEST(Synth, ReverbRingsAfterTheNoteAndALoopsRoomRingsIntoItsStart) {
    const char* dry = "rate 8000\nvoice a attack=0.001 decay=0.05 sustain=0 release=0.01\nC5:0.25 r:3.75\n";
    const char* wet = "rate 8000\nvoice a attack=0.001 decay=0.05 sustain=0 release=0.01 reverb=1\nC5:0.25 r:3.75\n";
    // The dry note is 1000 frames long and its release 80, so nothing of it reaches the window at
    // frame 4000.
    auto d = synth::Render(synth::Parse(dry)), w = synth::Render(synth::Parse(wet));
    EXPECT_LT(Rms(d, 1, 0, 4000, 2000), 1e-9);  // half a second after the note: silence
    EXPECT_GT(Rms(w, 1, 0, 4000, 2000), 1e-3);  // the room still rings
    EXPECT_GT(w.size(), d.size());              // and its tail is kept
    // A loop: the note at the end, so the room's ring belongs at the start.
    auto loop =
        synth::Render(synth::Parse(std::string("loop\nrate 8000\nvoice a attack=0.001 decay=0.05 sustain=0 "
                                               "release=0.01 reverb=1\nr:3.75 C5:0.25\n")));
    ASSERT_EQ(loop.size(), 16000u);
    // The note ends exactly at the loop's end and its 80 release frames wrap to the start. A
    // window from frame 100 skips those and hears only the room.
    EXPECT_GT(Rms(loop, 1, 0, 100, 1000), 1e-3);
}

TEST(Synth, VorbisKeepsTheExactFrameCountAndChannels) {
    auto score = synth::Parse("rate 22050\nchannels 2\nvoice a pan=-0.5\nC4 E4 G4:1.37\n");
    auto x = synth::Render(score);
    std::string ogg = synth::EncodeVorbis(x, score.rate, score.channels, 0.1f);
    ASSERT_EQ(ogg.compare(0, 4, "OggS"), 0);
    size_t last = ogg.rfind("OggS");
    uint64_t granule = 0;
    // The granule position sits at byte 6 of an Ogg page header. On the last page it gives the
    // stream's length in frames, hence the halved sample count for two channels.
    std::memcpy(&granule, ogg.data() + last + 6, 8);
    EXPECT_EQ(granule, x.size() / 2);
    size_t id = ogg.find("\x01vorbis");
    ASSERT_NE(id, std::string::npos);
    // The channel count follows the packet type, the six letters and a four-byte version, which
    // puts it at offset 11.
    EXPECT_EQ(ogg[id + 11], 2);
    EXPECT_EQ(ogg, synth::EncodeVorbis(x, score.rate, score.channels, 0.1f));  // reproducible builds
}

}  // namespace
