/*
 * Turns a sound file into a clip, either streamed or loaded whole. FromFile keeps just the figures
 * and the path of a long sound whose layout can be read; other files go through FromBytes, which
 * picks a reader by their first four bytes, then has the device prepare its copy.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/audio/audio_device.h"
#include "engine/audio/sound_stream.h"
#include "engine/platform/files.h"

namespace eng {

namespace {

// Little-endian, so the last byte goes into v first: 44 AC 00 00 gives 0xAC44, which is 44100. The
// caller must make sure that at + 4 does not pass the end.
uint32_t U32(const std::string& b, size_t at) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

uint64_t U64(const std::string& b, size_t at) { return U32(b, at) | (static_cast<uint64_t>(U32(b, at + 4)) << 32); }

bool ReadWav(const std::string& bytes, AudioClip& c, std::string& error) {
    SDL_AudioSpec wav;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(rw, 1, &wav, &buf, &len)) {
        error = std::string("not a readable WAV: ") + SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buf);
    // A frame holds one sample for every channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so a
    // len of 176400 makes 44100 frames.
    int frameBytes = SDL_AUDIO_BITSIZE(wav.format) / 8 * wav.channels;
    if (frameBytes <= 0 || wav.freq <= 0) {
        error = "a WAV without samples";
        return false;
    }
    c.frequency = wav.freq;
    c.channels = wav.channels;
    c.samples = len / frameBytes;
    return true;
}

// Ogg Vorbis: the identification header gives channels and rate; the last
// page's granule position is the number of sample frames.
bool ReadOgg(const std::string& b, AudioClip& c, std::string& error) {
    size_t id = b.find("\x01vorbis");
    if (b.compare(0, 4, "OggS") != 0 || id == std::string::npos || id + 16 > b.size()) {
        error = "not an Ogg Vorbis file";
        return false;
    }
    // A type byte, six letters of name and four bytes of version come first, so the channels sit
    // at 11 and the rate at 12 to 15, within the id + 16 checked above.
    c.channels = static_cast<unsigned char>(b[id + 11]);
    c.frequency = static_cast<int>(U32(b, id + 12));
    // The granule position fills bytes 6 to 13 of the page header, hence the 14 bytes needed.
    size_t last = b.rfind("OggS");
    if (c.channels <= 0 || c.frequency <= 0 || last + 14 > b.size()) {
        error = "a damaged Ogg Vorbis header";
        return false;
    }
    c.samples = static_cast<long>(U64(b, last + 6));
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& bytes, const std::string& name, std::string& error) {
    auto clip = std::make_shared<AudioClip>();
    bool ok = false;
    if (bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0) ok = ReadWav(bytes, *clip, error);
    else if (bytes.size() >= 4 && bytes.compare(0, 4, "OggS") == 0) ok = ReadOgg(bytes, *clip, error);
    else error = "neither WAV nor Ogg Vorbis";
    if (!ok) {
        error = name + ": " + error;
        return nullptr;
    }
    clip->length = static_cast<float>(static_cast<double>(clip->samples) / clip->frequency);
    AudioDevice& device = AudioDevice::Get();
    // With the null device the clip is still returned, its length and rate set and deviceData left
    // empty.
    if (!device.isNull()) {
        clip->deviceData = device.Prepare(bytes);
        if (!clip->deviceData) {
            error = name + ": " + SDL_GetError();
            return nullptr;
        }
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::string& fullPath, std::string& error) {
    // At 44100 Hz the streaming limit is 5 * 44100 = 220500 frames; a shorter sound is loaded
    // whole.
    StreamLayout layout;
    std::string ignored;  // not streamable: read whole, which says what is wrong
    if ((fullPath.ends_with(".wav") || fullPath.ends_with(".ogg")) && ReadStreamLayout(fullPath, layout, ignored) &&
        layout.frames() >= static_cast<long>(kStreamSeconds * layout.rate)) {
        auto clip = std::make_shared<AudioClip>();
        clip->frequency = layout.rate;
        clip->channels = layout.channels;
        clip->samples = layout.frames();
        clip->length = static_cast<float>(static_cast<double>(clip->samples) / clip->frequency);
        clip->streamFile = fullPath;
        return clip;
    }
    auto bytes = Files::ReadAll(fullPath, &error);
    if (!bytes) return nullptr;
    return FromBytes(*bytes, fullPath, error);
}

}  // namespace eng
