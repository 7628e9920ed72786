#pragma once
// A headless engine with a main camera at the origin (orthographic size 5
// on the 1280 x 720 offscreen target: 72 pixels per unit), plus helpers to
// make flat-coloured sprites and read back pixels.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/screen_capture.h"
#include "support/engine_fixture.h"

namespace render_test {

inline std::shared_ptr<eng::Sprite> SolidSprite(eng::Color c, float worldSize = 1) {
    eng::Image img(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) img.SetPixel(x, y, c);
    auto tex = std::make_shared<eng::Texture>(std::move(img));
    return eng::Sprite::Create(tex, eng::Rect(0, 0, 8, 8), {0.5f, 0.5f}, 8 / worldSize);
}

inline ::testing::AssertionResult Near(eng::Color got, eng::Color want, float tol = 0.03f) {
    if (std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol && std::abs(got.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << got.r << ", " << got.g << ", " << got.b << "), want (" << want.r
                                         << ", " << want.g << ", " << want.b << ")";
}

class RenderTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<eng::Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
    }

    eng::SpriteRenderer* AddSprite(const std::string& name, eng::Color c, eng::Vec3 pos, float size = 1) {
        auto* go = eng::GameObject::Create(name);
        go->transform().SetPosition(pos);
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->sprite = SolidSprite(c, size);
        return r;
    }

    // The colour at a world point in a freshly drawn frame.
    eng::Color At(eng::Vec2 world) {
        eng::Image img = eng::ScreenCapture::CaptureScreenshotAsImage();
        eng::Vec3 s = camera->WorldToScreenPoint({world.x, world.y, 0});
        return img.GetPixel(static_cast<int>(s.x), img.height - 1 - static_cast<int>(s.y));
    }

    eng::GameObject* cameraObject = nullptr;
    eng::Camera* camera = nullptr;
};

}  // namespace render_test
