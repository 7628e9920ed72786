#pragma once
// Button behaviours for menu objects in the scene (pointer presses on their
// colliders): hover colour, the quit button, hover and press scale, a
// pressed picture, hover swap, show or hide on press, the pop-up's cancel;
// and the font switch of text objects.
#include <memory>
#include <string>
#include <unordered_set>

#include "engine/objects/component.h"
#include "engine/objects/field_io.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
class Font;
class GameObject;
class Sprite;
class SpriteRenderer;
}  // namespace eng

class ButtonVrk : public eng::Component {
public:
    eng::Color form{1, 1, 1, 1}, to{1, 1, 1, 1};
    eng::EventList mouseDown;
    eng::Handle<eng::SpriteRenderer> spriteRenderer;
    eng::SpriteRenderer* MySpriteRenderer() const { return spriteRenderer.get(); }
    void OnMouseEnter() override;
    void OnMouseExit() override;
    void OnMouseDown() override;
    template <class B> static void Describe(B& b) {
        b.field("form", &ButtonVrk::form).field("to", &ButtonVrk::to).field("mouseDown", &ButtonVrk::mouseDown);
    }

protected:
    void Awake() override;
};

// Quits through the game manager: to the title from a room, out of the game from the title.
class MenuQuitButton : public ButtonVrk {
public:
    template <class B> static void Describe(B& b) { ButtonVrk::Describe(b); }

protected:
    void Start() override;
};

class button : public eng::Component {
public:
    eng::Vec3 _scale;
    void OnMouseEnter() override;
    void OnMouseDown() override;
    void OnMouseExit() override;
    template <class B> static void Describe(B&) {}

protected:
    void Start() override;
};

class button2 : public eng::Component {
public:
    std::shared_ptr<eng::Sprite> _image1, _image2;
    void OnMouseDown() override;
    void OnMouseUp() override;
    template <class B> static void Describe(B& b) {
        b.field("_image1", &button2::_image1).field("_image2", &button2::_image2);
    }

protected:
    void Start() override { Show(_image1); }
    void OnEnable() override { Show(_image1); }

private:
    void Show(const std::shared_ptr<eng::Sprite>& s);
};

class button3 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object1, _object2;
    void OnMouseEnter() override;
    void OnMouseExit() override;
    template <class B> static void Describe(B& b) {
        b.field("_object1", &button3::_object1).field("_object2", &button3::_object2);
    }
};

class buttonShowHide : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    bool _show = false, _hide = false;
    void OnMouseDown() override;
    template <class B> static void Describe(B& b) {
        b.field("_object", &buttonShowHide::_object)
            .field("_show", &buttonShowHide::_show)
            .field("_hide", &buttonShowHide::_hide);
    }
};

// A button named "cancle" closes its parent; any other name does nothing.
class popupWindow_button : public eng::Component {
public:
    void OnMouseDown() override;
    template <class B> static void Describe(B&) {}
};

// Gives the own text (interface or mesh) the game's font "UI/font".
class autoFont : public eng::Component {
public:
    std::shared_ptr<eng::Font> _fout;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
};
