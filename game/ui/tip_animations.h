#pragma once
// Two small animations used on tips and guide words: a pop-in zoom and a
// sideways bounce.
#include "engine/objects/component.h"

class OnEn_tipsZoom : public eng::Component {
public:
    float _i = 0, _speed = 0.03f;
    template <class B> static void Describe(B& b) { b.field("_speed", &OnEn_tipsZoom::_speed); }

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("_IE"); }

private:
    eng::Routine Zoom();
};

class guide_wordBounce : public eng::Component {
public:
    float _xPlus = 2;
    template <class B> static void Describe(B& b) { b.field("_xPlus", &guide_wordBounce::_xPlus); }

protected:
    void OnEnable() override;
};
