#pragma once
// Long sounds (background music) are played from their file a block at a
// time instead of being decoded whole: WAV samples are read as they lie,
// Ogg Vorbis is decoded as it goes, and a converter turns either into the
// mixer's format as the mixer asks for it. A loop reads on from the first
// sample with no gap. Engine-internal.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

struct StreamLayout {
    int rate = 0;
    int channels = 0;
    SDL_AudioFormat format = 0;  // of the samples as read or decoded
    bool vorbis = false;
    int64_t dataStart = 0;  // WAV: byte offset of the first sample in the file
    int64_t dataBytes = 0;  // WAV: bytes of samples
    long vorbisFrames = 0;  // Vorbis: the exact frame count of its last page
    int frameBytes() const { return SDL_AUDIO_BITSIZE(format) / 8 * channels; }
    long frames() const {
        if (vorbis) return vorbisFrames;
        return frameBytes() > 0 ? static_cast<long>(dataBytes / frameBytes()) : 0;
    }
};

// Reads the header of an uncompressed WAV file (8, 16 or 32-bit integer or
// 32-bit float samples) or of an Ogg Vorbis file; false with `error` set for
// anything else.
bool ReadStreamLayout(const std::string& path, StreamLayout& out, std::string& error);

// Where a stream's samples come from: the file's own bytes, or a decoder.
class StreamSource {
public:
    virtual ~StreamSource() = default;
    // Up to `max` bytes of whole frames; 0 at the end.
    virtual size_t Read(uint8_t* into, size_t max) = 0;
    // Back to the first sample; false when the file cannot be read again.
    virtual bool Rewind() = 0;
};
// Ogg Vorbis files, decoded to 16-bit samples as they are read.
std::unique_ptr<StreamSource> OpenVorbisSource(const std::string& path, std::string& error);
bool ReadVorbisLayout(const std::string& path, StreamLayout& out, std::string& error);

class SoundStream {
public:
    // The file opened for reading, converted to the given output format;
    // nullptr with `error` set when it cannot be.
    static std::unique_ptr<SoundStream> Open(const std::string& path, const StreamLayout& layout, bool loop,
                                             int outRate, SDL_AudioFormat outFormat, int outChannels,
                                             std::string& error);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    // `len` bytes of output; silence past the end of a sound that does not loop.
    void Fill(uint8_t* out, int len);
    bool ended() const { return ended_; }

    // Streams open now, in every device (tests and memory figures).
    static int OpenCount();

private:
    SoundStream() = default;
    bool ReadBlock();  // false once nothing more can be read

    std::unique_ptr<StreamSource> source_;
    SDL_AudioStream* convert_ = nullptr;
    StreamLayout layout_;
    bool loop_ = false;
    bool ended_ = false;
    bool readSince_ = false;  // samples came since the last rewind: a loop may go round
    uint8_t silence_ = 0;
    std::vector<uint8_t> block_;
};

}  // namespace eng
