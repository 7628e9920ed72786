#pragma once
// Slot thumbnails: an RGBA picture, stored as PNG beside the slot's save.
// The save system does not encode images itself; the game installs a codec
// (the engine's PNG encoder and decoder) at start. Until one is installed,
// encoding and decoding fail with a clear reason.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes, rows top first
};

class ThumbnailCodec {
public:
    virtual ~ThumbnailCodec() = default;
    virtual bool EncodePng(const Thumbnail& image, std::string* png, std::string* error) = 0;
    virtual bool DecodePng(std::string_view png, Thumbnail* image, std::string* error) = 0;

    // nullptr restores the default, which has no codec.
    static void Install(std::shared_ptr<ThumbnailCodec> codec);
    static ThumbnailCodec& Current();
};
