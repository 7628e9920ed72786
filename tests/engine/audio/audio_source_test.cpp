/*
 * Plays short sounds through audio sources and checks each result twice, on the source and in the
 * audio device's list of voices. The fixture writes a half-second sound and a broken one, and
 * tests then step whole frames of 1/60 s, so the good sound lasts exactly 30 frames. Sources are
 * built in code, loaded from scene text or made from a template, which covers the different ways a
 * sound can start. The resource cache and the time scale are shared between tests, so the fixture
 * resets them around each one.
 */
#include "engine/audio/audio_source.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_device.h"
#include "engine/objects/scene.h"
#include "support/engine_fixture.h"
#include "tools/synth/score.h"

namespace {

using namespace eng;
using testing_support::EngineTest;
using testing_support::LogCapture;

// A silent mono 16-bit WAV of `seconds` at 8 kHz.
std::string Wav(double seconds, int rate = 8000) {
    // The vector's elements start at zero, which is the silence; 0.5 s at 8000 Hz gives 4000
    // samples.
    return synth::EncodeWav(std::vector<float>(static_cast<size_t>(seconds * rate)), rate);
}

class AudioTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearCache();
        assets.Write("sound/half.wav", Wav(0.5));
        assets.Write("sound/bad.wav", "RIFF nonsense");
    }
    void TearDown() override {
        // Put back here rather than in the test that stops game time, so that it happens even when
        // that test ends early on a failure.
        Time::timeScale = 1;
        EngineTest::TearDown();
        Resources::ClearCache();
    }
    // Play on awake is off unless asked for, so that a test decides itself when the sound starts.
    AudioSource* Source(bool playOnAwake = false) {
        auto* go = GameObject::Create("speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = playOnAwake;
        s->clip = Resources::Load<AudioClip>("sound/half");
        return s;
    }
    // A paused source keeps its voice in this count; one that has stopped, ended or been destroyed
    // does not.
    static size_t Voices() { return AudioDevice::Get().Voices().size(); }
};

TEST_F(AudioTest, ClipKnowsItsLength) {
    auto clip = Resources::Load<AudioClip>("sound/half");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 0.5f);
    EXPECT_EQ(clip->frequency, 8000);
    EXPECT_EQ(clip->channels, 1);
}

TEST_F(AudioTest, OggLengthComesFromTheLastPage) {
    // Builds the smallest Ogg page: the magic, version and flags, the granule position with its
    // lowest byte first, then serial, sequence and checksum all left zero, and a table of one
    // segment. That single length byte limits the body to less than 255 bytes.
    auto page = [](uint64_t granule, const std::string& body) {
        std::string p = "OggS";
        p += std::string(2, '\0');
        for (int i = 0; i < 8; ++i) p += char(granule >> (8 * i));
        return p + std::string(12, '\0') + char(1) + char(body.size()) + body;
    };
    // A Vorbis identification header cut off after the rate: four version bytes, two channels,
    // then 0x5622 = 22050 with the low byte first. The explicit length of 4 keeps the zero bytes
    // that a plain C string would drop.
    std::string ident = std::string("\x01vorbis") + std::string(4, '\0') + char(2) + std::string("\x22\x56\0\0", 4);
    std::string error;
    auto clip = AudioClip::FromBytes(page(0, ident) + page(33075, "audio"), "test.ogg", error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->channels, 2);
    // 33075 / 22050 = 1.5. The second page's body is no real audio, so the length can come from
    // nothing but its granule position.
    EXPECT_FLOAT_EQ(clip->length, 1.5f);
}

TEST_F(AudioTest, MissingOrBadSoundLogsItsPathAndPlaysNothing) {
    LogCapture log;
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/missing"));
    EXPECT_TRUE(log.Contains("sound/missing"));
    EXPECT_FALSE(Resources::Load<AudioClip>("sound/bad"));
    EXPECT_TRUE(log.Contains("bad.wav"));

    // A scene that names a missing sound still loads. Its source exists without a clip, and Play
    // on it must neither start nor take a voice.
    AddScene("room", "objects:\n  - name: radio\n    components:\n      - AudioSource: { clip: sound/missing }\n");
    ASSERT_TRUE(Scenes::LoadNow("room"));
    auto* src = GameObject::Find("radio")->GetComponent<AudioSource>();
    src->Play();
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioTest, NonLoopingClipEndsAfterItsLength) {
    auto* src = Source();
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    EXPECT_EQ(Voices(), 1u);
    // 29 frames are 0.483 s, just short of the end; the 30th reaches 0.5 s, where the source
    // stops, goes back to time 0 and gives up its voice.
    Frames(29);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_NEAR(src->time(), 29.0 / 60, 1e-4);
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0);
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioTest, LoopingClipWrapsAround) {
    auto* src = Source();
    src->loop = true;
    src->Play();
    Frames(45);
    EXPECT_TRUE(src->isPlaying());
    // 45 frames are 0.75 s, which is one pass of 0.5 s and 0.25 s of the next.
    EXPECT_NEAR(src->time(), 0.25, 1e-4);
    EXPECT_TRUE(AudioDevice::Get().Voices()[0].loop);
}

// With the time scale at 0 the 30 frames add no game time, yet the sound ends, so its position
// must follow unscaled time.
TEST_F(AudioTest, SoundRunsInRealTimeWhileGameTimeStands) {
    auto* src = Source();
    src->Play();
    Time::timeScale = 0;
    Frames(30);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, PauseHoldsThePosition) {
    auto* src = Source();
    src->Play();
    Frames(10);
    src->Pause();
    // The pause is longer than the whole clip, so a position that crept on would show. Afterwards
    // 10 + 19 frames still play and the next one, the 30th, ends it.
    Frames(50);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_TRUE(src->isPaused());
    EXPECT_NEAR(src->time(), 10.0 / 60, 1e-4);
    EXPECT_TRUE(AudioDevice::Get().Voices()[0].paused);
    src->UnPause();
    Frames(19);
    EXPECT_TRUE(src->isPlaying());
    Frames(1);
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, DeactivatingStopsAndPlayOnAwakeRestarts) {
    LogCapture log;
    for (bool playOnAwake : {true, false}) {
        SCOPED_TRACE(playOnAwake ? "playOnAwake" : "no playOnAwake");
        auto* src = Source(playOnAwake);
        // A looping sound never ends by itself, so each silence below comes from the deactivation
        // or the destruction.
        src->loop = true;
        src->Play();
        Frames(10);
        src->gameObject()->SetActive(false);
        EXPECT_FALSE(src->isPlaying());
        EXPECT_EQ(Voices(), 0u);
        src->Play();  // a disabled source stays silent
        EXPECT_FALSE(src->isPlaying());
        EXPECT_TRUE(log.Contains("Can not play a disabled audio source on 'speaker'"));
        src->gameObject()->SetActive(true);
        // Only a source with playOnAwake starts again, and from 0, not from the ten frames it had
        // played before.
        EXPECT_EQ(src->isPlaying(), playOnAwake);
        EXPECT_EQ(src->time(), 0);
        Destroy(src->gameObject());
        Frames(1);
        EXPECT_EQ(Voices(), 0u);
    }
}

TEST_F(AudioTest, SwitchingTheComponentOffStops) {
    auto* src = Source();
    src->Play();
    // Takes effect within the call; no frame is needed.
    src->SetEnabled(false);
    EXPECT_FALSE(src->isPlaying());
}

// Volume is held to 0..1, so 1.5 becomes 1 and -0.2 becomes 0. The voice already playing follows
// each change at once, without a frame in between.
TEST_F(AudioTest, VolumeIsClampedAndMuteSilencesTheDevice) {
    auto* src = Source();
    src->Play();
    const std::pair<float, float> cases[] = {{0.65f, 0.65f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}};
    for (auto [in, out] : cases) {
        src->SetVolume(in);
        EXPECT_FLOAT_EQ(src->volume(), out) << in;
        EXPECT_FLOAT_EQ(AudioDevice::Get().Voices()[0].volume, out) << in;
    }
    src->SetVolume(0.5f);
    src->SetMute(true);
    // Mute lowers the device's volume alone; the source keeps 0.5.
    EXPECT_FLOAT_EQ(src->volume(), 0.5f);
    EXPECT_FLOAT_EQ(AudioDevice::Get().Voices()[0].volume, 0);
    Frames(10);
    EXPECT_TRUE(src->isPlaying());  // muted sound still runs its course
}

// The authored 3 must be clamped as SetVolume does it, and playOnAwake has started the sound by
// the time the load returns.
TEST_F(AudioTest, AuthoredFieldsLoadAndVolumeIsClamped) {
    AddScene("room",
             "objects:\n  - name: radio\n    components:\n"
             "      - AudioSource: { clip: sound/half, volume: 3, loop: true, playOnAwake: true }\n");
    ASSERT_TRUE(Scenes::LoadNow("room"));
    auto* src = GameObject::Find("radio")->GetComponent<AudioSource>();
    EXPECT_FLOAT_EQ(src->volume(), 1);
    EXPECT_TRUE(src->isPlaying());
    EXPECT_TRUE(src->loop);
}

TEST_F(AudioTest, OneShotRemovesItselfWhenDone) {
    auto* src = AudioSource::PlayClipAtPoint(Resources::Load<AudioClip>("sound/half"), {2, 3, 0}, 0.4f);
    ASSERT_TRUE(src);
    EXPECT_FLOAT_EQ(src->volume(), 0.4f);
    EXPECT_EQ(src->transform().position(), Vec3(2, 3, 0));
    Frames(29);
    EXPECT_TRUE(GameObject::Find("One shot audio"));
    // One frame finishes the sound at 30; the second leaves room for the object's removal.
    Frames(2);
    EXPECT_FALSE(GameObject::Find("One shot audio"));
    EXPECT_EQ(Voices(), 0u);
}

TEST_F(AudioTest, OneShotTemplateRemovesItselfWhenDone) {
    assets.Write("sound/blip.yaml",
                 "objects:\n  - name: blip\n    components:\n"
                 "      - AudioSource: { clip: sound/half }\n      - AudioOneShot: {}\n");
    ASSERT_TRUE(Instantiate(Resources::Load<Template>("sound/blip")));
    // The template doesn't mention playOnAwake and nothing calls Play, so the sound must start by
    // default as the object is made.
    EXPECT_EQ(Voices(), 1u);
    Frames(31);
    EXPECT_FALSE(GameObject::Find("blip"));
}

}  // namespace
