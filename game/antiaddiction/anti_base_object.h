#pragma once
// The module's own component base (it must not lean on the host's): the
// engine's wake and start calls split into a "Ready" step for base classes
// and a plain step for subclasses.
//   wake:  OnReadyAwake, OnAwake
//   start: OnReadyStart, isStarted = true, OnStart
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

class AntiBaseObject : public eng::Component {
public:
    bool isStarted = false;

    bool IsDestroyed() const { return destroyed() || !gameObject() || gameObject()->destroyed(); }

    // Guide drawing for an editor; there is none, so they stay empty.
    virtual void OnDrawGizmosHandle() {}
    virtual void OnDrawGizmosSelectedHandle() {}

protected:
    virtual void OnReadyAwake() {}
    virtual void OnAwake() {}
    virtual void OnReadyStart() {}
    virtual void OnStart() {}
    virtual void OnEnableHandle() {}
    virtual void OnDisableHandle() {}
    virtual void OnDestroyHandle() {}

    // Calls `method` of this window whenever `event` (a button's onClick, a
    // toggle's onValueChanged) fires, for as long as the window lives.
    template <class W, class Event> void CallOnEvent(Event& event, void (W::*method)()) {
        eng::Handle<W> self(static_cast<W*>(this));
        event.AddListener([self, method](const auto&...) {
            if (W* w = self.get()) (w->*method)();
        });
    }

    void Awake() final {
        OnReadyAwake();
        OnAwake();
    }
    void Start() final {
        OnReadyStart();
        isStarted = true;
        OnStart();
    }
    void OnEnable() final { OnEnableHandle(); }
    void OnDisable() final { OnDisableHandle(); }
    void OnDestroy() final { OnDestroyHandle(); }
};
