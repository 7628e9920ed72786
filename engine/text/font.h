#pragma once
// Fonts: a TrueType/OpenType file opened at any pixel size on demand.
// The default font covers Chinese, Japanese and Korean.
#include <memory>
#include <string>

#include "engine/objects/resources.h"
#include "engine/platform/system.h"

namespace eng {

class Font : public Asset {
public:
    ~Font() override;

    // The shared CJK font; nullptr (logged once) when it cannot be read.
    static std::shared_ptr<Font> Default();
    // A font file by full path; nullptr and `error` filled on failure.
    static std::shared_ptr<Font> Open(const std::string& fullPath, std::string& error);

    const std::string& file() const { return file_; }
    // The back end's font at this size and weight, opened once and kept.
    void* Native(int pixelSize, bool bold) const;

    static constexpr const char* kDefaultFile = System::kCjkFontFile;

private:
    struct Sizes;
    std::string file_;
    std::string bytes_;  // the file, kept for the back end to read at each size
    std::unique_ptr<Sizes> sizes_;
};

}  // namespace eng
