#pragma once
// A sound player on a scene object. Authored fields: clip (asset path),
// volume (clamped to 0..1), loop, playOnAwake, mute, music.
//
// Every source belongs to one of two groups, music or sound, and is heard
// at its own volume times its group's, so a player's music and sound
// settings scale every source while fades keep working on the own volume.
//
// Sound plays in real time: a pause menu that stops game time does not
// stop it. A non-looping clip ends after its length and isPlaying turns
// false. Deactivating the object (or switching the component off) stops
// the sound; becoming active again plays it from the start when
// playOnAwake is set.
#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/objects/component.h"
#include "engine/objects/math.h"

namespace eng {

class AudioSource : public Component {
public:
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    bool playOnAwake = true;
    bool music = false;  // in the music group, else the sound group

    // The group's volume (0..1), applied at once to the sources heard now.
    static void SetGroupVolume(bool musicGroup, float v);
    static float GroupVolume(bool musicGroup);
    // What the device is given: own volume times the group's, 0 when muted.
    float heardVolume() const;

    float volume() const { return volume_; }
    void SetVolume(float v);  // clamped to 0..1
    bool mute() const { return mute_; }
    void SetMute(bool m);

    // From the start (a playing sound restarts). Does nothing, with a
    // warning, on an inactive object or without a clip.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return playing_ && paused_; }
    float time() const { return static_cast<float>(time_); }  // seconds into the clip
    // Moves the source's clock (when the clip ends, where a loop wraps); the
    // sound device does not seek, so what is heard carries on unmoved.
    void SetTime(float seconds);

    // Plays `clip` once from a temporary object at `position`, which
    // removes itself when the sound has ended. nullptr without a clip.
    static AudioSource* PlayClipAtPoint(const std::shared_ptr<AudioClip>& clip, Vec3 position, float volume = 1.0f);

    template <class B> static void Describe(B& b) {
        b.field("clip", &AudioSource::clip)
            .field("volume", &AudioSource::volume_)
            .field("loop", &AudioSource::loop)
            .field("playOnAwake", &AudioSource::playOnAwake)
            .field("mute", &AudioSource::mute_)
            .field("music", &AudioSource::music);
        b.method("Play", &AudioSource::Play).method("Stop", &AudioSource::Stop);
        b.method("Pause", &AudioSource::Pause).method("UnPause", &AudioSource::UnPause);
    }

    // Moves every playing source on by `dt` real seconds (the audio
    // module's frame hook; tests without a world may call it).
    static void AdvanceAll(double dt);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PushToDevice();
    void Advance(double dt);  // one playing, unpaused source
    void Release();

    float volume_ = 1;
    bool mute_ = false;
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0;
    int voice_ = -1;  // the device's handle, -1 when silent
};

// Removes its object once the object's AudioSource has played and ended
// (one-shot templates: an AudioSource with playOnAwake plus this).
class AudioOneShot : public Component {
protected:
    void Update() override;
};

}  // namespace eng
