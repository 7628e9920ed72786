#pragma once
// What a frame draws, as a list of device commands, and redrawing only what
// changed. Private to engine/render and engine/text.
//
// On SDL's software renderer every pixel drawn costs CPU, so a frame is
// first recorded, compared with the frame before, and only the union of
// what changed (old and new rectangles of every command that differs, or
// that moved in the drawing order) is cleared and drawn again, clipped, and
// handed to the window. Past half the screen it is cheaper to draw it all.
// The GPU renderer draws every frame whole, as it always did.
#include <SDL2/SDL.h>

#include <cstdint>
#include <vector>

namespace eng::render {

struct DrawCommand {
    enum class Kind : uint8_t { Copy, Fill, Triangles };
    Kind kind = Kind::Copy;
    SDL_Texture* texture = nullptr;  // Copy
    uint64_t textureRevision = 0;    // what the texture holds (Texture::revision)
    SDL_Rect source{};
    SDL_FRect dest{};
    double angle = 0;  // device degrees, clockwise
    SDL_FPoint pivot{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};  // tint, or the fill's colour
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    bool clipped = false;
    SDL_Rect clip{};
    SDL_Vertex corners[4]{};  // Triangles: a turned rectangle, two triangles
};

// A copy of (part of) a texture with a tint; one opaque at full alpha is
// copied without blending, which is much cheaper on the software renderer.
DrawCommand CopyCommand(SDL_Texture* texture, uint64_t revision, bool opaque, SDL_Color tint, SDL_Rect source,
                        SDL_FRect dest, double angle, SDL_FPoint pivot, SDL_RendererFlip flip);

// Draws now, or adds it to the frame being recorded.
void Submit(const DrawCommand& command);

// The frame's drawing, for the video service.
class FrameRecorder {
public:
    // Whether frames are recorded and redrawn in part (the software
    // renderer, unless switched off).
    static bool enabled();
    static void SetEnabled(bool on);  // tests and comparisons
    // The next frame is drawn whole (the window was exposed or resized, the
    // device lost its pixels).
    static void ForgetPicture();

    // Between Begin and End the frame's commands are recorded, not drawn.
    static void Begin();
    // Draws what changed since the last frame over `background`; the
    // rectangles drawn (in device pixels) are then in changedRects().
    static void End(SDL_Color background, int width, int height);

    // Of the last frame drawn: whether it was drawn whole, the rectangles
    // drawn again when not, and the pixels they cover.
    static bool wasWhole();
    static const std::vector<SDL_Rect>& changedRects();
    static long long changedArea();
};

}  // namespace eng::render
