#pragma once
// The tile board of the inventor's workshop (scene 14): line tiles dragged
// by the pointer or moved with the pad and keys, turned in quarter turns and
// snapped to a 0.648 grid. Every tile keeps its place and turn in the
// game-state table, so the board outlives scene changes, saves and
// restarts; the core manager lights the markers the tiles' ends reach, and
// the solution is judged from the table.
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "game/puzzles/puzzle_input.h"

namespace tile_board {

constexpr float kCell = 0.648f;
constexpr int kCells = 30;
// The grid cell whose range holds `v`, the coordinate unchanged outside the grid.
float Snap(float v);
// A table value read back as a whole quarter turn (0, 90, 180 or 270).
int QuarterTurn(int degrees);
// The z angle in whole degrees from 0 to 359, rounded.
int WholeDegrees(const eng::Transform& t);

}  // namespace tile_board

class _014_square : public eng::Component {
public:
    eng::Handle<eng::GameObject> _lineSelf, _line1, _line2, _line3, _line4, _line5, _line6;
    int _x = 0, _y = 0, _rotate = 0;
    template <class B> static void Describe(B& b);

    // The release: snaps to the grid (the pad's control calls it too).
    void Release();
    void RecordNow();

protected:
    void OnEnable() override;
    void OnMouseDown() override;
    void OnMouseDrag() override;
    void OnMouseUp() override { Release(); }

private:
    eng::Routine _IE();
    eng::Vec2 _postion;
    eng::Handle<eng::GameObject> _gameManager;
};

class _014_buttRotate : public eng::Component {
public:
    template <class B> static void Describe(B&) {}
    void Turn();

protected:
    void Awake() override { Upright(); }
    void OnEnable() override { _buttonDown = false; }
    void OnMouseDown() override { Turn(); }
    void Update() override;

private:
    void Upright();
    bool _buttonDown = false;
};

class _014_clickBlank : public eng::Component {
public:
    eng::Handle<eng::GameObject> _line1, _line2, _line3, _line4, _line5, _line6, _line7;
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override;
};

class _014_coreManager : public eng::Component {
public:
    static constexpr int kMarkers = 26;
    eng::Handle<eng::GameObject> _light;
    std::vector<eng::Handle<eng::GameObject>> _objects = std::vector<eng::Handle<eng::GameObject>>(kMarkers);
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class _014_changeGM : public eng::Component {
public:
    template <class B> static void Describe(B&) {}
};

// The pad's (and the keys') hold on the board: its children are the tiles,
// named by numbers in selection order, each with its highlight as child 1.
class sc14_handle : public eng::Component {
public:
    eng::Handle<eng::GameObject> _chosingObject;
    std::vector<eng::Handle<eng::GameObject>> _7Core;
    int _count = 0, _chosingCount = 0;
    bool _MovingCore = false;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool Steering();
    void Lock();
    void SelectNext(int direction);
    void Refresh();
    void StartMoving();
    void StopMoving();
    void Move();
    bool _buttonDown = true;
    eng::Handle<eng::GameObject> _gameManager;
};

// The judge: `_save` is shown exactly while every slot of the route holds a
// tile of its kind at its turn, read from the table every 0.1 s. Tiles of
// one kind stand in for each other; a straight tile matches half a turn off.
class sc14_solution : public eng::Component {
public:
    std::vector<int> _x, _y, _rotate, _kind;                // per tile: its entries, its kind
    std::vector<int> _slotX, _slotY, _slotTurn, _slotKind;  // per slot: grid cell, turn, kind
    eng::Handle<eng::GameObject> _save;
    template <class B> static void Describe(B& b);
    bool Solved() const;

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};
