// The options: what a preference file holds and what the game then runs
// with, the volumes reaching what plays, and erasing progress leaving the
// preferences and the compliance module's records alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/platform/files.h"
#include "engine/platform/prefs.h"
#include "game/antiaddiction/anti_save.h"
#include "game/save/erase_progress.h"
#include "game/text/ng_text_mesh_mgr.h"
#include "game/ui/game_settings.h"
#include "support/game_fixture.h"
#include "tools/synth/score.h"

namespace {

using testing_support::LogCapture;

// Runs on the full game fixture because applied settings land in statics such as the audio group
// volumes and NgTextMeshMgr::charTimeScale, which outlive a single test.
class OptionsTest : public game_test::GameTest {
protected:
    void TearDown() override {
        // Applying default settings puts the group volumes and text speed back, so a test that
        // left the music at 0 does not colour the next one. It runs before the base teardown,
        // while the game is still up.
        GameSettings{}.Apply();
        GameTest::TearDown();
    }
    // Counts the log lines that name a setting's key.
    static int LinesAbout(const LogCapture& log, const std::string& key) {
        int n = 0;
        // The bool from the comparison adds as 0 or 1, so a line naming the key twice still counts
        // once.
        for (auto& e : log.entries) n += e.message.find(key) != std::string::npos;
        return n;
    }
};

// One row of the table below: store writes raw preference values, and the fields after it are what
// Load must return and Apply must pass on. Keys that store leaves alone are expected at their
// defaults: 100, 100, Normal and windowed.
struct PrefCase {
    const char* what;
    std::function<void()> store;  // what the preference file holds
    int music, sound;
    TextSpeed speed;
    bool fullScreen;
    const char* badKey;  // the key corrected with one log line, or nullptr
};

TEST_F(OptionsTest, EachPreferenceValueAndWhatTheGameApplies) {
    using P = eng::Prefs;
    // The rows sit on both sides of each limit: volumes 0 and 100 are kept while 101 and -1 are
    // refused, speed 3 is Instant while 4 is refused, and full screen takes 1 but not 2. A refused
    // value becomes the default and is not clamped to the nearest limit, so a sound of -1 gives
    // 100 and not 0. A string or a float under an integer key is refused in the same way.
    const PrefCase cases[] = {
        {"missing", [] {}, 100, 100, TextSpeed::Normal, false, nullptr},
        {"silent music", [] { P::SetInt(GameSettings::kMusicKey, 0); }, 0, 100, TextSpeed::Normal, false, nullptr},
        {"full music", [] { P::SetInt(GameSettings::kMusicKey, 100); }, 100, 100, TextSpeed::Normal, false, nullptr},
        {"sound 35", [] { P::SetInt(GameSettings::kSoundKey, 35); }, 100, 35, TextSpeed::Normal, false, nullptr},
        {"slow", [] { P::SetInt(GameSettings::kTextSpeedKey, 0); }, 100, 100, TextSpeed::Slow, false, nullptr},
        {"fast", [] { P::SetInt(GameSettings::kTextSpeedKey, 2); }, 100, 100, TextSpeed::Fast, false, nullptr},
        {"instant", [] { P::SetInt(GameSettings::kTextSpeedKey, 3); }, 100, 100, TextSpeed::Instant, false, nullptr},
        {"fullscreen", [] { P::SetInt(GameSettings::kFullScreenKey, 1); }, 100, 100, TextSpeed::Normal, true, nullptr},
        {"music above", [] { P::SetInt(GameSettings::kMusicKey, 101); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kMusicKey},
        {"sound below", [] { P::SetInt(GameSettings::kSoundKey, -1); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kSoundKey},
        {"speed beyond", [] { P::SetInt(GameSettings::kTextSpeedKey, 4); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kTextSpeedKey},
        {"fullscreen 2", [] { P::SetInt(GameSettings::kFullScreenKey, 2); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kFullScreenKey},
        {"music a word", [] { P::SetString(GameSettings::kMusicKey, "loud"); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kMusicKey},
        {"sound a fraction", [] { P::SetFloat(GameSettings::kSoundKey, 0.5f); }, 100, 100, TextSpeed::Normal, false,
         GameSettings::kSoundKey},
    };
    for (const PrefCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, a value stored by an earlier row would still be there, and a row that sets
        // one key would no longer see defaults for the others.
        P::DeleteAll();
        c.store();
        ASSERT_TRUE(P::Save());
        P::Reload();  // read back from the file, as a start does
        // Capturing starts only now, so that just the lines logged by Load and Apply are counted.
        LogCapture log;
        GameSettings s = GameSettings::Load();
        s.Apply();
        EXPECT_EQ(s.musicVolume, c.music);
        EXPECT_EQ(s.soundVolume, c.sound);
        EXPECT_EQ(s.textSpeed, c.speed);
        EXPECT_EQ(s.fullScreen, c.fullScreen);
        // The settings hold whole percentages and the audio groups hold fractions: 35 is expected
        // as 0.35. Dividing by 100.0f keeps this from being an integer division, which would give
        // 0.
        EXPECT_FLOAT_EQ(eng::AudioSource::GroupVolume(true), c.music / 100.0f);
        EXPECT_FLOAT_EQ(eng::AudioSource::GroupVolume(false), c.sound / 100.0f);
        EXPECT_FLOAT_EQ(NgTextMeshMgr::charTimeScale, GameSettings::CharTimeScale(c.speed));
        // Checks every key and not just the bad one, so a correction that also complained about a
        // healthy setting would fail. badKey is tested for null before it is made into a
        // std::string, which must not be built from a null pointer.
        for (const char* key : {GameSettings::kMusicKey, GameSettings::kSoundKey, GameSettings::kTextSpeedKey,
                                GameSettings::kFullScreenKey})
            EXPECT_EQ(LinesAbout(log, key), c.badKey && std::string(c.badKey) == key ? 1 : 0) << key;
        if (c.badKey) {
            // Corrected in the file, so the next start says nothing.
            P::Reload();
            LogCapture again;
            GameSettings::Load();
            EXPECT_TRUE(again.entries.empty());
            // The key must still exist: the correction writes a valid value over the bad one and
            // does not just delete the entry.
            EXPECT_TRUE(P::HasKey(c.badKey));
        }
    }
}

TEST_F(OptionsTest, ASettingsChangeIsStoredAndReadOnTheNextStart) {
    GameSettings s;
    s.musicVolume = 30;
    s.soundVolume = 70;
    s.textSpeed = TextSpeed::Fast;
    // There is no Prefs::Save between this and the reload, so the values come back only if Store
    // itself writes them out.
    s.Store();
    eng::Prefs::Reload();
    GameSettings read = GameSettings::Load();
    EXPECT_EQ(read.musicVolume, 30);
    EXPECT_EQ(read.soundVolume, 70);
    EXPECT_EQ(read.textSpeed, TextSpeed::Fast);
}

// A playing piece of music and a playing sound hear their group's volume
// at once, and a fade of the player's own volume still goes to silence.
TEST_F(OptionsTest, TheVolumesReachAPlayingMusicPlayerAndASound) {
    assets.Write("sound/beep.wav", synth::EncodeWav(std::vector<float>(8000), 8000));
    // Drops cached resources so that the load of sound/beep below finds the file just written.
    eng::Resources::ClearCache();
    Boot("1");
    auto* musicObject = gameManager::Ins()->gameObject()->FindChild("bgm/2");
    ASSERT_NE(musicObject, nullptr);
    auto* music = musicObject->GetComponent<eng::AudioSource>();
    // The flag picks the group: this source follows GroupVolume(true), while the clip played at a
    // point below follows the sound group.
    music->music = true;  // as the shipped manager marks its players
    music->clip = eng::Resources::Load<eng::AudioClip>("sound/beep");
    musicObject->SetActive(true);
    music->Play();
    eng::AudioSource* sound = eng::AudioSource::PlayClipAtPoint(music->clip, {}, 0.8f);
    ASSERT_TRUE(music->isPlaying());
    ASSERT_NE(sound, nullptr);
    // Looks up the volume the device really mixes at, not the one the source reports. Both sources
    // share one clip, so only the loop flag tells their voices apart; giving them the same loop
    // setting would make the lookup ambiguous. A source without a voice yields -1, which no
    // expected volume equals.
    auto heard = [](const eng::AudioSource* src) {
        for (const eng::Voice& v : eng::AudioDevice::Get().Voices())
            if (src->isPlaying() && v.clip == src->clip.get() && v.loop == src->loop) return v.volume;
        return -1.0f;
    };
    GameSettings s;
    s.musicVolume = 40;
    s.soundVolume = 50;
    s.Apply();
    // What is heard is the group's volume times the source's own: 0.5 * 0.8 = 0.4 for the sound.
    EXPECT_FLOAT_EQ(heard(music), 0.4f * music->volume());
    EXPECT_FLOAT_EQ(heard(sound), 0.5f * 0.8f);
    // The group stays at 0.4, so an own volume of 0.5 must give 0.4 * 0.5 = 0.2, both on the
    // device and from heardVolume.
    music->SetVolume(0.5f);  // a fade's step
    EXPECT_FLOAT_EQ(heard(music), 0.2f);
    EXPECT_FLOAT_EQ(music->heardVolume(), 0.2f);
    s.musicVolume = 0;
    s.Apply();
    EXPECT_FLOAT_EQ(heard(music), 0);
    EXPECT_FLOAT_EQ(heard(sound), 0.4f) << "the sound keeps its own group's";
}

// Plants one file of each kind that erasing must find, next to preferences and compliance records
// that it must not touch, then checks both sides.
TEST_F(OptionsTest, EraseTakesEveryProgressFileAndLeavesThePreferences) {
    Boot("1");
    namespace fs = std::filesystem;
    const std::string saves = data.path() + "/savedatas";
    SaveDataManager::SetData("sceneNum", "2");
    SaveDataManager::SetData("sceneNum1", "1");  // a slot lives in the main save
    SaveDataManager::SaveNow();
    ASSERT_TRUE(eng::Files::CreateFolder(saves + "/capture"));
    ASSERT_TRUE(eng::Files::CreateFolder(data.path() + "/savedatas_backup"));
    ASSERT_TRUE(eng::Files::WriteAllAtomic(saves + "/capture/1.png", "png"));
    // The contents do not matter to this test; the name makes it a set-aside broken save, which
    // has to go along with the good one.
    ASSERT_TRUE(eng::Files::WriteAllAtomic(saves + "/savedata.broken-2027011-1.sav", "{"));
    ASSERT_TRUE(eng::Files::WriteAllAtomic(data.path() + "/savedatas_backup/savedata_2027011.sav", "{}"));
    ASSERT_TRUE(fs::exists(saves + "/savedata.sav"));
    GameSettings settings;
    settings.musicVolume = 20;
    settings.Store();
    eng::Prefs::SetInt(gameManager::kLanguagePref, 3);
    AntiSaveDB::SetBirthDay("2001-02-03");
    AntiSaveDB::SetPlaySeconds(1234);
    AntiSaveSystem::Save();
    eng::Prefs::Save();

    // The count is of files removed: the main save, the capture picture, the broken save and the
    // backup. The slot entry adds none of its own, since it is inside the main save.
    EXPECT_EQ(EraseAllProgress(), 4);
    // The values held in memory must go too, or a later save would write the erased progress back
    // to disk.
    EXPECT_FALSE(SaveDataManager::HasData("sceneNum"));
    EXPECT_FALSE(SaveDataManager::HasData("sceneNum1"));
    for (const char* gone : {"/savedatas/savedata.sav", "/savedatas/capture/1.png",
                             "/savedatas/savedata.broken-2027011-1.sav", "/savedatas_backup/savedata_2027011.sav"})
        EXPECT_FALSE(fs::exists(data.path() + gone)) << gone;

    eng::Prefs::Reload();  // what the next start reads
    EXPECT_EQ(GameSettings::Load().musicVolume, 20);
    EXPECT_EQ(eng::Prefs::GetInt(gameManager::kLanguagePref), 3);
    EXPECT_EQ(AntiSaveDB::BirthDay(), "2001-02-03");
    EXPECT_EQ(AntiSaveDB::PlaySeconds(), 1234);
}

}  // namespace
