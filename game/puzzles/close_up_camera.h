#pragma once
// The camera of a puzzle's close-up: while the close-up is shown, the main
// camera looks at `_position` (the puzzles whose pieces live at fixed world
// places: the tile board in 14, the claw machine in 16), and it goes back to
// where it was when the close-up closes, however it closes.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

class closeUpCamera : public eng::Component {
public:
    eng::Vec3 _position;
    template <class B> static void Describe(B& b) { b.field("_position", &closeUpCamera::_position); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Handle<eng::GameObject> camera_;  // the one moved, and only that one goes back
    eng::Vec3 back_;
};
