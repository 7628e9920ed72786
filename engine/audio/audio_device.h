#pragma once
// The sound device behind AudioSource: SDL2_mixer channels on a real run,
// a null device in headless runs that only keeps books (tests read them).
// Engine-internal.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace eng {

struct Voice {
    int id = 0;
    const AudioClip* clip = nullptr;
    float volume = 1;
    bool loop = false;
    bool paused = false;
    bool streamed = false;  // played from its file
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Returns a voice id (> 0), or 0 when nothing could play.
    virtual int Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    // The device ran out of samples (a real device may end a hair early).
    virtual bool Ended(int voice) = 0;
    // Decodes a clip for this device (nullptr: it plays silently).
    virtual std::shared_ptr<void> Prepare(const std::string& bytes) = 0;

    // Streams open now (streamed clips being played).
    virtual int OpenStreams() const = 0;

    // The sounds now held by the device.
    virtual std::vector<Voice> Voices() const = 0;
    virtual bool isNull() const = 0;

    // The open device (the null device until the audio service opens).
    static AudioDevice& Get();
};

}  // namespace eng
