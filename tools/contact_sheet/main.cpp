// Lays screenshots out as one small picture for the documentation: rows of
// COLUMNS pictures each, every picture scaled (box filter) to HEIGHT pixels
// and keeping its shape, on a plain background.
//
//   contact_sheet OUT.png COLUMNS HEIGHT IN.png...
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/platform/files.h"
#include "engine/render/image.h"

namespace {

constexpr int kGap = 8;

// The average of the source pixels under each target pixel.
eng::Image Shrink(const eng::Image& src, int height) {
    // A 1600 by 900 picture at height 180 becomes 320 wide. The minimum of 1 keeps a very narrow
    // picture from vanishing.
    int width = std::max(1, src.width * height / src.height);
    eng::Image out(width, height);
    for (int y = 0; y < height; ++y) {
        // When a picture is enlarged, both bounds can fall on the same source row; forcing y1 past
        // y0 keeps at least one pixel in the box, so n is never zero. The columns do the same.
        int y0 = y * src.height / height, y1 = std::max(y0 + 1, (y + 1) * src.height / height);
        for (int x = 0; x < width; ++x) {
            int x0 = x * src.width / width, x1 = std::max(x0 + 1, (x + 1) * src.width / width);
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += src.pixels[(static_cast<size_t>(sy) * src.width + sx) * 4 + c];
            for (int c = 0; c < 4; ++c)
                out.pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = static_cast<uint8_t>(sum[c] / n);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: contact_sheet OUT.png COLUMNS HEIGHT IN.png...\n");
        return 2;
    }
    // atoi gives 0 for text that is not a number, which the range check then rejects.
    const int columns = std::atoi(argv[2]), height = std::atoi(argv[3]);
    if (columns < 1 || height < 8) {
        std::fprintf(stderr, "contact_sheet: COLUMNS must be at least 1 and HEIGHT at least 8\n");
        return 2;
    }
    std::vector<eng::Image> cells;
    for (int i = 4; i < argc; ++i) {
        auto bytes = eng::Files::ReadAll(argv[i]);
        std::string error;
        // A file that could not be read takes the same path as one that does not decode, only with
        // an empty error text.
        auto img = bytes ? eng::Image::Decode(*bytes, &error) : std::nullopt;
        if (!img || img->empty()) {
            std::fprintf(stderr, "contact_sheet: cannot read %s %s\n", argv[i], error.c_str());
            return 1;
        }
        cells.push_back(Shrink(*img, height));
    }
    // Rounds up, so 7 pictures in 3 columns need 3 rows.
    const int rows = (static_cast<int>(cells.size()) + columns - 1) / columns;
    int width = 0;
    for (int r = 0; r < rows; ++r) {
        // Pictures keep their shape, so rows differ in width; the sheet takes the widest, counting
        // a gap before the first picture and after each one.
        int w = kGap;
        for (int c = 0; c < columns && r * columns + c < static_cast<int>(cells.size()); ++c)
            w += cells[r * columns + c].width + kGap;
        width = std::max(width, w);
    }
    eng::Image sheet(width, rows * (height + kGap) + kGap);
    // i steps over the alpha bytes, and the three before it are that pixel's colour.
    for (size_t i = 3; i < sheet.pixels.size(); i += 4) {
        sheet.pixels[i - 3] = 0x3a, sheet.pixels[i - 2] = 0x2c, sheet.pixels[i - 1] = 0x26, sheet.pixels[i] = 255;
    }
    for (int r = 0; r < rows; ++r) {
        int x = kGap, y = kGap + r * (height + kGap);
        for (int c = 0; c < columns && r * columns + c < static_cast<int>(cells.size()); ++c) {
            const eng::Image& cell = cells[r * columns + c];
            // Rows are copied whole, alpha included, with no blending. They fit because the sheet
            // was measured with the same gaps and loop bounds.
            for (int cy = 0; cy < cell.height; ++cy)
                std::copy_n(&cell.pixels[static_cast<size_t>(cy) * cell.width * 4], cell.width * 4,
                            &sheet.pixels[(static_cast<size_t>(y + cy) * sheet.width + x) * 4]);
            x += cell.width + kGap;
        }
    }
    std::string png = sheet.EncodePNG();
    if (png.empty() || !eng::Files::WriteAllAtomic(argv[1], png)) {
        std::fprintf(stderr, "contact_sheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
