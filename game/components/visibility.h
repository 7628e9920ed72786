/*
 * Shows, hides, fades or recolours scene objects from the engine's enable, disable and start
 * hooks, using targets and settings held in public fields. The first group derives from
 * FixGameObjectState, copies its target into `_go` during OnAwakeHandle and then works through the
 * inherited Show and Hide. The others derive from eng::Component and hold their own handles, and
 * those that need time run a routine or a repeated test after being enabled or started. State is
 * kept per instance, except for two static lists of child indexes in the random group.
 */
#pragma once
// Components that show and hide scene objects: when their own object is
// enabled, disabled or started, after a delay, periodically, at random, by
// fading sprites, or when a game-state entry matches. Each does one thing;
// authors combine several on one object. Every timed routine is named "_IE"
// and ends when the own object is deactivated.
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/core/fix_game_object_state.h"

// ---- cached show and hide ---------------------------------------------------

// The cached members that watch their authored `_gameObject`.
class CachedTargetState : public FixGameObjectState {
public:
    eng::Handle<eng::GameObject> _gameObject;

protected:
    // Copies the handle once, so assigning `_gameObject` after this hook has run leaves `_go` on
    // the earlier target. A subclass that overrides the hook has to set `_go` itself.
    void OnAwakeHandle() override { _go = _gameObject; }
};

class OnEn_showObject : public CachedTargetState {
public:
    // With false, an enable followed by a disable calls Show alone and the target is left shown;
    // with true the same sequence calls Show and then Hide.
    bool _OnDisHide = false;
    // A template declared without a body, as in the other components here, so its definition must
    // be visible wherever a binder type instantiates it.
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override { Show(); }
    void OnDisable() override {
        if (_OnDisHide) Hide();
    }
};

class OnEn_hideObject : public CachedTargetState {
public:
    // Mirror of `_OnDisHide`: Show on disable is unconditional once this is set, so it does not
    // restore an earlier state; a target that was already hidden before the enable ends up shown.
    bool _OnDisShowBack = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override { Hide(); }
    void OnDisable() override {
        if (_OnDisShowBack) Show();
    }
};

// As OnEn_hideObject, but with plain activation: the cache is not consulted.
class OnEn_hideObject2 : public OnEn_hideObject {
protected:
    // Replaces both inline handlers of the base, while the fields, OnAwakeHandle and Describe are
    // still inherited. A new authored field would therefore need a Describe of its own.
    void OnEnable() override;
    void OnDisable() override;
};

// Nothing happens on enable, so the target keeps whatever state the scene gave it until this
// component is disabled.
class OnDis_hideObject : public CachedTargetState {
public:
    template <class B> static void Describe(B& b);

protected:
    void OnDisable() override { Hide(); }
};

// Derives from FixGameObjectState directly because its target field is `_gameObject1`; it must
// therefore make the `_go` assignment that CachedTargetState makes for the others.
class OnDis_ShowObject : public FixGameObjectState {
public:
    eng::Handle<eng::GameObject> _gameObject1;
    template <class B> static void Describe(B& b);

protected:
    void OnAwakeHandle() override { _go = _gameObject1; }
    void OnDisable() override { Show(); }
};

// ---- children and lookups ---------------------------------------------------

class OnEn_hideAllObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Inherits for the target field and its description. Overriding OnEnable keeps the base's hiding
// from running at enable time unless the override calls it.
class OnDis_hideAllObject : public OnEn_hideAllObject {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_FindObjectHide : public eng::Component {
public:
    std::string _objectName;
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_FindObjectShowChild : public eng::Component {
public:
    // Has a default, unlike `_objectName` in OnEn_FindObjectHide, which starts empty. The capital
    // letters also differ between the two classes, so their fields cannot be addressed by the same
    // names.
    std::string _ObjectName = "FindObject";
    std::string _ChildName;
    eng::Handle<eng::GameObject> _GameObject;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Hooks Start and not OnEnable, so disabling and enabling the object again does not pass through
// this class a second time.
class sceneShowObject : public eng::Component {
public:
    std::string _sceneName;
    eng::Handle<eng::GameObject> _gameObject;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
};

// ---- game-state conditions --------------------------------------------------

class OnEn_GMShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    int _i = 0, _iNum = 0, _greatEqualLess = 0;
    bool _hide = false;
    template <class B> static void Describe(B& b);

protected:
    // Start and OnEnable both call Apply, so a first activation can evaluate the condition twice.
    // Apply must give the same outcome when repeated, and must not toggle.
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class OnEn_GMhideObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    int _i = 0, _iNum = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class OnDis_GMShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    int _i = 0, _iNum = 0, _greatEqualLess = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Has an interval in `_time` where OnEn_GMShowObject has none. OnDisable is not overridden, so
// stopping relies on timed work ending with the own object.
class Update_GMShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    int _i = 0, _iNum = 0, _greatEqualLess = 0;
    float _time = 0.5f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class Update_GMHideObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    int _i = 0, _iNum = 0;
    float _time = 0.1f;
    bool _showAgain = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class Update_GmShowHide : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _showOrHide = false;
    int _gm1 = 0, _gmNum1 = 0, _gm2 = 0, _gmNum2 = 0;
    float _time = 0.1f;
    bool _showHideAgain = false;
    bool _bool1 = false, _bool2 = false;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    // Returns its answer and leaves acting on it to the caller, unlike the void Test methods of
    // the polling components further down.
    bool Test();
};

// ---- delays -----------------------------------------------------------------

class OnEn_watingShowObject : public eng::Component {
public:
    float _watingTime = 0.1f;
    eng::Handle<eng::GameObject> _gameObject;
    // Deactivating the own object also ends its routine, so a step that does this has to come
    // after the work on `_gameObject`.
    bool _hideSelf = true;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Begin(); }
    void OnEnable() override { Begin(); }
    // Stops by name, so the string must match the name under which Begin starts the routine.
    // Without this, a pending delay could outlive a disabled component whose object stays active.
    void OnDisable() override { StopRoutine("_IE"); }

private:
    // Reached from both Start and OnEnable, so it must cope with a second call while the first
    // delay is still running.
    void Begin();
};

class OnEn_watingHideObject : public eng::Component {
public:
    float _watingTime = 0.1f;
    eng::Handle<eng::GameObject> _gameObject;
    bool _hideSelf = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("_IE"); }
};

class OnEn_watingShowAllChild : public eng::Component {
public:
    float _watingTime = 0.1f;
    eng::Handle<eng::GameObject> _gameObject;
    int _count = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

class OnEn_watingActiveFalse : public eng::Component {
public:
    float _watingTime = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Counterpart of OnEn_watingActiveFalse that begins in Start, so the delay belongs to the first
// activation and is not begun again by a later enable.
class Start_watingActiveFalse : public eng::Component {
public:
    float _watingTime = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
};

class up_randomTimeShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _a = 0, _b = 0;
    bool _hideSelf = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

// ---- fades and colours ------------------------------------------------------

class OnEn_alphaShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _num = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Unlike OnEn_alphaShowObject it does not override OnDisable, so it has no step of its own for a
// fade interrupted halfway. Its rate field is called `speed`, not `_num`.
class VRKOnEn_alphaShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float speed = 0.1f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_alphaHideObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _num = 0.1f;
    bool _hideGameObject = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override { StopRoutine("_IE"); }
};

// Has no target handle, in contrast to the other fades, which name the object they work on.
class OnEn_watingToAlphaSelf : public eng::Component {
public:
    float _watingTime = 0;
    bool _hideSelf = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Routine _IE();
};

class OnEn_changeColor : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    eng::Color _color;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// ---- random children --------------------------------------------------------

class OnEn_randomShowChild : public eng::Component {
public:
    // Child indexes already chosen by any instance, for the whole run.
    static inline std::vector<int> list;
    eng::Handle<eng::GameObject> _gameObject;
    int randomValue = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Its list is separate from the one in OnEn_randomShowChild, so a choice made by one class does
// not reserve the index in the other. OnDisable is overridden here because an index is held only
// while the instance is enabled.
class NgRandomShowChild : public eng::Component {
public:
    // Child indexes held by enabled instances, for the whole run.
    static inline std::vector<int> list;
    int randomValue = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Needed because `randomValue` starts at 0, which is also a valid child index: the number
    // alone cannot tell a held 0 from no choice, and releasing it wrongly could free another
    // instance's entry.
    bool holding_ = false;  // randomValue is ours in the list
};

class up_RandomShowChild : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _TimeA = 0, _TimeB = 0;
    // Instance fields, not static ones: they keep their values across a disable and enable, and
    // two components choose independently of each other.
    int _lastChose = 0, _NowChoose = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

// ---- polling on objects -----------------------------------------------------

class Up_ifCloseShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject1, _gameObject2;
    eng::Handle<eng::GameObject> _ShowObject;
    float _range = 0.1f;
    float _UpdateTime = 0.1f;
    bool _hide = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    // Returns nothing, so the outcome of a test has to be applied inside it.
    void Test();
};

class Up_whenAllObjectShow : public eng::Component {
public:
    eng::Handle<eng::GameObject> _folder;
    bool _AllShowOrAllHide = true;
    eng::Handle<eng::GameObject> _gameObject;
    float _time = 0.05f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    void Test();
};

// ---- editions ---------------------------------------------------------------

// When enabled, shows the object of the edition being played and hides the
// other: the full edition goes on where the demo ends.
class OnEn_editionShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _demo, _full;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};
