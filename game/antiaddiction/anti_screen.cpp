/*
 * Opens and closes a screen by switching its target object on or off, running a protected hook and
 * then a static event at each stage. isOpened guards both directions, so a repeated open or close
 * returns without running them again.
 */
#include "game/antiaddiction/anti_screen.h"

#include "engine/objects/registry.h"
#include "engine/ui/rect_transform.h"
#include "game/antiaddiction/anti_gui_control.h"

ENG_COMPONENT(AntiScreen)
ENG_COMPONENT(AntiWindow)

void AntiScreen::SetScreenShow(const AntiArgs& args) {
    if (isOpened) return;
    isOpened = true;
    isShowed = false;
    isClosed = false;
    if (auto* t = Target()) t->SetActive(true);
    OnShowIng(args);
    On_ShowingHandle.Invoke(this);
    isShowed = true;
    OnShowed();
    On_ShowedHandle.Invoke(this);
}

void AntiScreen::SetScreenClose() {
    if (!isOpened) return;
    OnClosing();
    On_ClosingHandle.Invoke(this);
    // isOpened is still true here unless a closing hook or listener has called SetClose itself;
    // the call then returns at once.
    SetClose();
}

void AntiScreen::SetClose() {
    if (!isOpened) return;
    isOpened = false;
    isShowed = false;
    isClosed = true;
    if (auto* t = Target()) t->SetActive(false);
    OnClosed();
    On_ClosedHandle.Invoke(this);
}

void AntiScreen::BackScreen() {
    if (isOpened) OnBackScreenHandle();
}

int AntiWindow::Depth() const { return GetComponent<eng::RectTransform>() ? gameObject()->GetSiblingIndex() : 0; }

void AntiWindow::SetDepth(int index) {
    if (GetComponent<eng::RectTransform>()) gameObject()->SetSiblingIndex(index);
}

void AntiWindow::ClickDarkModal() {
    if (AntiGUIControl::CurrentWindow() == this) OnClickModalHandle();
}
