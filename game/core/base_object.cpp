/*
 * Turns the engine's wake and start calls into the ordered hooks subclasses override, and shows or
 * hides a window's own object.
 */
#include "game/core/base_object.h"

#include "engine/objects/registry.h"

void BaseObject::Awake() {
    OnReadyAwake();
    OnAwake();
}

void BaseObject::Start() {
    OnReadyStart();
    isStarted = true;
    OnStart();
}

void KivWindow::OnShowIng(std::vector<std::any>) { gameObject()->SetActive(true); }

void KivWindow::CloseScreen() {
    OnClosed();
    gameObject()->SetActive(false);
}

ENG_COMPONENT(KivScreen)
ENG_COMPONENT(KivWindow)
