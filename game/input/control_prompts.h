#pragma once
// Hints that follow the input style (keyboard and mouse, pad, touch) or the
// platform, a pad button's picture shown only while a pad is in use, the
// stick showing or hiding an object, the pressed look of on-screen buttons,
// and a pad cursor along a row of menu buttons.
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/input/tips_icons.h"

namespace eng {
class GameObject;
class SpriteRenderer;
}  // namespace eng
class gameManager;

class OnEn_ControlTypeShow : public eng::Component {
public:
    eng::Handle<eng::GameObject> _Pc, _XboxPsSwitch, _IphoneAndroid, _gameManager;
    // Every child of `go` with a renderer goes to the layer "scene", order -10.
    static void ChangeOrder(eng::GameObject* go);
    template <class B> static void Describe(B& b) {
        b.field("_Pc", &OnEn_ControlTypeShow::_Pc)
            .field("_XboxPsSwitch", &OnEn_ControlTypeShow::_XboxPsSwitch)
            .field("_IphoneAndroid", &OnEn_ControlTypeShow::_IphoneAndroid);
    }

protected:
    void Start() override;
    void OnEnable() override;

private:
    void Apply();
};

class OnEn_platformShow : public eng::Component {
public:
    eng::Handle<eng::GameObject> _Pc, _IphoneAndroid, _XboxPsSwitch, _gameManager;
    // The platform the rules read; the engine's by default (tests set it).
    static inline std::string platformOverride;
    template <class B> static void Describe(B& b) {
        b.field("_Pc", &OnEn_platformShow::_Pc)
            .field("_IphoneAndroid", &OnEn_platformShow::_IphoneAndroid)
            .field("_XboxPsSwitch", &OnEn_platformShow::_XboxPsSwitch);
    }

protected:
    void OnEnable() override;
};

// A pad button's picture, by the part of the object's name after the first
// "_" ("A", "B", "X", "Y", "LB", "LT", "RB", "RT", "cross"), on its first
// child, shown only while the pad is the input style.
class OnEn_handleTypeShow : public eng::Component {
public:
    TipsIconType iconType = TipsIconType::None;
    eng::Handle<eng::SpriteRenderer> spr;
    eng::Handle<gameManager> _gameManager;
    static TipsIconType IconFor(const std::string& objectName);
    template <class B> static void Describe(B&) {}

protected:
    void Awake() override;
    void OnEnable() override;
};

class AxisShowObject : public eng::Component {
public:
    static constexpr float kPush = 0.17f;
    float aixsStandardValue = 0;
    eng::Handle<eng::GameObject> _object, _gameManager;
    bool _Horizontal1 = false, _Vertical1 = false, _Horizontal2 = false, _Vertical2 = false;
    bool _showOrHide = true;
    int _GreaterOrLess = 0;
    bool _WhenAxis0Hide = false, _hideSelf = false;
    void OnMouseDown() override;
    template <class B> static void Describe(B& b) {
        b.field("_object", &AxisShowObject::_object)
            .field("_Horizontal1", &AxisShowObject::_Horizontal1)
            .field("_Vertical1", &AxisShowObject::_Vertical1)
            .field("_Horizontal2", &AxisShowObject::_Horizontal2)
            .field("_Vertical2", &AxisShowObject::_Vertical2)
            .field("_showOrHide", &AxisShowObject::_showOrHide)
            .field("_GreaterOrLess", &AxisShowObject::_GreaterOrLess)
            .field("_WhenAxis0Hide", &AxisShowObject::_WhenAxis0Hide)
            .field("_hideSelf", &AxisShowObject::_hideSelf);
    }

protected:
    void Start() override;
    void Update() override;
};

// Pressed look: a little right and down while held.
class whenButtondown : public eng::Component {
public:
    eng::Vec2 _transfprm;
    void OnMouseDown() override;
    void OnMouseUp() override;
    template <class B> static void Describe(B&) {}

protected:
    void Start() override;
};

// A pad cursor over a row of menu buttons: one highlight per button.
class _001_buttonManager : public eng::Component {
public:
    static constexpr float kRepeat = 0.2f;
    bool _Horizontal = false, _Vertical = false;
    std::vector<eng::Handle<eng::GameObject>> _button;
    bool _ButtonDown = false;
    int _count = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b) {
        b.field("_Horizontal", &_001_buttonManager::_Horizontal)
            .field("_Vertical", &_001_buttonManager::_Vertical)
            .field("_button", &_001_buttonManager::_button);
    }

protected:
    void Start() override;
    void Update() override;

private:
    void Step(int by);
};
