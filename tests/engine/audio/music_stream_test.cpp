// Long sounds stream from their file: only the header is read when they
// load, a stream opens when one plays and closes when it stops, and a loop
// runs on with no gap.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound_stream.h"
#include "support/engine_fixture.h"
#include "tools/synth/score.h"

namespace {

using namespace eng;
using testing_support::EngineTest;

std::string Wav(std::vector<float> samples, int rate) { return synth::EncodeWav(samples, rate); }
// Zeroed samples, one channel; six seconds at 8000 Hz are 48000 samples.
std::string Silent(double seconds, int rate = 8000) {
    return Wav(std::vector<float>(static_cast<size_t>(seconds * rate)), rate);
}

class MusicStream : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearCache();
    }
    void TearDown() override {
        EngineTest::TearDown();
        Resources::ClearCache();
    }
};

// Whether a sound streams is decided by how long it lasts, and the length is known in both cases
// without anything decoded for a device.
TEST_F(MusicStream, LongSoundsStreamAndShortOnesStayDecoded) {
    struct Case {
        const char* file;
        std::string bytes;
        bool streamed;
        float length;
    };
    // The limit itself counts as long: a sound of exactly kStreamSeconds streams. The stereo
    // Vorbis case holds 2 * 6 * 22050 interleaved values, which is six seconds and not twelve.
    const Case cases[] = {
        {"long.wav", Silent(6), true, 6},
        {"exactly.wav", Silent(AudioClip::kStreamSeconds), true, AudioClip::kStreamSeconds},
        {"short.wav", Silent(1.5), false, 1.5f},
        {"fast.wav", Silent(7, 44100), true, 7},
        {"long.ogg", synth::EncodeVorbis(std::vector<float>(2 * 6 * 22050), 22050, 2, 0.1f), true, 6},
        {"short.ogg", synth::EncodeVorbis(std::vector<float>(22050), 22050, 1, 0.1f), false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        assets.Write(std::string("sound/") + c.file, c.bytes);
        // The name keeps its extension here because long and short each exist as both .wav and
        // .ogg.
        auto clip = Resources::Load<AudioClip>(std::string("sound/") + c.file);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->streamed(), c.streamed);
        EXPECT_NEAR(clip->length, c.length, 1e-3);
        EXPECT_FALSE(clip->deviceData);  // headless: nothing decoded for a device either way
    }
}

// Three looping tracks sit on inactive children, so loading the scene opens no stream. Activating
// one child starts its track and opens a single stream, and deactivating it closes that stream
// within the call.
TEST_F(MusicStream, AStreamOpensOnlyWhileItsLoopPlays) {
    for (const char* n : {"a", "b", "c"}) assets.Write(std::string("music/") + n + ".wav", Silent(6));
    assets.Write("sound/click.wav", Silent(0.1));
    AddScene("room", R"(objects:
  - name: bgm
    children:
      - { name: "1", active: false, components: [ { AudioSource: { clip: music/a, loop: true } } ] }
      - { name: "2", active: false, components: [ { AudioSource: { clip: music/b, loop: true } } ] }
      - { name: "3", active: false, components: [ { AudioSource: { clip: music/c, loop: true } } ] }
  - name: click
    components: [ { AudioSource: { clip: sound/click, playOnAwake: false } } ]
)");
    ASSERT_TRUE(Scenes::LoadNow("room"));
    AudioDevice& device = AudioDevice::Get();
    EXPECT_EQ(device.OpenStreams(), 0);
    GameObject* two = GameObject::Find("bgm")->FindChild("2");
    two->SetActive(true);
    Frames(3);
    EXPECT_EQ(device.OpenStreams(), 1);
    // Asserted rather than expected, since the next lines index the first voice.
    ASSERT_EQ(device.Voices().size(), 1u);
    EXPECT_TRUE(device.Voices()[0].streamed);
    EXPECT_TRUE(device.Voices()[0].loop);
    GameObject::Find("click")->GetComponent<AudioSource>()->Play();
    EXPECT_EQ(device.OpenStreams(), 1);  // the short sound is no stream
    two->SetActive(false);
    EXPECT_EQ(device.OpenStreams(), 0);
}

// A ramp of distinct values, written and read back as 16-bit samples.
std::vector<float> Ramp(int n) {
    std::vector<float> v(n);
    // The values climb from -1000/1001 to 999/1001, so they stay inside -1..1, and start over
    // every 2000 samples. Neighbours differ by about 33 steps of 16 bits, enough for a dropped or
    // doubled sample to show.
    for (int i = 0; i < n; ++i) v[i] = (i % 2000 - 1000) / 1001.0f;
    return v;
}

// Works on streams directly, without the engine: each test writes a file, reads its layout and
// opens a stream with that layout.
class WavStreamFile : public ::testing::Test {
protected:
    testing_support::TempDir dir{"pawprints-wav-"};
    // Writes one channel in either format and returns the full path, because streams are opened by
    // path and not through Resources.
    std::string Write(const std::vector<float>& samples, int rate, bool vorbis = false) {
        const char* name = vorbis ? "s.ogg" : "s.wav";
        dir.Write(name, vorbis ? synth::EncodeVorbis(samples, rate, 1, 0.3f) : Wav(samples, rate));
        return dir.path() + "/" + name;
    }
};

class StreamFile : public WavStreamFile, public ::testing::WithParamInterface<bool> {};

// Vorbis decodes to other samples than it was given, but to the same ones on
// every pass: the loop must repeat the file's own decoding exactly.
TEST_P(StreamFile, ALoopRunsOnFromTheFirstSampleWithNoGap) {
    // At 10007 samples the ramp is 7 steps into its period when the file ends, so the seam breaks
    // the pattern, and a loop that resumed at the wrong sample would not match.
    const int n = 10007;  // not a multiple of the read block or the request
    std::string path = Write(Ramp(n), 8000, GetParam());
    StreamLayout layout;
    std::string error;
    ASSERT_TRUE(ReadStreamLayout(path, layout, error)) << error;
    EXPECT_EQ(layout.frames(), n);
    // Rate and channel count equal the file's, so no resampling alters the samples and they can be
    // compared exactly.
    auto s = SoundStream::Open(path, layout, true, 8000, AUDIO_S16LSB, 1, error);
    ASSERT_TRUE(s) << error;
    std::vector<int16_t> file(n);
    {
        // The reference is one pass without a loop, read in a single request. Its size is in
        // bytes, two for each sample.
        auto plain = SoundStream::Open(path, layout, false, 8000, AUDIO_S16LSB, 1, error);
        plain->Fill(reinterpret_cast<uint8_t*>(file.data()), n * 2);
    }
    // Three full passes and a bit more, so the seam is crossed three times.
    std::vector<int16_t> out(3 * n + 500);
    // The first seam falls inside a request: 30 requests cover 9990 samples and the 31st has to
    // join the last 17 to the beginning of the file. The final request is shorter so as not to run
    // past the buffer.
    for (size_t at = 0; at < out.size(); at += 333) {
        size_t len = std::min<size_t>(333, out.size() - at);
        s->Fill(reinterpret_cast<uint8_t*>(out.data() + at), static_cast<int>(len * 2));
    }
    for (size_t i = 0; i < out.size(); ++i) ASSERT_EQ(out[i], file[i % n]) << "at sample " << i;
    // A looping stream never reports an end, however many passes it has made.
    EXPECT_FALSE(s->ended());
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamFile, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Vorbis" : "Wav"; });

TEST_F(WavStreamFile, ConvertedToTheMixersFormatTheSeamStaysSilentFree) {
    // A steady level: any gap or click at the seam shows as a sample far off it.
    std::string path = Write(std::vector<float>(22050, 0.5f), 22050);
    StreamLayout layout;
    std::string error;
    ASSERT_TRUE(ReadStreamLayout(path, layout, error)) << error;
    // The mono file at 22050 Hz is asked for as stereo at 44100 Hz, so both the rate and the
    // channels are converted across the seam.
    auto s = SoundStream::Open(path, layout, true, 44100, AUDIO_S16SYS, 2, error);
    ASSERT_TRUE(s) << error;
    std::vector<int16_t> out(2 * 44100 * 3);  // three loops, stereo
    // Positions count single values, so 2048 of them are 1024 stereo frames, or 4096 bytes.
    for (size_t at = 0; at < out.size(); at += 2048) {
        size_t len = std::min<size_t>(2048, out.size() - at);
        s->Fill(reinterpret_cast<uint8_t*>(out.data() + at), static_cast<int>(len * 2));
    }
    // lround(16383.5) is 16384, and a fiftieth of that allows a deviation of 327.
    const int level = static_cast<int>(std::lround(0.5 * 32767));
    // The first 2000 values, about 23 ms, are left out as the start of the conversion. The seams
    // lie far beyond, near values 88200 and 176400.
    for (size_t i = 2000; i < out.size(); ++i) ASSERT_NEAR(out[i], level, level / 50) << "at sample " << i;
}

TEST_F(WavStreamFile, WithoutALoopTheEndIsSilence) {
    std::string path = Write(std::vector<float>(100, 0.5f), 8000);
    StreamLayout layout;
    std::string error;
    ASSERT_TRUE(ReadStreamLayout(path, layout, error));
    auto s = SoundStream::Open(path, layout, false, 8000, AUDIO_S16LSB, 1, error);
    // Filled with 7 beforehand, so the zeros after sample 100 must have been written by Fill and
    // were not simply there.
    std::vector<int16_t> out(300, 7);
    s->Fill(reinterpret_cast<uint8_t*>(out.data()), 600);
    // The end is reported after the same request that ran past it; no further call is needed.
    EXPECT_TRUE(s->ended());
    EXPECT_NE(out[50], 0);
    for (size_t i = 100; i < out.size(); ++i) ASSERT_EQ(out[i], 0);
}

// Tries plain garbage, an empty file, a RIFF header that goes straight to an unfinished data
// chunk, and an Ogg mark with no Vorbis behind it. Each must return false and also give a reason
// in `error`.
TEST_F(WavStreamFile, FilesThatAreNoPlainWavOrVorbisAreRefused) {
    for (const std::string& bytes :
         {std::string("RIFF nonsense"), std::string(), std::string("RIFF\0\0\0\0WAVEdata", 16),
          std::string("OggS but no Vorbis in it")}) {
        // Every case goes under a .wav name, the Ogg one too, so the refusal there rests on the
        // content.
        dir.Write("bad.wav", bytes);
        StreamLayout layout;
        std::string error;
        EXPECT_FALSE(ReadStreamLayout(dir.path() + "/bad.wav", layout, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
