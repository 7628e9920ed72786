/*
 * Loads a font file into memory once and opens it through SDL_ttf at each size and weight that is
 * asked for. Open reads the bytes and proves them with a trial size, and Native serves later
 * requests from a map keyed by size and weight. The SDL_ttf fonts read from the bytes held here,
 * so a Font must outlive every use of the pointers it hands out. Loaders for font files and for
 * files that name a font are registered during static initialization.
 */
#include "engine/text/font.h"

#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/platform/files.h"
#include "engine/platform/log.h"

namespace eng {

struct Font::Sizes {
    std::map<std::pair<int, bool>, TTF_Font*> open;
};

namespace {
bool EnsureTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error(std::string("Font: the font back end did not start: ") + TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

Font::~Font() {
    // Fonts may be closed only while SDL_ttf is up. This body runs before the members go, so the
    // bytes are still there while the fonts close.
    if (sizes_ && TTF_WasInit())
        for (auto& [key, f] : sizes_->open) TTF_CloseFont(f);
}

std::shared_ptr<Font> Font::Open(const std::string& fullPath, std::string& error) {
    std::string readError;
    auto bytes = Files::ReadAll(fullPath, &readError);
    if (!bytes || bytes->empty()) {
        error = "cannot read font " + fullPath + (readError.empty() ? "" : ": " + readError);
        return nullptr;
    }
    auto f = std::shared_ptr<Font>(new Font());
    f->file_ = fullPath;
    f->bytes_ = std::move(*bytes);
    f->sizes_ = std::make_unique<Sizes>();
    // Open once now, so a file that is not a font fails here, by name.
    if (!f->Native(16, false)) {
        error = "not a readable font: " + fullPath;
        return nullptr;
    }
    return f;
}

std::shared_ptr<Font> Font::Default() {
    static std::shared_ptr<Font> font;
    // Remembers a failed attempt too, so a missing font is looked for and logged once, and later
    // calls return nullptr quietly.
    static bool tried = false;
    if (!tried) {
        tried = true;
        std::string error;
        font = Open(kDefaultFile, error);
        if (!font) Log::Error("Font: the default font is missing: " + error);
        else font->path = kDefaultFile;
    }
    return font;
}

void* Font::Native(int pixelSize, bool bold) const {
    if (!sizes_ || pixelSize <= 0 || !EnsureTtf()) return nullptr;
    // Clamped before the key is made, so requests for 600 and 512 share one open font.
    pixelSize = std::min(pixelSize, 512);
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = sizes_->open.find(key); it != sizes_->open.end()) return it->second;
    // This wraps the bytes without copying them, so bytes_ must not change while a font is open.
    // The 1 passed below makes SDL_ttf close the wrapper, also when opening fails.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, pixelSize) : nullptr;
    if (!f) {
        Log::Error("Font: cannot open " + file_ + " at size " + std::to_string(pixelSize) + ": " + TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    sizes_->open[key] = f;
    return f;
}

namespace {
const bool kLoader = [] {
    Resources::RegisterLoader(typeid(Font), {".ttf", ".ttc", ".otf"}, [](const std::string& full, std::string& error) {
        return std::static_pointer_cast<Asset>(Font::Open(full, error));
    });
    // A ".font" file names a font instead of holding one, so a game can give
    // its font a resource path without copying a system font into its
    // assets: "default" for the shared CJK font, else a font file's path
    // under the assets folder.
    Resources::RegisterLoader(typeid(Font), {".font"}, [](const std::string& full, std::string& error) {
        auto text = Files::ReadAll(full, &error);
        if (!text) return std::shared_ptr<Asset>();
        // Trailing white space is dropped, so a file saved with a final newline still reads as
        // "default".
        std::string name = *text;
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        if (name == "default") {
            auto f = Font::Default();
            if (!f) error = "the default font is missing";
            return std::static_pointer_cast<Asset>(f);
        }
        if (!Resources::OutsideProblem(name).empty()) {
            error = full + ": expected \"default\" or a font path under the assets folder";
            return std::shared_ptr<Asset>();
        }
        return std::static_pointer_cast<Asset>(Font::Open(Resources::FullPath(name), error));
    });
    return true;
}();
}  // namespace

}  // namespace eng
