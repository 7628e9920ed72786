#pragma once
// Interface objects laid out for a 16:9 screen that keep to the screen's
// right edge on other shapes.
#include "engine/objects/registry.h"
#include "engine/routines/routine.h"

// Every 0.5 s (at once the first time) puts the own local x at
// -8.8 - _f, with _f = (screen height / screen width - 0.5625) x 13: 0 on
// 16:9, further left on taller screens, further right on wider ones.
class UIanchor_right : public eng::Component {
public:
    float _f = 0;

    template <class B> static void Describe(B& b) { b.field("_f", &UIanchor_right::_f); }

    // Places the object for the screen as it is now.
    void Place();

protected:
    void Start() override;

private:
    eng::Routine Follow();
};

// Logs the screen width when it starts; nothing else.
class UIanchor_left : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void Start() override;
};
