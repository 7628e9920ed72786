#include "game/ui/game_settings.h"

#include <climits>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/registry.h"
#include "engine/platform/log.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system.h"
#include "engine/render/screen.h"
#include "game/text/ng_text_mesh_mgr.h"

ENG_COMPONENT(GameSettingsBoot)

namespace {

// The stored whole number at `key` when it lies in lo..hi; else the
// default, stored back, with one line saying what was wrong.
int ReadInt(const char* key, int lo, int hi, int def) {
    if (!eng::Prefs::HasKey(key)) return def;
    // A key of another type reads as the default given, and no stored
    // whole number is INT_MIN here (it would be out of range anyway).
    const int v = eng::Prefs::GetInt(key, INT_MIN);
    if (v >= lo && v <= hi) return v;
    const std::string why = v == INT_MIN ? "is not a whole number" : std::to_string(v) + " is out of range";
    eng::Log::Warning(std::string("Settings: ") + key + " " + why + ", set to " + std::to_string(def));
    eng::Prefs::SetInt(key, def);
    return def;
}

}  // namespace

GameSettings GameSettings::Load() {
    GameSettings s;
    s.musicVolume = ReadInt(kMusicKey, 0, 100, s.musicVolume);
    s.soundVolume = ReadInt(kSoundKey, 0, 100, s.soundVolume);
    s.textSpeed = static_cast<TextSpeed>(ReadInt(kTextSpeedKey, 0, 3, static_cast<int>(s.textSpeed)));
    s.fullScreen = ReadInt(kFullScreenKey, 0, 1, s.fullScreen ? 1 : 0) == 1;
    eng::Prefs::Save();  // only writes when a value was corrected
    return s;
}

void GameSettings::Store(bool saveNow) const {
    eng::Prefs::SetInt(kMusicKey, musicVolume);
    eng::Prefs::SetInt(kSoundKey, soundVolume);
    eng::Prefs::SetInt(kTextSpeedKey, static_cast<int>(textSpeed));
    eng::Prefs::SetInt(kFullScreenKey, fullScreen ? 1 : 0);
    if (saveNow) eng::Prefs::Save();
}

void GameSettings::Apply() const {
    eng::AudioSource::SetGroupVolume(true, static_cast<float>(musicVolume) / 100.0f);
    eng::AudioSource::SetGroupVolume(false, static_cast<float>(soundVolume) / 100.0f);
    NgTextMeshMgr::charTimeScale = CharTimeScale(textSpeed);
}

void GameSettings::ApplyWindow() const {
    if (FullScreenOffered()) eng::Screen::SetFullScreen(fullScreen);
}

GameSettings& GameSettings::Current() {
    static GameSettings current;
    return current;
}

float GameSettings::CharTimeScale(TextSpeed speed) {
    switch (speed) {
        case TextSpeed::Slow: return 2.0f;
        case TextSpeed::Normal: return 1.0f;
        case TextSpeed::Fast: return 0.5f;
        case TextSpeed::Instant: return 0.0f;
    }
    return 1.0f;
}

bool GameSettings::FullScreenOffered() {
    const std::string platform = platformOverride.empty() ? eng::System::Platform() : platformOverride;
    return platform != "Android" && platform != "iOS";
}

void GameSettingsBoot::Awake() {
    GameSettings::Current() = GameSettings::Load();
    GameSettings::Current().Apply();
    // Kept off, the window stays as the command line asked (--fullscreen).
    if (GameSettings::Current().fullScreen) GameSettings::Current().ApplyWindow();
}
