#pragma once
// Render-internal: the size a PNG or JPEG file states in its header, read
// before anything is decoded, so a file declaring a huge picture is refused
// without the decoder allocating for it.
#include <string_view>

namespace eng::render {

enum class PictureFormat { Unknown, Png, Jpeg };

struct PictureHeader {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0, height = 0;  // 0 when the header is cut short or states none
};

PictureHeader ReadPictureHeader(std::string_view bytes);

}  // namespace eng::render
