#pragma once
// Images on the drawing device, and sprites cut from them.
//
// Textures load from PNG, JPEG and SVG files through Resources. An SVG is
// rasterised at load at the scale the current screen needs (so it stays
// sharp); `rasterScale` records it, and sprites divide it out so world
// sizes do not depend on the screen.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/objects/resources.h"
#include "engine/render/image.h"
#include "engine/render/rect.h"

namespace eng {

class Texture : public Asset {
public:
    Texture();
    ~Texture() override;
    explicit Texture(Image image, float rasterScale = 1);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    float rasterScale() const { return rasterScale_; }
    const Image& image() const { return image_; }
    // No pixel lets anything behind it show (drawn without blending).
    bool opaque() const { return opaque_; }

    // The device texture, created on first use; nullptr without a renderer.
    void* Native() const;

    // The SVG file it was rasterised from ("" for other pictures).
    const std::string& svgFile() const { return svgFile_; }
    void SetSvgFile(std::string fullPath) { svgFile_ = std::move(fullPath); }
    // New pixels at another raster scale, in place, so whatever holds the
    // texture draws them from now on.
    void Replace(Image image, float rasterScale);

private:
    void DropNative();
    Image image_;
    std::string svgFile_;
    float rasterScale_ = 1;
    bool opaque_ = false;
    mutable void* native_ = nullptr;
    mutable uint64_t nativeGeneration_ = 0;  // of the renderer it was made on
};

class Sprite : public Asset {
public:
    std::shared_ptr<Texture> texture;
    Rect rect;                // in texture pixels, y from the top
    Vec2 pivot{0.5f, 0.5f};   // 0..1 of the rect, from its bottom left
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

// Prefetched pictures no load has taken yet.
size_t PrefetchedPictureCount();
// Keeps the prefetch workers from starting queued pictures (tests: a load
// then finds its picture still queued).
void HoldPrefetchWorkers(bool hold);

}  // namespace eng
