#pragma once
// A tip: a marker over something the player can interact with. Pressing it,
// or the gamepad face button the registry handed it, shows its target (which
// does the rest) and hides the tip. While the keyboard is in use the icon
// shows the key that stands for that button instead, and the key uses it.
// A used tip comes back once its thing can be used again (the target has
// hidden itself, nobody is talking) while the cat is still in the zone
// that showed it, so a bell can be rung again without walking away.
#include <array>
#include <memory>
#include <vector>

#include "engine/objects/handle.h"
#include "engine/routines/routine.h"
#include "game/core/fix_game_object_state.h"
#include "game/input/tips_icons.h"

class gameManager;
class collTagShowObject;
namespace eng {
class Sprite;
}

// The kind of interaction; the number is its rank when buttons are handed
// out. Negative ranks are the back-out actions.
enum class TipsType {
    None = 0,
    Door = 100,
    UpStair = 98,
    Check = 95,
    Take = 90,
    Use = 80,
    Talk = 70,
    StandUp = 45,
    Pull = 40,
    ClimbUp = 35,
    Push = 30,
    Diving = 25,
    JumpUp = 20,
    Put = -1,
    ClimbDown = -2,
    StandDown = -3,
    DownStair = -4,
    JumpDown = -5,
    Back = -10,
};

class tipsShowObject : public FixGameObjectState {
public:
    TipsType tipsType = TipsType::None;
    ButtonName btnName = ButtonName::None;
    eng::Handle<eng::GameObject> _gameObject;
    bool _whenPCantMove = false;
    eng::Handle<gameManager> _gameManager;
    eng::Handle<eng::GameObject> _ABXY;  // icons for A, B, X, Y, in that order

    // Takes the button the registry assigns and shows its icon alone.
    void ReciptTipsState(ButtonName bn);
    // Pointer press on the tip; a gamepad press does the same.
    void OnMouseDown() override;

    template <class B> static void Describe(B& b) {
        b.field("tipsType", &tipsShowObject::tipsType)
            .field("btnName", &tipsShowObject::btnName)
            .field("_gameObject", &tipsShowObject::_gameObject)
            .field("_whenPCantMove", &tipsShowObject::_whenPCantMove);
    }

protected:
    void OnAwakeHandle() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    // The tip's button is taken after every Update, so a press something
    // in the room took (a bubble moving on) does not also use the tip.
    void LateUpdate() override;

private:
    void ShowIcon(ButtonName bn);
    // After use: waits on the game manager, which outlives the hidden tip.
    static eng::Routine ComeBackWhenReady(eng::Handle<tipsShowObject> tip);
    bool ReadyAgain() const;
    void ComeBack();
    bool TakeAssignedButton() const;
    bool TakeAssignedKey() const;
    bool Keycaps() const;

    // The icons' own (pad) pictures, put back when the pad takes over again.
    std::array<std::shared_ptr<eng::Sprite>, 4> padIcons_;
    // The zones that show this tip while the cat is near, found at use.
    std::vector<eng::Handle<collTagShowObject>> zones_;
};
