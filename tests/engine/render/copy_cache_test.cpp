// Stretched and mirrored copies kept at their drawn size on the software
// renderer: the same pixels as SDL's own copy, made only for what stays
// alike from frame to frame, and let go once no longer drawn.
#include "render_fixture.h"

#include "engine/render/copy_cache.h"
#include "engine/render/draw_list.h"

using namespace eng;

namespace {

// A picture whose every pixel differs in colour and coverage, so that
// any difference of sampling or blending shows; `opaque` keeps alpha full.
std::shared_ptr<Texture> Pattern(int w, int h, bool opaque) {
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float a = opaque ? 1 : static_cast<float>((x * 7 + y * 13) % 17) / 16;
            img.SetPixel(x, y, {static_cast<float>(x) / w, static_cast<float>(y) / h, ((x ^ y) & 7) / 7.0f, a});
        }
    return std::make_shared<Texture>(std::move(img));
}

struct CopyCase {
    const char* what;
    bool opaque;
    Rect source;  // of a 40 x 30 picture, y from the top
    Vec3 scale;
    bool flipX, flipY;
    Color tint;
};

class CopyCache : public render_test::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // Whole frames, so that every frame draws every copy again.
        render::FrameRecorder::SetEnabled(false);
        render::CopyCache::SetEnabled(true);
    }
    void TearDown() override {
        render::FrameRecorder::SetEnabled(true);
        render::CopyCache::SetEnabled(true);
        RenderTest::TearDown();
    }
    SpriteRenderer* Add(const CopyCase& c, Vec3 at) {
        auto* go = GameObject::Create(c.what);
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(c.scale);
        auto* r = go->AddComponent<SpriteRenderer>();
        r->sprite = Sprite::Create(Pattern(40, 30, c.opaque), c.source, {0.5f, 0.5f}, 72);
        r->flipX = c.flipX;
        r->flipY = c.flipY;
        r->color = c.tint;
        return r;
    }
    static size_t Differing(const Image& a, const Image& b) {
        if (a.pixels.size() != b.pixels.size()) return SIZE_MAX;
        size_t n = 0;
        for (size_t i = 0; i < a.pixels.size(); ++i) n += a.pixels[i] != b.pixels[i];
        return n;
    }
};

// Over a background that shows through, each way a copy is stretched or
// mirrored; the veil reaches past the screen's edges, as a dimming one does.
TEST_F(CopyCache, KeptCopiesDrawTheSamePixelsAsTheDevice) {
    const Rect whole(0, 0, 40, 30), piece(5, 3, 22, 17);
    const Color plain{1, 1, 1, 1}, faded{1, 1, 1, 0.55f}, tinted{0.8f, 0.5f, 0.9f, 0.7f};
    const CopyCase cases[] = {
        {"veil past the edges", false, whole, {36.3f, 31.7f, 1}, false, false, plain},
        {"shrunk", false, whole, {0.61f, 0.43f, 1}, false, false, faded},
        {"opaque stretched and tinted", true, piece, {2.37f, 1.9f, 1}, false, false, {0.6f, 0.9f, 0.4f, 1}},
        {"mirrored whole", false, whole, {1, 1, 1}, true, false, plain},
        {"mirrored piece", false, piece, {1, 1, 1}, false, true, plain},
        {"opaque mirrored whole", true, whole, {1, 1, 1}, true, true, plain},
        {"mirrored and stretched", false, piece, {1.73f, 2.21f, 1}, true, false, tinted},
        {"mirrored fading", false, whole, {1, 1, 1}, true, false, faded},
    };
    camera->backgroundColor = {0.2f, 0.6f, 0.3f, 1};
    float x = -7.5f;
    for (const CopyCase& c : cases) {
        Add(c, {x, x * 0.3f, 0});
        x += 2.1f;
    }
    ScreenCapture::CaptureScreenshotAsImage();               // seen once: drawn by the device
    Image kept = ScreenCapture::CaptureScreenshotAsImage();  // seen again: kept and copied 1:1
    EXPECT_EQ(render::CopyCache::count(), std::size(cases));
    render::CopyCache::SetEnabled(false);
    Image device = ScreenCapture::CaptureScreenshotAsImage();
    EXPECT_EQ(Differing(kept, device), 0u);

    // One at a time, so that a difference names its case.
    for (const CopyCase& c : cases) GameObject::Find(c.what)->SetActive(false);
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(c.what);
        render::CopyCache::SetEnabled(true);
        GameObject* one = Add(c, {0.37f, -0.21f, 0})->gameObject();
        ScreenCapture::CaptureScreenshotAsImage();
        Image kept1 = ScreenCapture::CaptureScreenshotAsImage();
        ASSERT_EQ(render::CopyCache::count(), 1u);
        render::CopyCache::SetEnabled(false);
        EXPECT_EQ(Differing(kept1, ScreenCapture::CaptureScreenshotAsImage()), 0u);
        one->SetActive(false);
    }
}

// A copy whose size changes every frame (a zoom) is never kept: it would
// make a texture a frame for nothing.
TEST_F(CopyCache, ACopyThatChangesEveryFrameIsNotKept) {
    auto* r = Add({"zoom", false, Rect(0, 0, 40, 30), {1.5f, 1.5f, 1}, false, false, {1, 1, 1, 1}}, {0, 0, 0});
    for (int frame = 0; frame < 10; ++frame) {
        float s = 1.5f + 0.1f * static_cast<float>(frame);
        r->gameObject()->transform().SetLocalScale({s, s, 1});
        ScreenCapture::CaptureScreenshotAsImage();
        EXPECT_EQ(render::CopyCache::count(), 0u) << "frame " << frame;
    }
}

// A large kept copy goes with the first frame drawn without it; a small
// one after a while, so that a walk's mirrored poses stay kept between
// their turns.
TEST_F(CopyCache, CopiesNoLongerDrawnAreLetGo) {
    auto* veil = Add({"veil", false, Rect(0, 0, 40, 30), {20, 14, 1}, false, false, {1, 1, 1, 0.5f}}, {0, 0, 0});
    auto* pose = Add({"pose", false, Rect(0, 0, 40, 30), {1, 1, 1}, true, false, {1, 1, 1, 1}}, {2, 0, 0});
    ScreenCapture::CaptureScreenshotAsImage();
    ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_EQ(render::CopyCache::count(), 2u);
    EXPECT_GT(render::CopyCache::bytes(), size_t{1} << 20);
    veil->gameObject()->SetActive(false);
    pose->gameObject()->SetActive(false);
    ScreenCapture::CaptureScreenshotAsImage();
    EXPECT_EQ(render::CopyCache::count(), 1u);
    for (int frame = 0; frame < 30; ++frame) ScreenCapture::CaptureScreenshotAsImage();
    EXPECT_EQ(render::CopyCache::count(), 0u);
    EXPECT_EQ(render::CopyCache::bytes(), 0u);
}

}  // namespace
