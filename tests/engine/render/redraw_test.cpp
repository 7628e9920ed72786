// Drawing only on change: a still scene presents its first frame and then
// nothing; each kind of visible change presents again; animations present
// at their own frame rate; a screenshot shows the current state anyway.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "engine/anim/animator.h"
#include "engine/input/pointer.h"
#include "engine/objects/resources.h"
#include "engine/render/present.h"
#include "engine/render/screen_draw.h"
#include "engine/text/text_mesh.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "render_fixture.h"

using namespace eng;

namespace {

constexpr const char* kSquare = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">)"
                                R"(<rect width="40" height="40" fill="#%s"/></svg>)";

// "stand" has one picture; "blink" changes it eight times a second; "turn"
// shows its second picture after 1/8 s and keeps it.
constexpr const char* kAnim = R"(
states:
  stand: { fps: 8, frames: [art/red.svg], loop: true }
  blink: { fps: 8, frames: [art/red.svg, art/blue.svg], loop: true }
  turn: { fps: 8, frames: [art/red.svg, art/blue.svg], loop: false }
)";

// A world sprite under a parent, a world text, an animated sprite, and an
// interface canvas with a picture, a text and a button that tints itself
// every frame (to the same tint while nothing happens).
constexpr const char* kScene = R"(
objects:
  - name: Main Camera
    position: [0, 0, -10]
    components:
      - Camera: { orthographicSize: 5, backgroundColor: [0, 0, 0, 1] }
  - name: holder
    position: [-3, 0, 0]
    children:
      - name: box
        components:
          - SpriteRenderer: { sprite: art/red.svg }
      - name: other
        position: [0, 2, 0]
        components:
          - SpriteRenderer: { sprite: art/blue.svg }
  - name: label
    position: [2, 2, 0]
    components:
      - TextMesh: { text: "still", fontSize: 40 }
  - name: cat
    position: [3, -2, 0]
    components:
      - SpriteRenderer: {}
      - Animator: { controller: anim/cat }
  - name: Canvas
    components:
      - Canvas: {}
      - CanvasGroup: {}
    children:
      - name: panel
        components:
          - RectTransform: { anchoredPosition: [0, -200], sizeDelta: [200, 80] }
          - Image: { color: [0.2, 0.6, 0.2, 1] }
          - Button: {}
      - name: caption
        components:
          - RectTransform: { anchoredPosition: [0, 200], sizeDelta: [400, 80] }
          - Text: { text: "caption", fontSize: 30 }
)";

GameObject* Obj(const char* path) { return GameObject::Find(path); }
int gPass = 0;  // a pass a case added, removed after the test
template <class T> T* Get(const char* path) { return Obj(path)->GetComponent<T>(); }

class RedrawTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Resources::ClearCache();
        char svg[256];
        std::snprintf(svg, sizeof svg, kSquare, "ff0000");
        assets.Write("art/red.svg", svg);
        std::snprintf(svg, sizeof svg, kSquare, "0000ff");
        assets.Write("art/blue.svg", svg);
        assets.Write("anim/cat.yaml", kAnim);
        cursor_ = Screen::cursorVisible();
        AddScene("still", kScene);
        ASSERT_TRUE(Scenes::LoadNow("still"));
    }
    // What the cases change beyond the scene goes back for later tests.
    void TearDown() override {
        render::SetRedrawMode(render::RedrawMode::OnChange);
        SortingLayers::Reload();
        Screen::SetCursorVisible(cursor_);
        if (gPass) ScreenDraw::RemovePass(gPass);
        gPass = 0;
        EngineTest::TearDown();
    }

    // Presents during the next `frames` frames.
    uint64_t PresentsOver(int frames) {
        uint64_t before = render::PresentCount();
        Frames(frames);
        return render::PresentCount() - before;
    }

private:
    bool cursor_ = true;
};

TEST_F(RedrawTest, StillScenePresentsOnlyItsFirstFrame) {
    EXPECT_EQ(PresentsOver(1), 1u);
    EXPECT_EQ(PresentsOver(60), 0u);
}

TEST_F(RedrawTest, RedrawAlwaysPresentsEveryFrame) {
    Frames(1);
    render::SetRedrawMode(render::RedrawMode::Always);
    EXPECT_EQ(PresentsOver(30), 30u);
}

struct ChangeCase {
    const char* name;
    std::function<void()> change;
    // Shows on screen; else it is drawn, comes out the same, and is not
    // presented.
    bool visible = true;
};

class RedrawChangeTest : public RedrawTest, public ::testing::WithParamInterface<ChangeCase> {};

// One change, then the scene is still again: it is drawn within the next
// two frames (a destroy lands at the end of its frame), and presented when
// the picture changed; then nothing more.
TEST_P(RedrawChangeTest, OneChangePresentsOnce) {
    Frames(2);
    ASSERT_EQ(PresentsOver(5), 0u);
    uint64_t drawn = render::DrawCount();
    GetParam().change();
    uint64_t presents = PresentsOver(2);
    EXPECT_GE(render::DrawCount() - drawn, 1u);
    if (GetParam().visible) EXPECT_GE(presents, 1u);
    else EXPECT_EQ(presents, 0u);
    drawn = render::DrawCount();
    EXPECT_EQ(PresentsOver(10), 0u);
    EXPECT_EQ(render::DrawCount(), drawn);
}

std::shared_ptr<Sprite> Blue() { return Resources::Load<Sprite>("art/blue.svg"); }

const ChangeCase kChanges[] = {
    {"SpritePicture", [] { Obj("holder/box")->GetComponent<SpriteRenderer>()->sprite = Blue(); }},
    {"SpriteColour",
     [] {
         Obj("holder/box")->GetComponent<SpriteRenderer>()->color = Color{1, 1, 0, 1};
     }},
    {"SpriteAlpha", [] { Obj("holder/box")->GetComponent<SpriteRenderer>()->color.Set(&Color::a, 0.5f); }},
    {"SpriteOrder", [] { Obj("holder/box")->GetComponent<SpriteRenderer>()->sortingOrder = 3; }},
    {"SpriteFlip", [] { Obj("holder/box")->GetComponent<SpriteRenderer>()->flipX = true; }},
    {"SpritePosition",
     [] {
         Obj("holder/box")->transform().SetLocalPosition({0, 1, 0});
     }},
    {"SpriteRotation",
     [] {
         Obj("holder/box")->transform().SetEulerAngles({0, 0, 30});
     }},
    {"SpriteScale",
     [] {
         Obj("holder/box")->transform().SetLocalScale({2, 2, 1});
     }},
    // The child moves in the world though its own values stay.
    {"ParentMoves",
     [] {
         Obj("holder")->transform().Translate({1, 0, 0});
     }},
    {"Reparented", [] { Obj("holder/box")->SetParent(nullptr); }},
    {"SiblingOrder", [] { Obj("holder/other")->SetAsFirstSibling(); }},
    {"RendererSwitchedOff", [] { Obj("holder/box")->GetComponent<SpriteRenderer>()->SetEnabled(false); }},
    {"ObjectDeactivated", [] { Obj("holder")->SetActive(false); }},
    {"ObjectCreated", [] { GameObject::Create("new")->AddComponent<SpriteRenderer>()->sprite = Blue(); }},
    {"ObjectDestroyed", [] { Destroy(Obj("holder/box")); }},
    {"ComponentDestroyed", [] { Destroy(Obj("holder/box")->GetComponent<SpriteRenderer>()); }},
    {"WorldText", [] { Obj("label")->GetComponent<TextMesh>()->text = "moved"; }},
    {"WorldTextColour",
     [] {
         Obj("label")->GetComponent<TextMesh>()->color = Color{1, 0, 0, 1};
     }},
    {"InterfaceText", [] { Obj("Canvas/caption")->GetComponent<Text>()->text = "changed"; }},
    {"TypedOn", [] { Obj("Canvas/caption")->GetComponent<Text>()->text += "!"; }},
    {"InterfaceColour",
     [] {
         Obj("Canvas/panel")->GetComponent<UiImage>()->color = Color{1, 0, 0, 1};
     }},
    {"InterfacePlacement",
     [] {
         Obj("Canvas/panel")->GetComponent<RectTransform>()->anchoredPosition = Vec2{10, -200};
     }},
    {"InterfaceFade", [] { Obj("Canvas")->GetComponent<CanvasGroup>()->alpha = 0.5f; }},
    {"CanvasOrder", [] { Obj("Canvas")->GetComponent<Canvas>()->sortingOrder = 4; }, false},
    {"CameraZoom", [] { Obj("Main Camera")->GetComponent<Camera>()->orthographicSize = 4; }},
    {"CameraMoves",
     [] {
         Obj("Main Camera")->transform().Translate({0.5f, 0, 0});
     }},
    {"CameraBackground",
     [] {
         Obj("Main Camera")->GetComponent<Camera>()->backgroundColor = Color{0.5f, 0, 0, 1};
     }},
    {"SortingLayers",
     [] {
         SortingLayers::Set({"Default", "front"});
     },
     false},
    {"AnimatorNewFrame",
     [] {
         auto* a = Obj("cat")->GetComponent<Animator>();
         a->Play("turn");
         a->Advance(0.13f);
     }},
    {"ScreenPassAdded", [] { gPass = ScreenDraw::AddPass(5, [] {}); }, false},
    {"MarkedDirty", [] { render::MarkDirty(); }, false},
    {"CursorHidden", [] { Screen::SetCursorVisible(!Screen::cursorVisible()); }, false},
    {"PointerMoves",
     [] {
         PointerFrame f = Pointer::Current();
         f.position = f.position + Vec2{5, 0};
         Pointer::Set(f);
     },
     false},
    {"WindowExposed",
     [] {
         SDL_Event e{};
         e.type = SDL_WINDOWEVENT;
         e.window.event = SDL_WINDOWEVENT_EXPOSED;
         SDL_PushEvent(&e);  // seen by the video service as it is pushed
         SDL_FlushEvent(SDL_WINDOWEVENT);
     }},
    {"WindowResized", [] { Screen::SetResolution(1000, 600, false); }},
};

INSTANTIATE_TEST_SUITE_P(Kinds, RedrawChangeTest, ::testing::ValuesIn(kChanges),
                         [](const auto& info) { return std::string(info.param.name); });

// Setting what is already there changes nothing on screen.
TEST_F(RedrawTest, SameValuesPresentNothing) {
    Frames(2);
    auto* r = Get<SpriteRenderer>("holder/box");
    GameObject* box = Obj("holder/box");
    r->color = Color(r->color);
    r->sprite = r->sprite.value();
    box->transform().SetPosition(box->transform().position());
    box->SetActive(true);
    Get<Text>("Canvas/caption")->text = "caption";
    Obj("cat")->GetComponent<Animator>()->Play("stand");
    EXPECT_EQ(PresentsOver(10), 0u);
}

// Inactive objects show nothing, so changing one is no visible change.
TEST_F(RedrawTest, ChangingAnInactiveObjectPresentsNothing) {
    GameObject* holder = Obj("holder");
    holder->SetActive(false);
    Frames(2);
    GameObject* box = holder->FindChild("box");
    box->transform().SetLocalPosition({1, 1, 0});
    box->transform().SetLocalScale({2, 2, 1});
    EXPECT_EQ(PresentsOver(2), 0u);
}

// Two pictures at 8 a second: 8 presents in 60 frames, whatever the game's
// own frame rate.
TEST_F(RedrawTest, AnimationPresentsAtItsOwnFrameRate) {
    Frames(2);
    Obj("cat")->GetComponent<Animator>()->Play("blink");
    Frames(1);
    EXPECT_EQ(PresentsOver(60), 8u);
}

// Nothing changed since the last present, yet the capture is the picture
// of now, not an empty or stale buffer.
TEST_F(RedrawTest, ScreenshotShowsTheStillScene) {
    Frames(30);
    Image img = ScreenCapture::CaptureScreenshotAsImage();
    ASSERT_FALSE(img.empty());
    Vec3 at = Get<Camera>("Main Camera")->WorldToScreenPoint({-3, 0, 0});
    Color c = img.GetPixel(static_cast<int>(at.x), img.height - 1 - static_cast<int>(at.y));
    EXPECT_TRUE(render_test::Near(c, {1, 0, 0, 1}));
}

struct DriverCase {
    const char* name;
    bool software;
};

class SoftwareGlDriverTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(SoftwareGlDriverTest, KnowsTheSoftwareRasterisers) {
    EXPECT_EQ(render::IsSoftwareGlDriver(GetParam().name), GetParam().software) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Names, SoftwareGlDriverTest,
                         ::testing::Values(DriverCase{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                                           DriverCase{"softpipe", true}, DriverCase{"Mesa swrast", true},
                                           DriverCase{"Software Rasterizer", true},
                                           DriverCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                                           DriverCase{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6)", false},
                                           DriverCase{"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                                           DriverCase{"", false}));

}  // namespace

namespace {

// --renderer auto decides without GL where the environment already says GL
// would rasterise in software.
TEST(SoftwareOnlyMachine, TheEnvironmentCanSayGlWouldBeSoftware) {
    struct Env {
        const char* name;
        const char* value;
    };
    const Env cases[] = {{"LIBGL_ALWAYS_SOFTWARE", "1"},
                         {"LIBGL_ALWAYS_SOFTWARE", "true"},
                         {"GALLIUM_DRIVER", "llvmpipe"},
                         {"GALLIUM_DRIVER", "softpipe"}};
    for (const Env& e : cases) {
        SCOPED_TRACE(std::string(e.name) + "=" + e.value);
        const char* was = std::getenv(e.name);
        std::string kept = was ? was : "";
        setenv(e.name, e.value, 1);
        EXPECT_NE(render::SoftwareOnlyReason().find(e.name), std::string::npos) << "the reason names it";
        if (was) setenv(e.name, kept.c_str(), 1);
        else unsetenv(e.name);
    }
}

}  // namespace
