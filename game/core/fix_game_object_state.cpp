/*
 * Mirrors a target object's active state into isShow: engine callbacks on the companion fire its
 * delegate, which calls each watcher's SetState.
 */
#include "game/core/fix_game_object_state.h"

#include "engine/objects/registry.h"
#include "game/core/ng_class_extend.h"

ENG_COMPONENT(StateChange)
ENG_COMPONENT(FixGameObjectState)

void StateChange::OnEnable() {
    if (OnStateChangeDel) OnStateChangeDel(true);
}

void StateChange::OnDisable() {
    if (OnStateChangeDel) OnStateChangeDel(false);
}

void FixGameObjectState::Awake() {
    OnAwakeHandle();
    if (!_go) return;
    stateChange = NgClassExtend::GetOrAddComponent<StateChange>(_go.get());
    stateChange->OnStateChangeDel += Bind(this, &FixGameObjectState::SetState);
    // Subscribing tells nothing about the present, so the current state is read once here.
    RefreshState(_go.get());
}

void FixGameObjectState::Start() { RefreshState(_go.get()); }

void FixGameObjectState::Show() {
    // isShow answers repeat calls, so showing a shown target does not reach the engine; an empty
    // _go is ignored.
    if (!_go || isShow) return;
    isShow = true;
    _go->SetActive(true);
}

void FixGameObjectState::Hide() {
    if (!_go || !isShow) return;
    isShow = false;
    _go->SetActive(false);
}

void FixGameObjectState::RefreshState(eng::GameObject* go) {
    if (go) isShow = go->activeSelf();
}

void FixGameObjectState::OnDestory() {
    if (stateChange) stateChange->OnStateChangeDel -= Bind(this, &FixGameObjectState::SetState);
}
