#pragma once
// Drawing and presenting only on change. Drawn fields, transforms and the
// tree mark their changes themselves (engine/objects/redraw.h); the video
// service draws a frame only when there was one since its last present,
// or when a screenshot is due. `--redraw always` draws every frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng::render {

// The picture changed for a reason the scene does not know of (the window
// was exposed or resized, a screen pass draws something new): the next
// frame draws and presents.
void MarkDirty();

// Frames drawn and presented since the process started (headless, the
// drawing is flushed instead of shown).
uint64_t PresentCount();
// Frames drawn since the process started, presented or not: on the software
// renderer a frame whose picture came out the same as the last one's (a
// change that showed nothing) is drawn but not presented.
uint64_t DrawCount();

enum class RedrawMode { OnChange, Always };
RedrawMode redrawMode();
// Set from --redraw when the video service opens; tests may change it.
void SetRedrawMode(RedrawMode mode);

// --renderer auto: whether a GL driver, by the name it reports, rasterises
// on the CPU (Mesa's llvmpipe, softpipe, swrast), where SDL's software
// renderer draws the same for a fraction of the CPU.
bool IsSoftwareGlDriver(std::string_view glRendererName);

// --renderer auto, before any GL is loaded: why GL could only rasterise in
// software here (LIBGL_ALWAYS_SOFTWARE, a software GALLIUM_DRIVER, no GPU
// device at all), or "" when a GPU may be there and GL is asked.
std::string SoftwareOnlyReason();

}  // namespace eng::render
