#pragma once
// Keyboard and pad use of the module's windows (the engine's interface
// routes only the pointer). Within the current window: arrows, Tab and
// Shift+Tab, the direction pad or the left stick move a visible selection
// frame among its buttons, toggles and fields; Enter, Space or the pad's
// south button presses the selected one; Page Up/Down and the shoulder
// buttons scroll the window's text. Hovering with the pointer selects too.
#include "engine/objects/registry.h"
#include "engine/ui/selectable.h"
#include "game/antiaddiction/anti_base_object.h"

class AntiWindow;

class AntiUINavigation : public AntiBaseObject {
public:
    eng::Selectable* selected() const { return selected_.get(); }
    // Moves the selection (+1 next, -1 previous) or presses it, as the keys do.
    void Move(int step);
    void PressSelected();
    eng::GameObject* frame() const { return frame_.get(); }

protected:
    void Update() override;
    void OnDisableHandle() override;

private:
    std::vector<eng::Selectable*> Candidates() const;
    void Select(eng::Selectable* s);
    void ShowFrame(bool on);
    int ReadStep();

    eng::Handle<AntiWindow> window_;
    eng::Handle<eng::Selectable> selected_;
    eng::Handle<eng::GameObject> frame_;
    int stickHeld_ = 0;  // the stick's last direction, so holding it steps once
};
