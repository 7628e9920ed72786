#pragma once
// Screens open and close their target at once (there is no show
// transition) and raise static events around it; windows add the modal
// backdrop settings and the back action that closes them.
#include <any>
#include <string>
#include <vector>

#include "engine/objects/game_object.h"
#include "game/antiaddiction/anti_base_object.h"
#include "game/antiaddiction/anti_event.h"

using AntiArgs = std::vector<std::any>;

class AntiScreen : public AntiBaseObject {
public:
    eng::Handle<eng::GameObject> target;  // empty: the screen's own object
    bool donotCache = false;
    std::string screenName;

    static inline AntiEvent<AntiScreen*> On_ShowingHandle, On_ShowedHandle, On_ClosingHandle, On_ClosedHandle;

    bool IsOpened() const { return isOpened; }
    bool IsShowed() const { return isShowed; }
    bool IsClosed() const { return isClosed; }

    void OpenScreen() { SetScreenShow({}); }
    void ShowScreen(const AntiArgs& args) { SetScreenShow(args); }
    void SetScreenShow(const AntiArgs& args);
    void SetScreenClose();
    void CloseScreen() { SetScreenClose(); }
    // Closes without the closing hook and event.
    void SetClose();
    void BackScreen();

    virtual eng::GameObject* TweenTarget() { return Target(); }

    template <class B> static void Describe(B& b) {
        b.field("target", &AntiScreen::target).field("donotCache", &AntiScreen::donotCache);
        b.method("CloseScreen", &AntiScreen::CloseScreen).method("BackScreen", &AntiScreen::BackScreen);
    }

protected:
    virtual void OnShowIng(const AntiArgs& args) {}
    virtual void OnShowed() {}
    virtual void OnClosing() {}
    virtual void OnClosed() {}
    virtual void OnBackScreenHandle() {}

    eng::GameObject* Target() { return target ? target.get() : gameObject(); }

    bool isOpened = false, isShowed = false, isClosed = true;
};

class AntiWindow : public AntiScreen {
public:
    eng::Handle<eng::GameObject> child;
    bool modal = true;
    float modalAlpha = 0.3f;

    eng::GameObject* TweenTarget() override { return child ? child.get() : Target(); }

    int Depth() const;
    void SetDepth(int index);
    void SetTopDepth() { gameObject()->SetAsLastSibling(); }
    void SetBottomDepth() { gameObject()->SetAsFirstSibling(); }
    void ClickDarkModal();
    // The close button of a template.
    void ClickClose() { SetScreenClose(); }

    template <class B> static void Describe(B& b) {
        AntiScreen::Describe(b);
        b.field("child", &AntiWindow::child)
            .field("modal", &AntiWindow::modal)
            .field("modalAlpha", &AntiWindow::modalAlpha);
        b.method("ClickClose", &AntiWindow::ClickClose);
    }

protected:
    virtual void OnClickModalHandle() {}
    void OnBackScreenHandle() override { SetScreenClose(); }
};
