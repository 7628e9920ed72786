#pragma once
// The game window (or the offscreen target when headless) in pixels.
#include <string>

namespace eng {

class Screen {
public:
    // Drawable size in pixels; 1280 x 720 before the video service opens
    // and whenever it runs headless.
    static int width();
    static int height();
    static bool fullScreen();
    static void SetFullScreen(bool on);
    // Resizes the window (ignored headless, where the target stays fixed).
    static void SetResolution(int width, int height, bool fullScreen);
    // The system mouse cursor over the window (a game that draws its own
    // hides it). Kept while no window is open and applied when one opens.
    static bool cursorVisible();
    static void SetCursorVisible(bool visible);

    // A size written "2340x1080"; false unless it is two sizes from 1 to
    // 16384 joined by an x.
    static bool ParseSize(const std::string& text, int& width, int& height);

    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;
};

}  // namespace eng
