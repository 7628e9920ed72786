/*
 * Streams long sounds from their files in blocks. ReadStreamLayout picks the WAV or Vorbis reader
 * by the first four bytes and fills a StreamLayout, from which Open sets up a source and an SDL
 * converter. Fill then has ReadBlock push source blocks into the converter until the requested
 * output is ready. The layout given to Open must come from the same file, since WavSource relies
 * on its offsets without checking them again.
 */
#include "engine/audio/sound_stream.h"

#include <algorithm>
#include <atomic>
#include <cstring>

namespace eng {

namespace {

std::atomic<int> gOpen{0};

// Puts the bytes together lowest first, whatever the host's byte order: 44 AC 00 00 in hex gives
// 44100. The cast keeps a high last byte from being shifted into the sign bit of an int.
uint32_t Le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

struct FileCloser {
    void operator()(SDL_RWops* f) const {
        if (f) SDL_RWclose(f);
    }
};

bool ReadWavLayout(const std::string& path, StreamLayout& out, std::string& error) {
    std::unique_ptr<SDL_RWops, FileCloser> f(SDL_RWFromFile(path.c_str(), "rb"));
    if (!f) {
        error = "cannot read " + path;
        return false;
    }
    uint8_t head[12];
    if (SDL_RWread(f.get(), head, 1, 12) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return false;
    }
    const int64_t size = SDL_RWsize(f.get());
    bool haveFormat = false;
    StreamLayout l;
    // Each chunk is a four-byte name, a four-byte length and a body. The walk succeeds at "data";
    // each break leads to the shared error below.
    for (;;) {
        uint8_t chunk[8];
        if (SDL_RWread(f.get(), chunk, 1, 8) != 8) break;
        const uint32_t length = Le32(chunk + 4);
        const int64_t body = SDL_RWtell(f.get());
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            uint8_t fmt[16];
            if (length < 16 || SDL_RWread(f.get(), fmt, 1, 16) != 16) break;
            uint16_t tag = Le16(fmt);
            if (tag == 0xFFFE && length >= 40) {  // extensible: the sub-format's tag
                uint8_t ext[26];
                if (SDL_RWread(f.get(), ext, 1, 24) != 24) break;
                // The 16 basic bytes are already read, so ext begins at byte 16 of the chunk and
                // the sub-format, at byte 24, is at index 8.
                tag = Le16(ext + 8);
            }
            l.channels = Le16(fmt + 2);
            l.rate = static_cast<int>(Le32(fmt + 4));
            const int bits = Le16(fmt + 14);
            if (tag == 1 && bits == 8) l.format = AUDIO_U8;
            else if (tag == 1 && bits == 16) l.format = AUDIO_S16LSB;
            else if (tag == 1 && bits == 32) l.format = AUDIO_S32LSB;
            else if (tag == 3 && bits == 32) l.format = AUDIO_F32LSB;
            else {
                error = "samples of a kind that is not streamed";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The frame size comes from the format chunk, so samples that precede it cannot be
            // measured.
            if (!haveFormat || l.channels <= 0 || l.rate <= 0) break;
            l.dataStart = body;
            // A header written before the length was known, or a cut file.
            l.dataBytes = std::min<int64_t>(length, size - body);
            // Only whole frames count: 1003 bytes of 4-byte frames become 1000.
            l.dataBytes -= l.dataBytes % l.frameBytes();
            out = l;
            return true;
        }
        // Chunk bodies are padded to an even size, so one of 5 bytes is skipped as 6. Seeking from
        // body makes it irrelevant how much of the chunk was read.
        if (SDL_RWseek(f.get(), body + length + (length & 1), RW_SEEK_SET) < 0) break;
    }
    error = "a WAV file without a readable format and samples";
    return false;
}

// A WAV file's samples, read as they lie between the header's bounds.
class WavSource : public StreamSource {
public:
    // Takes over the file, which the destructor closes. Rewind must run before the first Read, or
    // the header would come out as samples.
    WavSource(SDL_RWops* file, const StreamLayout& layout) : file_(file), layout_(layout) {}
    ~WavSource() override { SDL_RWclose(file_); }
    size_t Read(uint8_t* into, size_t max) override {
        // Reading stops at the end of the sample data, so chunks stored after it are not played as
        // sound.
        int64_t left = layout_.dataBytes - pos_;
        size_t want = static_cast<size_t>(std::min<int64_t>(left, static_cast<int64_t>(max)));
        size_t got = want > 0 ? SDL_RWread(file_, into, 1, want) : 0;
        got -= got % static_cast<size_t>(layout_.frameBytes());
        pos_ += static_cast<int64_t>(got);
        return got;
    }
    bool Rewind() override {
        pos_ = 0;
        return SDL_RWseek(file_, layout_.dataStart, RW_SEEK_SET) >= 0;
    }

private:
    SDL_RWops* file_;
    StreamLayout layout_;
    int64_t pos_ = 0;  // bytes into the samples
};

}  // namespace

bool ReadStreamLayout(const std::string& path, StreamLayout& out, std::string& error) {
    char magic[4] = {};
    if (std::unique_ptr<SDL_RWops, FileCloser> f(SDL_RWFromFile(path.c_str(), "rb")); f)
        SDL_RWread(f.get(), magic, 1, 4);
    // If the file could not be opened, magic is still zeroed, and ReadWavLayout reports the
    // failure.
    if (std::memcmp(magic, "OggS", 4) != 0) return ReadWavLayout(path, out, error);
    return ReadVorbisLayout(path, out, error);
}

std::unique_ptr<SoundStream> SoundStream::Open(const std::string& path, const StreamLayout& layout, bool loop,
                                               int outRate, SDL_AudioFormat outFormat, int outChannels,
                                               std::string& error) {
    std::unique_ptr<SoundStream> s(new SoundStream);
    if (layout.vorbis) {
        s->source_ = OpenVorbisSource(path, error);
        if (!s->source_) return nullptr;
    } else if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        s->source_ = std::make_unique<WavSource>(file, layout);
    }
    if (s->source_)
        s->convert_ = SDL_NewAudioStream(layout.format, static_cast<Uint8>(layout.channels), layout.rate, outFormat,
                                         static_cast<Uint8>(outChannels), outRate);
    if (s->convert_) ++gOpen;  // counted from here: the destructor counts it out
    // This Rewind also moves a WAV file past its header. On failure, destroying s releases
    // whatever was set up so far.
    if (!s->source_ || !s->convert_ || !s->source_->Rewind()) {
        error = path + ": " + SDL_GetError();
        return nullptr;
    }
    s->layout_ = layout;
    s->loop_ = loop;
    // Unsigned 8-bit samples rest at the middle of their range, the signed and float formats at
    // zero.
    s->silence_ = outFormat == AUDIO_U8 ? 0x80 : 0;
    // Room for 4096 frames, which is 16384 bytes for 16-bit stereo.
    s->block_.resize(static_cast<size_t>(4096 * layout.frameBytes()));
    return s;
}

SoundStream::~SoundStream() {
    if (convert_) {
        SDL_FreeAudioStream(convert_);
        --gOpen;
    }
}

int SoundStream::OpenCount() { return gOpen.load(); }

bool SoundStream::ReadBlock() {
    size_t got = source_->Read(block_.data(), block_.size());
    if (got == 0) {
        // The next block starts with the first sample: no gap at the seam. A
        // file that gave nothing since its last rewind has nothing to loop.
        if (!loop_ || !readSince_ || !source_->Rewind()) return false;
        readSince_ = false;
        got = source_->Read(block_.data(), block_.size());
        if (got == 0) return false;
    }
    readSince_ = true;
    // A failed put counts as the end of the sound as well, so Fill stops asking for more.
    return SDL_AudioStreamPut(convert_, block_.data(), static_cast<int>(got)) == 0;
}

void SoundStream::Fill(uint8_t* out, int len) {
    while (!ended_ && SDL_AudioStreamAvailable(convert_) < len) {
        if (!ReadBlock()) {
            // The converter may hold back samples while waiting for more input; flushing releases
            // the tail. Nothing may be put in afterwards, unless the stream is cleared, and ended_
            // keeps ReadBlock from being called again. ended_ means the source is dry: converted
            // samples can remain, and later calls hand them out.
            SDL_AudioStreamFlush(convert_);
            ended_ = true;
        }
    }
    // A failed get returns -1, taken as 0 bytes here, so the whole buffer becomes silence.
    int n = std::max(0, SDL_AudioStreamGet(convert_, out, len));
    if (n < len) std::memset(out + n, silence_, static_cast<size_t>(len - n));
}

}  // namespace eng
