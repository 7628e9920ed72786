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
    long samples = 0;   // frames per channel

    // The sound device's copy of the samples; empty without a device.
    std::shared_ptr<void> deviceData;

    // Builds a clip from WAV or OGG bytes; nullptr with `error` set when
    // they do not decode. `name` is used in errors.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& bytes, const std::string& name,
                                                std::string& error);
};

}  // namespace eng
