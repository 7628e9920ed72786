#pragma once
// The player's settings: music and sound volume, text speed and
// fullscreen, kept in the stored preferences (beside the language, apart
// from the progress, so they outlive a broken or erased save). Read and
// applied before the first sound plays; a stored value that is out of range
// or of the wrong type is put back to its default with one log line.
#include <string>

#include "engine/objects/component.h"

enum class TextSpeed { Slow = 0, Normal = 1, Fast = 2, Instant = 3 };

struct GameSettings {
    static constexpr const char* kMusicKey = "optionsMusicVolume";
    static constexpr const char* kSoundKey = "optionsSoundVolume";
    static constexpr const char* kTextSpeedKey = "optionsTextSpeed";
    static constexpr const char* kFullScreenKey = "optionsFullScreen";

    int musicVolume = 100;  // percent
    int soundVolume = 100;
    TextSpeed textSpeed = TextSpeed::Normal;
    bool fullScreen = false;

    // What the preferences hold, each bad value corrected to its default
    // (and stored so); missing ones are defaults and stay unwritten.
    static GameSettings Load();
    // Writes all four to the preferences; with saveNow the file too (else
    // the next preferences save writes them, at the latest at quit).
    void Store(bool saveNow = true) const;
    // Volumes to the music and sound groups and the typewriter's character time.
    void Apply() const;
    // Fullscreen on or off, where the platform offers a choice.
    void ApplyWindow() const;
    // The settings the game runs with now.
    static GameSettings& Current();

    // How much longer than normal each character takes to type (0: at once).
    static float CharTimeScale(TextSpeed speed);
    // False where the platform is always fullscreen (phones).
    static bool FullScreenOffered();
    // The platform FullScreenOffered reads; the engine's when empty (tests set it).
    static inline std::string platformOverride;
};

// On the boot scene's first object: reads and applies the settings when it
// wakes, before any scene object can play a sound.
class GameSettingsBoot : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void Awake() override;
};
