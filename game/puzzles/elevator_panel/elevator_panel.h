#pragma once
// The tower elevator's three-button panel (scene 48). A button either opens
// the door at once, when the cabin already stands at that floor, or starts
// the ride; either way the cabin's floor goes into the game-state table, so
// the plaza (46) and the two floors above (50, 51) find it where it was sent.
#include <array>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/routines/routine.h"

class sc48_elevatorControl : public eng::Component {
public:
    static constexpr int kFloorEntry = 181;
    // Top button: the control floor; middle: the plaza; bottom: the workshop.
    static constexpr std::array<int, 3> kFloorOfButton{2, 0, 1};
    static constexpr float kHighlightInterval = 0.1f, kLockTime = 0.2f;

    eng::Handle<eng::GameObject> _button1, _button2, _button3, _button4;
    eng::Handle<eng::GameObject> _running, _openDoor;
    int _count = 0;
    bool _buttonDown = false;
    eng::Handle<eng::GameObject> _gameManager;

    // Presses the selected button.
    void ADown();

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine _IE();         // the pad's highlight
    eng::Routine _IEWaiting();  // the input lock
    void Debounce();
};

class sc48_button : public eng::Component {
public:
    eng::Handle<eng::GameObject> _control, _light;
    int _count = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
};
