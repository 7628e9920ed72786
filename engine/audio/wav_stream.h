#pragma once
// Long sounds (background music) are played from their WAV file a block at
// a time instead of being decoded whole: the header says how the samples
// are laid out, and a converter turns them into the mixer's format as the
// mixer asks for them. A loop reads on from the start of the samples with
// no gap. Engine-internal.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct WavLayout {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;
    int64_t dataStart = 0;  // byte offset of the first sample in the file
    int64_t dataBytes = 0;
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
    long frames() const { return frameBytes() > 0 ? static_cast<long>(dataBytes / frameBytes()) : 0; }
};

// Reads the header of an uncompressed WAV file (8, 16 or 32-bit integer or
// 32-bit float samples); false with `error` set for anything else.
bool ReadWavLayout(const std::string& path, WavLayout& out, std::string& error);

class WavStream {
public:
    // The file opened for reading, converted to the given output format;
    // nullptr with `error` set when it cannot be.
    static std::unique_ptr<WavStream> Open(const std::string& path, const WavLayout& layout, bool loop,
                                           int outRate, SDL_AudioFormat outFormat, int outChannels,
                                           std::string& error);
    ~WavStream();
    WavStream(const WavStream&) = delete;
    WavStream& operator=(const WavStream&) = delete;

    // `len` bytes of output; silence past the end of a sound that does not loop.
    void Fill(uint8_t* out, int len);
    bool ended() const { return ended_; }

    // Streams open now, in every device (tests and memory figures).
    static int OpenCount();

private:
    WavStream() = default;
    bool ReadBlock();  // false once nothing more can be read

    SDL_RWops* file_ = nullptr;
    SDL_AudioStream* convert_ = nullptr;
    WavLayout layout_;
    bool loop_ = false;
    bool ended_ = false;
    uint8_t silence_ = 0;
    int64_t pos_ = 0;  // bytes into the samples
    std::vector<uint8_t> block_;
};

}  // namespace eng
