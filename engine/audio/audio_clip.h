#pragma once
// A decoded sound (WAV or OGG), loaded by path through Resources:
//   auto clip = Resources::Load<AudioClip>("sound/door");
#include <memory>

#include "engine/objects/resources.h"

namespace eng {

class AudioClip : public Asset {
public:
    float length = 0;   // seconds
    int frequency = 0;  // samples per second
    int channels = 0;
    long samples = 0;  // frames per channel

    // The sound device's copy of the samples; empty without a device, and
    // for streamed clips.
    std::shared_ptr<void> deviceData;
    // Long sounds (music, WAV or Ogg Vorbis) are not decoded up front: each play reads
    // them from this file as they sound, and only while they sound.
    std::string streamFile;
    bool streamed() const { return !streamFile.empty(); }
    static constexpr float kStreamSeconds = 5;

    // Builds a clip from WAV or OGG bytes; nullptr with `error` set when
    // they do not decode. `name` is used in errors.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& bytes, const std::string& name, std::string& error);
    // A sound file: streamed when it is a WAV or Ogg Vorbis file of
    // kStreamSeconds or more (only its headers are read), else read and
    // decoded as FromBytes does.
    static std::shared_ptr<AudioClip> FromFile(const std::string& fullPath, std::string& error);
};

}  // namespace eng
