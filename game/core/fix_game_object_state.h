#pragma once
// Base of components that show and hide one target object and want to know,
// without asking the engine each time, whether it is shown. A StateChange
// companion on the target reports every activation and deactivation, whoever
// causes it, so each watcher's isShow stays in step.
#include "engine/objects/game_object.h"
#include "engine/objects/handle.h"
#include "game/core/delegate.h"

using GoStateDelegate = Delegate<bool>;

class StateChange : public eng::Component {
public:
    GoStateDelegate OnStateChangeDel;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class FixGameObjectState : public eng::Component {
public:
    void Show();
    void Hide();
    void SetState(bool b) { isShow = b; }
    void RefreshState(eng::GameObject* go);
    // Stops listening to the target's companion.
    void OnDestory();

    eng::Handle<StateChange> stateChange;
    bool isShow = true;
    eng::Handle<eng::GameObject> _go;

protected:
    // Derived components copy their authored target into _go here.
    virtual void OnAwakeHandle() {}

    void Awake() override;
    void Start() override;
    // The companion outlives us; it must not call into a destroyed watcher.
    void OnDestroy() override { OnDestory(); }
};
