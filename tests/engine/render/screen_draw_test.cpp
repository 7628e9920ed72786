// Screen-space passes: order, clipping, rotation, and the debug GUI on top.
#include "render_fixture.h"

#include <SDL2/SDL.h>
#include <imgui.h>

#include "engine/render/debug_gui.h"
#include "engine/render/screen_draw.h"

using namespace eng;
using render_test::Near;

namespace {

class ScreenDrawTest : public render_test::RenderTest {
protected:
    void TearDown() override {
        for (int id : passes) ScreenDraw::RemovePass(id);
        for (int id : guis) DebugGui::Remove(id);
        RenderTest::TearDown();
    }
    // Image rows go down; screen y goes up.
    Color Pixel(const Image& img, int x, int y) { return img.GetPixel(x, img.height - 1 - y); }
    std::vector<int> passes, guis;
};

TEST_F(ScreenDrawTest, PassesDrawAfterTheWorldInOrder) {
    AddSprite("world", {1, 0, 0, 1}, {0, 0, 0}, 20);  // covers the screen
    // Added out of order: the order decides, not the call.
    passes.push_back(ScreenDraw::AddPass(20, [] { ScreenDraw::Rectangle({100, 100, 50, 50}, {0, 0, 1, 1}); }));
    passes.push_back(ScreenDraw::AddPass(10, [] {
        ScreenDraw::Rectangle({100, 100, 100, 100}, {0, 1, 0, 1});
        // Clipped to its left half.
        ScreenDraw::Rectangle({300, 100, 100, 100}, {1, 1, 1, 1}, Rect{300, 100, 50, 100});
        ScreenQuad q;
        q.rect = {600, 300, 200, 20};
        q.rotation = 90;  // now a tall thin bar around (700, 310)
        q.color = {1, 1, 0, 1};
        ScreenDraw::Quad(q);
    }));
    Image img = ScreenCapture::CaptureScreenshotAsImage();
    EXPECT_TRUE(Near(Pixel(img, 120, 120), {0, 0, 1, 1}));  // the later pass on top
    EXPECT_TRUE(Near(Pixel(img, 180, 180), {0, 1, 0, 1}));  // the earlier where alone
    EXPECT_TRUE(Near(Pixel(img, 500, 500), {1, 0, 0, 1}));  // the world beneath
    EXPECT_TRUE(Near(Pixel(img, 320, 150), {1, 1, 1, 1}));
    EXPECT_TRUE(Near(Pixel(img, 380, 150), {1, 0, 0, 1}));  // clipped away
    EXPECT_TRUE(Near(Pixel(img, 700, 390), {1, 1, 0, 1}));
    EXPECT_TRUE(Near(Pixel(img, 780, 310), {1, 0, 0, 1}));  // turned away from here
}

TEST_F(ScreenDrawTest, DebugGuiWindowsDrawOnTopAndStopWhenRemoved) {
    passes.push_back(ScreenDraw::AddPass(5, [] { ScreenDraw::Rectangle({0, 0, 1280, 720}, {0, 0, 0, 1}); }));
    int frames = 0;
    guis.push_back(DebugGui::Add([&] {
        ++frames;
        ImGui::SetNextWindowPos({20, 20});
        ImGui::SetNextWindowSize({300, 200});
        ImGui::Begin("Probe");
        ImGui::Text("日志 log");
        ImGui::End();
    }));
    Frames(2);
    EXPECT_EQ(frames, 2);
    Image img = ScreenCapture::CaptureScreenshotAsImage();
    // Inside the window (20..320 from the left, 20..220 from the top) it is
    // not the black of the pass below.
    Color inside = img.GetPixel(150, 150);
    EXPECT_GT(inside.r + inside.g + inside.b, 0.05f);
    EXPECT_TRUE(Near(img.GetPixel(600, 500), {0, 0, 0, 1}));
    DebugGui::Remove(guis.back());
    guis.pop_back();
    Frames(1);
    EXPECT_EQ(frames, 3);  // the capture above drew one frame too
    EXPECT_TRUE(Near(ScreenCapture::CaptureScreenshotAsImage().GetPixel(150, 150), {0, 0, 0, 1}));
}

TEST_F(ScreenDrawTest, EventsReachTheDebugGuiThroughTheEventWatch) {
    std::vector<ImWchar> typed;
    guis.push_back(DebugGui::Add([&] {
        auto& q = ImGui::GetIO().InputQueueCharacters;
        typed.assign(q.begin(), q.end());
    }));
    Frames(1);  // the GUI starts with its first window
    // Nobody polls here: the watch sees events as they are queued.
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", "猫");
    SDL_PushEvent(&e);
    Frames(1);
    ASSERT_EQ(typed.size(), 1u);
    EXPECT_EQ(typed[0], static_cast<ImWchar>(0x732B));
    SDL_FlushEvent(SDL_TEXTINPUT);
}

}  // namespace
