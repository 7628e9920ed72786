#pragma once
// The item bar. An item is carried while its game-state entry holds its
// carried value; the bar shows the icon of every carried item, laid out in
// a gap-free column, so it needs no storage of its own. Icons can be
// dragged onto the scene with the pointer (a double tap opens the item's
// big view) or chosen and moved with a pad; pick-up flights carry a scene
// item into the bar and write its entry on arrival.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"

namespace eng {
class GameObject;
}
class gameManager;

struct ItemRow {
    const char* id;  // the icon's object name, also its big view's
    int entry;       // game-state index
    int carried;     // the value that shows the icon; kAnyPositive: any value above 0
};
constexpr int kAnyPositive = -1000000;
const std::array<ItemRow, 62>& ItemTable();
bool Carried(const ItemRow& row, const std::vector<int>& table);

// On the icon container: shows exactly the carried items, five times a second.
class UI_itemsIcon : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    void ReFreshItemList();
    template <class B> static void Describe(B& b) { b.method("ReFreshItemList", &UI_itemsIcon::ReFreshItemList); }

protected:
    void OnEnable() override;
};

// On "itemsListRefresh": lays the shown icons out every frame while active.
class UI_itemsList : public eng::Component {
public:
    static constexpr float kStep = 1.1f;
    eng::Handle<eng::GameObject> _gameObject;  // the icon container
    float _y = 0;
    template <class B> static void Describe(B& b) {
        b.field("_gameObject", &UI_itemsList::_gameObject).field("_y", &UI_itemsList::_y);
    }

protected:
    void Update() override;
};

// An older fixed layout of the first nine icons.
class itemsList : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _y = 9, _ySubtract = 1.3f;
    template <class B> static void Describe(B& b) {
        b.field("_gameObject", &itemsList::_gameObject)
            .field("_y", &itemsList::_y)
            .field("_ySubtract", &itemsList::_ySubtract);
    }

protected:
    void Update() override;
};

// The pad's chooser: a frame that steps along the shown icons; confirm
// takes the icon to move it with the stick, cancel puts it back, a
// shoulder button opens its big view.
class itemsChose : public eng::Component {
public:
    static constexpr float kStep = 1.1f;
    static constexpr float kTopY = 40, kRightX = 10, kLeftX = -1786;
    static constexpr float kBottomPerAspect = -1670;  // times screen height / width
    eng::Handle<eng::GameObject> _gameManager;
    bool _buttonDown = true;
    eng::Handle<eng::GameObject> _getItems, _chose, _itemsListRefresh, _back, _itemsCheck, _items;
    int _itemNum = 0, _count = 0;

    template <class B> static void Describe(B& b) {
        b.field("_itemsListRefresh", &itemsChose::_itemsListRefresh)
            .field("_back", &itemsChose::_back)
            .field("_itemsCheck", &itemsChose::_itemsCheck);
    }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    gameManager* Manager() const;
    void Fill();
    void Rearm();
    void ShowLayout();
    void Step(int by);
    // The frame stands on the chosen icon: its first place plus a step per position.
    void PlaceFrame();
    std::optional<eng::Vec3> frameHome_;
    // Escape is the chooser's while it is open, not the quit question's.
    bool OnClickBack() { return false; }
};

// On each icon: follows a dragging pointer; two taps within 0.6 s open the big view.
class clickIconFollowMouse : public eng::Component {
public:
    static constexpr float kDoubleTap = 0.6f;
    eng::Handle<eng::GameObject> _parentOfAStartPoint, _itemsList, _gameManager, _itemsCheck;
    eng::Vec2 _pointPosition;
    int _clickCount = 0;
    bool _clickDown = false;
    template <class B> static void Describe(B&) {}

    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;

protected:
    void Start() override;
    void OnDisable() override;

private:
    eng::Routine _IE();
};

// Flies `_gameObject` to the item bar's corner of the view, then writes the
// item's entry (and hides itself). Steps are per frame.
class OnEn_itemMoveToUI : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    float _speed = 0.3f;
    bool _hideSelf = true, _changeGM = true;
    int _i1 = 0, _i1Num = 0, _greatEqualLess = 0;
    eng::Vec2 _position;
    eng::Handle<eng::GameObject> _Camera, _gameManager;
    eng::Vec3 _UIPosition, _originalPosition;
    bool _OnMove = false;
    float _x = 0, _y = 0;
    template <class B> static void Describe(B& b) {
        b.field("_gameObject", &OnEn_itemMoveToUI::_gameObject)
            .field("_speed", &OnEn_itemMoveToUI::_speed)
            .field("_hideSelf", &OnEn_itemMoveToUI::_hideSelf)
            .field("_changeGM", &OnEn_itemMoveToUI::_changeGM)
            .field("_i1", &OnEn_itemMoveToUI::_i1)
            .field("_i1Num", &OnEn_itemMoveToUI::_i1Num)
            .field("_greatEqualLess", &OnEn_itemMoveToUI::_greatEqualLess);
    }

protected:
    void OnEnable() override;
    void Update() override;
    virtual eng::Vec2 Offset() const { return {7, 4}; }
    virtual bool ToCentre() const { return false; }
    void Aim();
    bool Passed() const;
};

// The same flight to the middle of the view, at a pace that does not
// depend on the frame rate; it writes nothing and leaves the object there.
class OnEn_itemMoveToCenter : public OnEn_itemMoveToUI {
public:
    OnEn_itemMoveToCenter() { _speed = 0.2f; }
    template <class B> static void Describe(B& b) {
        b.field("_gameObject", &OnEn_itemMoveToCenter::_gameObject)
            .field("_speed", &OnEn_itemMoveToCenter::_speed)
            .field("_hideSelf", &OnEn_itemMoveToCenter::_hideSelf);
    }

protected:
    eng::Vec2 Offset() const override { return {0, 1}; }
    bool ToCentre() const override { return true; }
};

// Open flags: _ItemsOn (the bar is open) and _ItemBig (a big view is open).
class UI_ItemsOpen : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    bool _onDis = true;
    template <class B> static void Describe(B& b) { b.field("_onDis", &UI_ItemsOpen::_onDis); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class UI_ItemsOpenUp : public UI_ItemsOpen {
public:
    template <class B> static void Describe(B& b) { b.field("_onDis", &UI_ItemsOpenUp::_onDis); }

protected:
    void Update() override;
};

class UI_ShowBigOpen : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    bool _onDis = true;
    template <class B> static void Describe(B& b) { b.field("_onDis", &UI_ShowBigOpen::_onDis); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Loads its picture when first shown: the 62 big views would otherwise be
// decoded at launch, for pictures most runs never open.
class OnEn_loadSprite : public eng::Component {
public:
    std::string _sprite;  // resource path
    template <class B> static void Describe(B& b) { b.field("_sprite", &OnEn_loadSprite::_sprite); }

protected:
    void OnEnable() override;
};

class itemFocus : public eng::Component {
public:
    template <class B> static void Describe(B&) {}
};
