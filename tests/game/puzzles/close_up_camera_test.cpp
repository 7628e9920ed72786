// A puzzle's close-up moves the main camera to its pieces while shown and
// puts it back however it closes.
#include "game/components/components_fixture.h"
#include "game/puzzles/close_up_camera.h"

using components_test::ComponentTest;

namespace {

using CloseUpCameraTest = ComponentTest;

TEST_F(CloseUpCameraTest, TheCameraLooksAtTheCloseUpAndComesBack) {
    Manager();
    Open(R"(
objects:
  - name: Main Camera
    tag: MainCamera
    position: [1, 2, -10]
    components:
      - Camera: { orthographicSize: 5 }
  - name: room
    children:
      - name: view
        active: false
        components:
          - closeUpCamera: { _position: [8.64, 4.86, 0] }
)");
    Frames(1);
    auto camera = [] { return Obj("Main Camera")->transform().position(); };
    SetShown("room/view", true);
    EXPECT_NEAR(camera().x, 8.64f, 1e-5);
    EXPECT_NEAR(camera().y, 4.86f, 1e-5);
    EXPECT_NEAR(camera().z, -10, 1e-5) << "the camera keeps its depth";
    SetShown("room", false);  // closed from above, as the board's B closes its parent
    EXPECT_NEAR(camera().x, 1, 1e-5);
    EXPECT_NEAR(camera().y, 2, 1e-5);
}

}  // namespace
