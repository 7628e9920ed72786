#pragma once
// Reading back what the screen shows.
#include "engine/render/image.h"

namespace eng {

class ScreenCapture {
public:
    // Draws the current world and screen passes and returns the pixels
    // (Screen::width x Screen::height). Empty without a renderer.
    static Image CaptureScreenshotAsImage();
};

}  // namespace eng
