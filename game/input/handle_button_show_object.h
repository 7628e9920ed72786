#pragma once
// Shows or hides one object when a pad button is pressed ("a", "b", "x",
// "y", "back", "start", "upTrigger", "downTrigger"; "a" also takes Enter and
// Space, "downTrigger" the I key) or the object itself is
// pressed. With "b" or "back" it also takes the Escape key from the game
// manager while enabled, so Escape closes this window instead of asking to quit.
#include <string>

#include "engine/objects/handle.h"
#include "engine/ui/pointer_events.h"
#include "game/core/fix_game_object_state.h"

class HandleButtonShowObject : public FixGameObjectState, public eng::IPointerDownHandler {
public:
    static constexpr float kDebounce = 0.3f;

    eng::Handle<eng::GameObject> _object;
    std::string _button;
    bool _showOrHide = true;
    bool _hideSelf = false;
    bool _buttonDown = false;
    eng::Handle<eng::GameObject> _gameManager;

    // The Escape handler: acts for "b" and "back" and answers false, so the
    // game manager leaves its quit window alone; true for any other button.
    bool OnClickBack();
    void OnMouseDown() override;
    void OnPointerDown(eng::PointerEventData&) override { OnMouseDown(); }

    template <class B> static void Describe(B& b) {
        b.field("_object", &HandleButtonShowObject::_object)
            .field("_button", &HandleButtonShowObject::_button)
            .field("_showOrHide", &HandleButtonShowObject::_showOrHide)
            .field("_hideSelf", &HandleButtonShowObject::_hideSelf);
    }

protected:
    void OnAwakeHandle() override { _go = _object; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool HoldsEscape() const { return _button == "b" || _button == "back"; }
    bool Pressed() const;
    void Act();
};
