/*
 * Declares components whose public fields hold both their settings and some running state, and
 * whose protected overrides are called by the engine. Most stand alone; a delayed zone passes its
 * timing and exit behaviour to a derived class through two virtual hooks, and the three collider
 * switches share one field and one Describe by inheritance. Other objects are referred to by
 * handles, which start empty until scene data or a handler fills them.
 */
#pragma once
// Components that make scene objects react to the player: a press on the
// object's collider and its release, the pointer hovering or dragging, and
// another collider entering or leaving a trigger zone of the object. They
// never consult the manager's menu flags: scenes stop clicks by hiding the
// object or switching its colliders off with the collider switches below.
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

// ---- presses ----------------------------------------------------------------

class click_changeGM : public eng::Component {
public:
    // The table index, the number applied to that entry and the mode of applying it, passed to
    // Assign in this order.
    int _i1 = 0, _i1Num = 0, _greatEqualLess = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnMouseDown() override;
};

class clickGMShowObject : public eng::Component {
public:
    // Index of the table entry whose value, 0 to 9, chooses among the ten targets.
    int _i = 0;
    eng::Handle<eng::GameObject> _gameObject0, _gameObject1, _gameObject2, _gameObject3, _gameObject4;
    eng::Handle<eng::GameObject> _gameObject5, _gameObject6, _gameObject7, _gameObject8, _gameObject9;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnMouseDown() override;
};

class clickShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    // When true the target is shown only while the press lasts.
    bool _hide = false;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override;
    void OnMouseUp() override;
};

class clickHideObject : public eng::Component {
public:
    // Left empty, it becomes the own object at the start or on enabling.
    eng::Handle<eng::GameObject> _gameObject;
    bool _showAgain = false;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

class clickHideAllObject : public eng::Component {
public:
    // The parent whose children are hidden; left empty, it becomes the own object.
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
    void OnMouseDown() override;
};

class clickSetActiveFalse : public eng::Component {
protected:
    void OnMouseDown() override;
};

class clickChangeMouse : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    // The scale that leaving and disabling go back to. Start and the first enter overwrite any
    // authored value.
    eng::Vec3 _originScale;
    // isFirst means that the first enter has already happened; isEnter is true while a hover is
    // open.
    bool isFirst = false, isEnter = false;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnDisable() override;
};

class clickFollowMouse : public eng::Component {
public:
    // World position at the last press, overwritten by each new one.
    eng::Vec3 _originalPosition;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

class mouseUp_hideGameObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseUp() override;
};

class click_Zoom : public eng::Component {
public:
    // Factor on the scale found at the start: 1 leaves the size unchanged, below 1 shrinks the
    // object while pressed.
    float _zoom = 1.2f;
    // Both are derived in Start, so authored values do not last.
    eng::Vec3 _OriginalScale, _scale;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnMouseDown() override;
    void OnMouseUp() override;
};

// ---- trigger zones ----------------------------------------------------------

class collGMShowObject : public eng::Component {
public:
    // The table index and the value its entry must equal, at the enter and again at the exit.
    int _i = 0, _iNum = 0;
    eng::Handle<eng::GameObject> _gameObject;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;

private:
    // The common filter of enter and exit; true only for the player's collider while the entry
    // equals _iNum.
    bool PlayerWhileEqual(eng::Collider2D& other);
};

class collTagShowObject : public eng::Component {
public:
    std::string _tag;
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);
    // A collider with the tag is inside now (a used tip asks before it
    // comes back).
    bool TaggedInside() const { return inside_ > 0; }

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    // Without the reset, colliders counted before a disabling could keep TaggedInside true after
    // they have gone.
    void OnDisable() override { inside_ = 0; }

private:
    // Never negative. Not listed in Describe: it is running state, not a setting.
    int inside_ = 0;
};

// Shows the target a delay after the named object entered, unless it left
// first. Every entry starts its own wait; the next exit ends them all.
class collNameWaitingShowObject : public eng::Component {
public:
    std::string _colliderName;
    float _waitingTime = 0;
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    // A wait still pending must not show the target after the zone is switched off.
    void OnDisable() override { StopRoutine("_IE"); }

    // Hooks for derived classes: Delay gives the seconds to wait after an entry, and Left runs at
    // the named object's exit, after the waits are stopped.
    virtual float Delay() const { return _waitingTime; }
    virtual void Left() {}

private:
    eng::Routine _IE();
};

class collNameShowObject : public collNameWaitingShowObject {
public:
    // Used in place of the base's _waitingTime, which this class ignores. The two differ by one
    // letter, so check which one you are setting.
    float _watingTime = 0.1f;
    bool _hide = false;
    template <class B> static void Describe(B& b);

protected:
    // Replaces the base version, so disabling does not stop a pending wait through this handler.
    void OnDisable() override {}
    float Delay() const override { return _watingTime; }
    void Left() override;
};

class collNameHideObject : public eng::Component {
public:
    std::string _colliderName;
    eng::Handle<eng::GameObject> _gameObject;
    // When true the exit of the named object shows the target again; otherwise the hiding lasts.
    bool _showAgain = false;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
};

class collNameChangeGM : public eng::Component {
public:
    std::string _colliderName;
    int _i1 = 0, _i1Num = 0;
    // True makes the zone ignore every contact.
    bool _collider = false;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

class collNameChangePosition : public eng::Component {
public:
    std::string _colliderName;
    // Where the entering object is put, in world space and with its z.
    eng::Vec3 _position;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

// ---- collider switches ------------------------------------------------------

// `_player` may be any object whose clicks and contacts are to be switched.
class OnEn_showCollider : public eng::Component {
public:
    eng::Handle<eng::GameObject> _player;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Derives only to reuse the field; its OnEnable replaces the inherited one, so the colliders are
// not switched on first.
class OnEn_hideCollider : public OnEn_showCollider {
protected:
    void OnEnable() override;
};

class OnDis_showCollider : public OnEn_showCollider {
protected:
    // Must stay empty: the inherited handler would switch the colliders on at enabling, and this
    // class acts on disabling only.
    void OnEnable() override {}
    void OnDisable() override;
};

class OnEn_ChangeCollPosition : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    // Each flag decides whether the offset after it is applied; by default both are, so disabling
    // writes _DisOffset and not the offset found before enabling.
    bool _OnEn = true;
    eng::Vec2 _EnOffset;
    bool _OnDis = true;
    eng::Vec2 _DisOffset;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// ---- kept for scene content that names them; no behaviour ------------------

class OnMouseDownHideObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);
};

class collTagGetObject : public eng::Component {};
