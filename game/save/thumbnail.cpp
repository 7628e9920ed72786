/*
 * Holds the one thumbnail codec shared by the whole program; until one is installed, or after null
 * is installed, a default answers whose encode and decode fail with a message.
 */
#include "game/save/thumbnail.h"

namespace {

class NoCodec : public ThumbnailCodec {
public:
    bool EncodePng(const Thumbnail&, std::string*, std::string* error) override {
        if (error) *error = "no thumbnail encoder installed";
        return false;
    }
    bool DecodePng(std::string_view, Thumbnail*, std::string* error) override {
        if (error) *error = "no thumbnail decoder installed";
        return false;
    }
};

// Built on first use, so Install also works from another file's static initialiser.
std::shared_ptr<ThumbnailCodec>& Slot() {
    static std::shared_ptr<ThumbnailCodec> codec = std::make_shared<NoCodec>();
    return codec;
}

}  // namespace

void ThumbnailCodec::Install(std::shared_ptr<ThumbnailCodec> codec) {
    Slot() = codec ? std::move(codec) : std::make_shared<NoCodec>();
}

ThumbnailCodec& ThumbnailCodec::Current() { return *Slot(); }
