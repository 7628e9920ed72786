#pragma once
// Bases for components and full-screen windows. BaseObject splits the
// engine's wake and start calls into two ordered steps each, so a base
// class can prepare in the "Ready" step before its subclass runs:
//   wake:  OnReadyAwake, OnAwake
//   start: OnReadyStart, isStarted = true, OnStart
// The engine's own calls are sealed here; subclasses use the hooks.
#include <any>
#include <vector>

#include "engine/objects/component.h"

class BaseObject : public eng::Component {
public:
    bool isStarted = false;

    // Guide drawing for an editor; the game has none, so they stay empty.
    virtual void OnGizmosHandle() {}
    virtual void OnGizmosSelectedHandle() {}

protected:
    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
    virtual void OnEnableHandle() {}
    virtual void OnDisableHandle() {}
    virtual void OnDestroyHandle() {}

    void Awake() final;
    void Start() final;
    void OnEnable() final { OnEnableHandle(); }
    void OnDisable() final { OnDisableHandle(); }
    void OnDestroy() final { OnDestroyHandle(); }
};

// A full-screen interface component.
class KivScreen : public BaseObject {};

// A full-screen window that is shown and closed as a whole.
class KivWindow : public KivScreen {
public:
    // Shows the window's own object; the arguments are for subclasses.
    virtual void OnShowIng(std::vector<std::any> arg);
    virtual void OnClosed() {}
    // OnClosed first, while the window is still up, then hides it.
    void CloseScreen();

    template <class B> static void Describe(B& b) { b.method("CloseScreen", &KivWindow::CloseScreen); }
};
