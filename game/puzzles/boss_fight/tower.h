#pragma once
// The machine fight's tower (scene 66): platforms the machine jumps up
// through from below and then stands on, and the camera that follows the
// machine up.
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
