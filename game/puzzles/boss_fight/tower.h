#pragma once
// The machine fight's tower (scene 66): platforms the machine jumps up
// through from below and then stands on, the camera that follows the
// machine up, and the oil cans that lie in their places again a while after
// they were taken (so a player who misses can always throw again).
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

class sc65_platform : public eng::Component {
public:
    eng::Handle<eng::GameObject> _machine;
    template <class B> static void Describe(B& b);

    static constexpr float kInterval = 0.4f;
    // Solid exactly under a machine that is higher: one pass over the children.
    void Refresh();

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

class sc65_cameraMove1 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _camera, _machine;
    float _position = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;
};

class sc65_oilcanReturn : public eng::Component {
public:
    eng::Handle<eng::GameObject> _oilcan;
    float _time = 8;  // seconds from its pick-up until it lies there again
    template <class B> static void Describe(B& b);

protected:
    void Update() override;

private:
    float gone_ = 0;
};

// A pointer along the top of the screen under a target that has risen out
// of sight (the Magpie above a machine still on the floor), so the player
// knows where to throw. Its first child is shown only then.
class sc65_aboveMarker : public eng::Component {
public:
    eng::Handle<eng::GameObject> _target, _camera;
    float _edge = 4.2f;  // how far above the camera's middle the pointer stands
    template <class B> static void Describe(B& b);

protected:
    void LateUpdate() override;
};
