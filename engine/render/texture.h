#pragma once
// Images on the drawing device, and sprites cut from them.
//
// Textures load from PNG, JPEG and SVG files through Resources. An SVG is
// rasterised at load at the scale the current screen needs (so it stays
// sharp); `rasterScale` records it, and sprites divide it out so world
// sizes do not depend on the screen.
//
// A picture read from a file keeps its pixels only until the device texture
// is made from them: the device holds the copy that is drawn, and a later
// renderer reads the file again (at the same raster scale).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/objects/resources.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

namespace eng {

// Pixels on their way (picture_decode.cpp).
struct PendingPicture;

class Texture : public Asset {
public:
    Texture();
    ~Texture() override;
    // A picture of this size whose pixels are still being decoded: its
    // first draw takes them.
    Texture(int width, int height, float rasterScale, std::shared_ptr<PendingPicture> pending);
    explicit Texture(Image image, float rasterScale = 1);
    // When whether every pixel is opaque is already known (a decoder found
    // out off the main thread), it is not scanned for again.
    Texture(Image image, float rasterScale, bool opaque);

    int width() const { return width_; }
    int height() const { return height_; }
    float rasterScale() const { return rasterScale_; }
    // The pixels; empty once a picture read from a file is on the device,
    // and while it is still being decoded.
    const Image& image() const { return image_; }
    // No pixel lets anything behind it show (drawn without blending).
    bool opaque() const { return opaque_; }

    // The device texture, created on first use; nullptr without a renderer.
    void* Native() const;
    // Different for every texture and for each new set of pixels it takes:
    // two frames drawing the same revision drew the same picture.
    uint64_t revision() const { return revision_; }

    // The picture file it was read from ("" for pixels made in memory).
    const std::string& sourceFile() const { return sourceFile_; }
    void SetSourceFile(std::string fullPath) { sourceFile_ = std::move(fullPath); }
    // Read from an SVG file (rasterised again when the screen changes).
    bool fromSvg() const;
    // New pixels at another raster scale, in place, so whatever holds the
    // texture draws them from now on.
    void Replace(Image image, float rasterScale);

private:
    void DropNative();
    mutable Image image_;
    std::string sourceFile_;
    mutable int width_ = 0, height_ = 0;  // a pending picture may settle them at its decode
    float rasterScale_ = 1;
    mutable bool opaque_ = false;  // known once the pixels are
    mutable void* native_ = nullptr;
    mutable uint64_t nativeGeneration_ = 0;  // of the renderer it was made on
    mutable bool warnedReread_ = false;
    mutable std::shared_ptr<PendingPicture> pending_;
    uint64_t revision_;
};

class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;                  // in texture pixels, y from the top
    Vec2 pivot{0.5f, 0.5f};     // 0..1 of the rect, from its bottom left
    float pixelsPerUnit = 100;  // of the texture pixels (raster scale included)

    // The whole texture, or a sub-rectangle of it; ppu 100 at raster scale 1.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect, Vec2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = 100);
    // Size in world units.
    Vec2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
};

// The raster scale an SVG loaded now gets: screen pixels per authored
// pixel at the main camera's zoom (100 authored pixels per world unit).
float SvgRasterScale();

// Rasterises every loaded SVG picture again at today's SvgRasterScale (the
// screen changed size), keeping each sprite's size in the world.
void RasteriseSvgsForScreen();

// A picture file's pixels, an SVG rasterised at `svgScale` (other files
// ignore it); none, and why, when it does not read.
std::optional<Image> ReadPictureFile(const std::string& fullPath, float svgScale, std::string& error);

// A pending picture's pixels and whether they are all opaque: decoded here
// when no worker has begun them, else waited for. None, and why, when the
// file does not decode.
std::optional<Image> TakePendingPicture(PendingPicture& pending, bool& opaque, std::string& error);

// Prefetched pictures no load has taken yet.
size_t PrefetchedPictureCount();
// Makes the device textures of decoded prefetches for the next scene, a
// few megabytes of pixels a call (at least one picture), so that scene's
// first frame finds them made. The video service calls it every frame.
void MakePrefetchedTexturesReady();
// Prefetched pictures already on the device.
size_t PrefetchedTexturesReady();
// Keeps the prefetch workers from starting queued pictures (tests: a load
// then finds its picture still queued).
void HoldPrefetchWorkers(bool hold);

}  // namespace eng
