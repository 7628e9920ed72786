// Ogg Vorbis music decoded while it plays, through libvorbisfile reading
// from SDL's file layer (so it reads wherever SDL does: packages, the web).
#include <vorbis/vorbisfile.h>

#include "engine/audio/sound_stream.h"

namespace eng {

namespace {

size_t ReadCb(void* into, size_t size, size_t count, void* file) {
    return SDL_RWread(static_cast<SDL_RWops*>(file), into, size, count);
}
// SDL returns the new position, while libvorbisfile expects 0 for success and -1 for failure.
int SeekCb(void* file, ogg_int64_t offset, int whence) {
    int how = whence == SEEK_CUR ? RW_SEEK_CUR : whence == SEEK_END ? RW_SEEK_END : RW_SEEK_SET;
    return SDL_RWseek(static_cast<SDL_RWops*>(file), offset, how) < 0 ? -1 : 0;
}
int CloseCb(void* file) { return SDL_RWclose(static_cast<SDL_RWops*>(file)); }
long TellCb(void* file) { return static_cast<long>(SDL_RWtell(static_cast<SDL_RWops*>(file))); }

// Once open_ is set, file_ owns the SDL file, and ov_clear closes it through CloseCb.
class VorbisSource : public StreamSource {
public:
    ~VorbisSource() override {
        if (open_) ov_clear(&file_);
    }
    bool Open(const std::string& path, std::string& error) {
        SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
        if (!rw) {
            error = "cannot read " + path;
            return false;
        }
        const ov_callbacks callbacks = {ReadCb, SeekCb, CloseCb, TellCb};
        if (ov_open_callbacks(rw, &file_, nullptr, 0, callbacks) != 0) {
            // A failed ov_open_callbacks leaves the file to its caller, so it is closed here and
            // not by the destructor.
            SDL_RWclose(rw);
            error = "not an Ogg Vorbis file";
            return false;
        }
        // Set before the checks below, so that a file they reject is still cleared by the
        // destructor.
        open_ = true;
        const vorbis_info* info = ov_info(&file_, -1);
        // The total is negative when it cannot be determined, such as for a file that cannot seek;
        // the test below refuses that along with an empty file.
        const ogg_int64_t frames = ov_pcm_total(&file_, -1);
        if (!info || info->channels <= 0 || info->rate <= 0 || frames <= 0) {
            error = "an Ogg Vorbis file without readable samples";
            return false;
        }
        layout_.vorbis = true;
        layout_.rate = static_cast<int>(info->rate);
        layout_.channels = info->channels;
        layout_.format = AUDIO_S16LSB;
        layout_.vorbisFrames = static_cast<long>(frames);
        return true;
    }
    const StreamLayout& layout() const { return layout_; }

    size_t Read(uint8_t* into, size_t max) override {
        size_t got = 0;
        const size_t frame = static_cast<size_t>(layout_.frameBytes());
        // ov_read may return far less than asked, so it is called until no whole frame fits.
        while (got + frame <= max) {
            int section = 0;
            // The arguments 0, 2, 1 ask for little-endian, two-byte, signed samples, which must
            // agree with the AUDIO_S16LSB set in Open.
            long n =
                ov_read(&file_, reinterpret_cast<char*>(into + got), static_cast<int>(max - got), 0, 2, 1, &section);
            if (n == OV_HOLE) continue;  // a gap in the data: decoding goes on after it
            // Both the end and an error stop the loop, and what was gathered before is still
            // returned.
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        return got - got % frame;
    }
    bool Rewind() override { return ov_raw_seek(&file_, 0) == 0; }

private:
    OggVorbis_File file_{};
    bool open_ = false;
    StreamLayout layout_;
};

}  // namespace

std::unique_ptr<StreamSource> OpenVorbisSource(const std::string& path, std::string& error) {
    auto s = std::make_unique<VorbisSource>();
    if (!s->Open(path, error)) return nullptr;
    return s;
}

bool ReadVorbisLayout(const std::string& path, StreamLayout& out, std::string& error) {
    // Opened only for its layout; s closes the file on return, and playing opens it again through
    // OpenVorbisSource.
    VorbisSource s;
    if (!s.Open(path, error)) return false;
    out = s.layout();
    return true;
}

}  // namespace eng
