#pragma once
// The small components that make the in-game menus work: flags on the game
// manager that follow a menu object's enabling (so the player, the tips and
// the keys know a menu is open) and the game-time slow-down of the pause menu.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {
class GameObject;
}

// On the pause menu: the manager's _pauseOn follows its enabling.
class UI_pauseOpen : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On the quit-game window of the pause menu: _quiteGameOn follows it.
class UI_quiteGameOpen : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On an object that is hidden while the pause menu is open: hiding it
// nearly stops game time; showing it again lets time run at its pace.
class menu_OnDisPause : public eng::Component {
public:
    static constexpr float kPausedScale = 0.001f;
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool slowed_ = false;
};
