#pragma once
// A headless interface test: a scene of canvases built from YAML, driven
// through the input feed with real frames (the input pump writes the
// pointer, the interface reads it at the start of the frame).
#include <string>

#include "engine/input/input.h"
#include "engine/input/input_feed.h"
#include "engine/input/pointer.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_events.h"
#include "support/engine_fixture.h"

namespace testing_support {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Resources::ClearCache();
        eng::Input::Reset();
        eng::UiEvents::Reset();
        saved_ = eng::Canvas::screenSizeSource;
    }
    void TearDown() override {
        eng::Canvas::screenSizeSource = saved_;
        eng::Input::Reset();
        EngineTest::TearDown();
        eng::UiEvents::Reset();
    }
    void Load(const std::string& yaml) {
        AddScene("ui", yaml);
        ASSERT_TRUE(eng::Scenes::LoadNow("ui"));
        Frames(1);
    }
    eng::GameObject* Find(const char* path) { return eng::GameObject::Find(path); }
    template <class T> T* Get(const char* path) {
        auto* go = Find(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    void Move(eng::Vec2 at) {
        eng::InputFeed::MouseMove(at);
        Frames(1);
    }
    void Press(eng::Vec2 at) {
        eng::InputFeed::MouseButton(0, true, at);
        Frames(1);
    }
    void Release(eng::Vec2 at) {
        eng::InputFeed::MouseButton(0, false, at);
        Frames(1);
    }
    void Click(eng::Vec2 at) {
        Press(at);
        Release(at);
    }
    // Press, move in steps of `step`, release at `to`.
    void Drag(eng::Vec2 from, eng::Vec2 to, int steps = 5) {
        Press(from);
        for (int i = 1; i <= steps; ++i) Move(from + (to - from) * (static_cast<float>(i) / steps));
        Release(to);
    }

private:
    std::function<eng::Vec2()> saved_;
};

// A "Canvas" scaled for 1280 x 720 (scale 1 at the default screen) with
// `children`: YAML list items indented by six spaces.
inline std::string Canvas1280(const std::string& children) {
    return "  - name: Canvas\n"
           "    components:\n"
           "      - Canvas: {}\n"
           "      - CanvasScaler: { referenceResolution: [1280, 720] }\n"
           "    children:\n" +
           children;
}

// The interface over the world: "Main Camera" of size 5 at 1280 x 720 (72
// pixels a unit), a 4 x 4 unit "crate" at the middle (496..784 x 216..504
// on screen) carrying the component `crateProbe`, `objects` (list items
// indented by two spaces), then Canvas1280(canvasChildren).
inline std::string CrateUnderCanvas(const std::string& crateProbe, const std::string& objects,
                                    const std::string& canvasChildren) {
    return "objects:\n"
           "  - name: Main Camera\n"
           "    position: [0, 0, -10]\n"
           "    components: [ Camera: { orthographicSize: 5 } ]\n"
           "  - name: crate\n"
           "    components:\n"
           "      - BoxCollider2D: { size: [4, 4] }\n"
           "      - " +
           crateProbe + ": {}\n" + objects + Canvas1280(canvasChildren);
}

}  // namespace testing_support
