#pragma once
// The walkable floor of a playable scene: places the player at the entry
// door, walks it toward taps and clicks, drives it with the left stick,
// stops it against obstacles, and plays an idle pose after a still spell.
// It lives on the object named "clickScene", whose collider takes the taps.
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
class GameObject;
}
class gameManager;

class clickScene : public eng::Component {
public:
    static constexpr int kDoors = 7;

    float _speed = 0.03f;  // units per physics step vertically; 1.5 times that sideways
    float _speed2 = 3;
    bool _PCantMoveHideCollider = true;
    eng::Handle<eng::GameObject> _positon1, _positon2, _positon3, _positon4, _positon5, _positon6, _positon7;
    bool _front1 = false, _front2 = false, _front3 = false, _front4 = false, _front5 = false, _front6 = false,
         _front7 = false;
    bool _left1 = false, _left2 = false, _left3 = false, _left4 = false, _left5 = false, _left6 = false, _left7 = false;
    int _PlayerAction = 0;
    std::string _stand = "stand", _standBack = "standBack", _walk = "walk", _walkBack = "walkBack";
    float _x = 0, _y = 0;
    bool _action = true;
    bool _actionOn = false;
    eng::Handle<eng::GameObject> _player;
    eng::Handle<eng::GameObject> _gameManager;
    eng::Vec3 _position;
    eng::Vec2 _playerPosition;
    eng::Vec2 _playerPosition2;

    // A walk request toward a world position, without the tap marker.
    void _mouseDown(eng::Vec3 target);

    eng::Routine _IE();
    eng::Routine _IEAutoAction();
    eng::Routine _IE2();

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Start() override;
    void FixedUpdate() override;
    void OnMouseDown() override;

private:
    gameManager* Manager() const;
    // The player may not walk or click: no manager, a cut-scene or an open menu.
    bool Blocked() const;
    // Blocked in the physics step also counts the enlarged item view.
    bool BlockedInStep() const;
    bool MenuOpen() const;
    void PlaceAtDoor(int door);
    void WalkToward(eng::Vec3 target);
    void ClickStep();
    void StickStep();
    void Play(const std::string& state);
    void PlayStandPose();
    void Face(bool left);
    eng::Vec2 PlayerXY() const;
    eng::GameObject* Mover() const;  // the player's parent, which carries the walk

    eng::Handle<gameManager> manager_;
};
