#pragma once
// The camera and the prompts of a puzzle's close-up.
//
// The camera: while the close-up is shown, the main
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

// The prompts at a close-up's foot: the row of the input style in use (the
// keys while the keyboard is in use, the pad's buttons while the pad is,
// the touch pictures otherwise), followed from frame to frame.
class closeUpPrompts : public eng::Component {
public:
    eng::Handle<eng::GameObject> _keys, _pad, _touch;
    template <class B> static void Describe(B& b) {
        b.field("_keys", &closeUpPrompts::_keys)
            .field("_pad", &closeUpPrompts::_pad)
            .field("_touch", &closeUpPrompts::_touch);
    }

protected:
    void Update() override;
};
