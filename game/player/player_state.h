#pragma once
// Small components that script the player character from scene objects:
// whether it may move or be scaled, its facing, animation, action style,
// speed, colliders, physics layer, drawing order, parent and position, and
// objects shown by where the player stands. Each reacts to one cue of its
// own object. The character is the object named by the manager's
// `_playerName`; its parent, the player root, is what walks.
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

class gameManager;

namespace player {
// The manager by its object's name, and the character by the manager's
// player name; both kept in the given fields. nullptr without a manager.
gameManager* FindPlayer(eng::Handle<eng::GameObject>& managerField, eng::Handle<eng::GameObject>& characterField);
// What walks: the character's parent, or the character at a scene's root.
eng::GameObject* Root(eng::GameObject* character);
// "stand"/"standBack" by facing for the normal style, the umbrella ones
// for style 1, "creet" for creeping; nothing for other styles.
void PlayStandPose(gameManager* gm, eng::GameObject* character);
// Plays `state` and turns the player toward or away from the viewer by
// the state's name; `umbrellaAway` counts "walkBack_umb" as away.
void PlayAndFace(gameManager* gm, eng::GameObject* character, const std::string& state, bool umbrellaAway);
}  // namespace player

// The looked-up objects every member keeps.
class PlayerStateComponent : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    eng::Handle<eng::GameObject> _player;
    template <class B> static void Describe(B& b);

protected:
    gameManager* Find() { return player::FindPlayer(_gameManager, _player); }
    eng::GameObject* Root() const { return player::Root(_player.get()); }
};

// ---- may move, may scale --------------------------------------------------------

class OnEn_playerCantMove : public PlayerStateComponent {
public:
    bool _autoStandAnima = false, _OndisPCanMove = false, _OnEnHideCollider = false, _OnDisShowCollider = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_playerCanMove : public PlayerStateComponent {
protected:
    void OnEnable() override;
};

class OnDis_playerCanMove : public PlayerStateComponent {
protected:
    void OnEnable() override { Find(); }
    void OnDisable() override;
};

class OnEn_playerAutoStandAnima : public OnEn_playerCantMove {
protected:
    void OnEnable() override;
    void OnDisable() override {}
};

class OnEn_playerCanScale : public PlayerStateComponent {
protected:
    void OnEnable() override;
};

class OnEn_playerCantScale : public PlayerStateComponent {
protected:
    void OnEnable() override;
};

class OnDis_playerCanScale : public PlayerStateComponent {
protected:
    void OnEnable() override { Find(); }
    void OnDisable() override;
};

// ---- facing, animation, style, speed ----------------------------------------------

class OnEn_playerScale : public PlayerStateComponent {
public:
    float _x = 1, _y = 1;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override { Face(); }
    void Face();
};

class OnDis_playerScale : public OnEn_playerScale {
protected:
    void OnEnable() override {}
    void OnDisable() override { Face(); }
};

class OnEn_PlayerAnima : public PlayerStateComponent {
public:
    std::string _animation;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnDis_PlayerAnima : public OnEn_PlayerAnima {
protected:
    void OnEnable() override {}
    void OnDisable() override;
};

class OnEn_changePlayerAction : public PlayerStateComponent {
public:
    int _action = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_playerSpeed : public PlayerStateComponent {
public:
    float _speed = 0;
    eng::Handle<eng::GameObject> _clickScene;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- colliders and layers -----------------------------------------------------------

class OnEn_playerHideCollider : public PlayerStateComponent {
protected:
    void OnEnable() override;
};

class OnEn_playerShowCollider : public PlayerStateComponent {
protected:
    void OnEnable() override;
};

class OnDis_PlayerShowCollider : public PlayerStateComponent {
protected:
    void OnEnable() override { Find(); }
    void OnDisable() override;
};

class OnEn_PChangeCollPosition : public PlayerStateComponent {
public:
    bool _OnEn = true, _OnDis = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_ChangePColliderLayer : public PlayerStateComponent {
public:
    int _Colliderlayer = 0;
    bool _ondisChangeBack = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_ChangePLayer : public PlayerStateComponent {
public:
    bool _OnEn = true;
    int _OnEnLayer = 0;
    bool _OnDis = false;
    int _OnDisLayer = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class GM_PAutoLayerSwitch : public PlayerStateComponent {
public:
    bool _OnEnCanLayer = false, _OnEnCantLayer = false, _OnDisCanLayer = false, _OnDisCantLayer = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// ---- parent and position ------------------------------------------------------------

class OnEn_changePParent : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _parent;
    bool _OnDisChangeBack = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_changePPosition : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _position;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class Update_changePPosition : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _gameobject;
    float _frame = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class FollowPos : public eng::Component {
public:
    eng::Handle<eng::GameObject> followTarget;
    template <class B> static void Describe(B& b);

protected:
    void Update() override;
};

// ---- objects shown by where the player is -------------------------------------------

class OnEn_ifPPositionLRShowObject : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _Object, _ObjectL, _ObjectR;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class up_ifPPositionShowObject : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _range = 0;
    bool _show = true, _hide = false;
    float _time = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Begin(); }
    void OnEnable() override;

private:
    void Begin();
    bool started_ = false;
};

class up_ifPCantMoveHideObject : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _playerState = true, _showAgain = false;
    float _time = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_ifPStateShowObject : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _playerState = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_PActionShow : public PlayerStateComponent {
public:
    eng::Handle<eng::GameObject> _object;
    int _action = 0;
    bool _hide = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PtouchShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _show = true, _enterHide = false, _hide = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};

// The same zone that only ever shows or hides on entering.
class PtouchShowObject19Patch : public PtouchShowObject {
protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D&) override {}
};

class OnEn_showPlayerObject : public PlayerStateComponent {
public:
    std::string _objectName;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Scales the object it sits on by its own height: smaller higher up.
class playerAutoScale : public PlayerStateComponent {
public:
    float _Scale = 1, _zoom = 0.1f;
    float _x = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
};

// ---- kept for scene content that names them; no behaviour ------------------------------

class OnEn_playerFrontBack : public PlayerStateComponent {
public:
    bool _front = true;
    template <class B> static void Describe(B& b);
};
