#pragma once
// The save/load page: eight slots that copy the progress keys (scene,
// door, game-state table) inside the main save under keys carrying the slot
// number, with a picture by the saved scene, and its open flag.
#include <string>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace eng {
class GameObject;
}
class gameManager;

namespace save_slot_keys {
std::string SceneKey(int n);         // "sceneNum" + N
std::string DoorKey(int n);          // "doorNum" + N
std::string TableKey(int n, int i);  // "_save" + N + "[0][" + i + "]"
std::string SavedScene(int n);       // empty: an empty slot
// The picture resource for a saved scene name; empty: keep the picture.
std::string PictureFor(const std::string& sceneName);
}  // namespace save_slot_keys

// Opens the save/load page from the pause button or the pad's back and
// start buttons, while the player may move and no item view is open.
class pauseShowSaveLoad : public eng::Component {
public:
    eng::Handle<eng::GameObject> _SaveLoad;
    eng::Handle<eng::GameObject> _gameManager;

    void OnMouseUp() override { Open(); }
    void Open();

    template <class B> static void Describe(B& b) {
        b.field("_SaveLoad", &pauseShowSaveLoad::_SaveLoad);
        b.method("Open", &pauseShowSaveLoad::Open);
    }

protected:
    void Start() override;
    void Update() override;
};

// On the page: the manager's _SaveLoadOn follows its enabling.
class UI_SaveLoadOpen : public eng::Component {
public:
    bool _onDis = true;
    template <class B> static void Describe(B& b) { b.field("_onDis", &UI_SaveLoadOpen::_onDis); }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// The slot buttons read their slot number from their grandparent's name.
class SlotButton : public eng::Component {
public:
    int _num = 0;
    eng::Handle<eng::GameObject> _gameManager;

protected:
    void Awake() override { ReadNum(); }
    void OnEnable() override { ReadNum(); }
    void ReadNum();
    gameManager* Manager();
};

class menu_save : public SlotButton {
public:
    void _save();
    template <class B> static void Describe(B& b) { b.method("_save", &menu_save::_save); }
};

class menu_load : public SlotButton {
public:
    // An empty slot does nothing; a slot whose scene this game does not
    // have says so and leaves the game where it is.
    void _load();
    // Copies slot _num (true) or the automatic save (false) into the manager.
    void SetData(bool fromSlot);
    template <class B> static void Describe(B& b) { b.method("_load", &menu_load::_load); }
};

class menu_delete : public SlotButton {
public:
    // Asks first in the pop-up: one stray tap must not lose a save.
    void _delete();
    static void DeleteSlot(int n);
    template <class B> static void Describe(B& b) { b.method("_delete", &menu_delete::_delete); }
};

// Shows the picture of the scene saved in slot _saveNum, checked five times a second.
class menu_upChangeSavePic : public eng::Component {
public:
    std::string _saveNum;
    template <class B> static void Describe(B& b) { b.field("_saveNum", &menu_upChangeSavePic::_saveNum); }

protected:
    void OnEnable() override;

private:
    void Refresh();
    std::string _sceneName;
    std::string shown_;  // the picture on the image now
};

// Shows _A for an empty slot and _X for a filled one.
class onEnIfSaveShowObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _A, _X;
    std::string _num;
    template <class B> static void Describe(B& b) {
        b.field("_A", &onEnIfSaveShowObject::_A)
            .field("_X", &onEnIfSaveShowObject::_X)
            .field("_num", &onEnIfSaveShowObject::_num);
    }

protected:
    void OnEnable() override;
};

// On a slot's button row: the buttons that act on a saved game (load,
// delete) are shown only while slot _num holds one, so they appear as soon
// as the slot is saved and go with its deletion.
class up_ifSaveShowObject : public eng::Component {
public:
    std::string _num;
    std::vector<eng::Handle<eng::GameObject>> _objects;
    template <class B> static void Describe(B& b) {
        b.field("_num", &up_ifSaveShowObject::_num).field("_objects", &up_ifSaveShowObject::_objects);
    }

protected:
    void OnEnable() override { Update(); }
    void Update() override;
};

// On a paged slot list: shows the page (child) named like game-state entry
// 106, and on each of the eight slot entries shows the filled-slot parts
// (children 1 and 2 of its first child) and gives its prompt the pad's
// "a" for an empty slot, "x" for a filled one.
class menu_upGMshowObject : public eng::Component {
public:
    static constexpr int kPageEntry = 106;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
    void Update() override;
};
