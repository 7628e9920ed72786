/*
 * Runs a board of line tiles that are dragged with the pointer or moved with the pad and keys,
 * turned by quarter turns and snapped to a grid. A tile loads its place and turn from the
 * game-state table when enabled, then a routine keeps writing them back. The judge reads that
 * table and not the tiles, so a move counts only once it has been recorded. Pointer and pad
 * control both end a move in the same snapping step, and the pad side ignores input while its lock
 * flag is set.
 */
#include "game/puzzles/tile_board/tile_board.h"

#include <cmath>

#include "engine/input/pointer.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "game/components/component_helpers.h"
#include "game/puzzles/button_lock.h"

using components::SetActive;
using eng::GameObject;

namespace tile_board {

// Centres lie at 0, 0.648, 1.296 and so on, each owning half a cell to either side: 1.5 lies
// between 0.972 and 1.62, so it becomes 1.296. Both comparisons are strict.
float Snap(float v) {
    float centre = 0;  // reached by adding a cell at a time, as the board was drawn
    for (int k = 0; k < kCells; ++k, centre += kCell)
        if (v > centre - kCell / 2 && v < centre + kCell / 2) return centre;
    return v;
}

int QuarterTurn(int degrees) {
    // Adding 4 before the second remainder keeps negative turns in range: -90 gives q = -1, then
    // 3, then 270. A reading of 269 rounds to 3 quarters and also gives 270.
    int q = static_cast<int>(std::lround(degrees / 90.0)) % 4;
    return (q + 4) % 4 * 90;
}

int WholeDegrees(const eng::Transform& t) {
    // Rounded, not truncated: 270 often reads back as 269.99998, and a tile
    // stored a degree short would come back crooked after every visit.
    int d = static_cast<int>(std::lround(t.eulerAngles().z)) % 360;
    // The remainder keeps the sign of the angle, so -90 becomes 270 here. An angle of 359.7 has
    // already rounded to 360 and wrapped to 0.
    return d < 0 ? d + 360 : d;
}

namespace {
gameManager* Manager(eng::Handle<GameObject>& holder) { return gameManager::FindByName(holder); }
}  // namespace

}  // namespace tile_board

using namespace tile_board;

// ---- one tile ---------------------------------------------------------------

template <class B> void _014_square::Describe(B& b) {
    b.field("_lineSelf", &_014_square::_lineSelf)
        .field("_line1", &_014_square::_line1)
        .field("_line2", &_014_square::_line2)
        .field("_line3", &_014_square::_line3)
        .field("_line4", &_014_square::_line4)
        .field("_line5", &_014_square::_line5)
        .field("_line6", &_014_square::_line6)
        .field("_x", &_014_square::_x)
        .field("_y", &_014_square::_y)
        .field("_rotate", &_014_square::_rotate);
}
ENG_COMPONENT(_014_square)

void _014_square::OnEnable() {
    // _x, _y and _rotate are positions in the table, not coordinates. An entry that cannot be
    // found leaves that part of the tile as it stands, and x and y are applied only together.
    gameManager* gm = Manager(_gameManager);
    const int* x = components::TableEntry(gm, _x, *this);
    const int* y = components::TableEntry(gm, _y, *this);
    const int* turn = components::TableEntry(gm, _rotate, *this);
    if (x && y) transform().SetPosition({*x / 100.0f, *y / 100.0f, transform().position().z});
    if (turn) transform().SetEulerAngles({0, 0, static_cast<float>(*turn)});
    // An earlier recording routine is stopped first, so that enabling the tile again does not
    // leave two of them writing.
    StopAllRoutines();
    StartRoutine("_IE", _IE());
    // Hundredths are coarser than the grid: an entry of 130 places the tile at 1.30, and snapping
    // brings it back to 1.296.
    Release();
}

void _014_square::Release() {
    eng::Vec3 p = transform().position();
    transform().SetPosition({Snap(p.x), Snap(p.y), p.z});
}

// Writes place and turn at once, without waiting for the next pass of the recording routine.
void _014_square::RecordNow() {
    gameManager* gm = gameManager::Of(_gameManager);
    eng::Vec3 p = transform().position();
    if (int* x = components::TableEntry(gm, _x, *this)) *x = components::ToHundredths(p.x);
    if (int* y = components::TableEntry(gm, _y, *this)) *y = components::ToHundredths(p.y);
    if (int* turn = components::TableEntry(gm, _rotate, *this)) *turn = WholeDegrees(transform());
}

// One pass takes about 1.2 s, so a change can reach the table, and through it the judge, that much
// later. It also records during a drag, when the tile is between cells.
eng::Routine _014_square::_IE() {
    co_await eng::WaitForSeconds{1};
    for (;;) {
        gameManager* gm = gameManager::Of(_gameManager);
        eng::Vec3 p = transform().position();
        if (int* x = components::TableEntry(gm, _x, *this)) *x = components::ToHundredths(p.x);
        if (int* y = components::TableEntry(gm, _y, *this)) *y = components::ToHundredths(p.y);
        co_await eng::WaitForSeconds{0.2f};
        // The manager is looked up again after the wait instead of carrying the earlier pointer
        // across it.
        if (int* turn = components::TableEntry(gameManager::Of(_gameManager), _rotate, *this))
            *turn = WholeDegrees(transform());
        co_await eng::WaitForSeconds{1};
    }
}

void _014_square::OnMouseDown() {
    if (!eng::Pointer::screenToWorld) return;
    eng::Vec3 at = eng::Pointer::screenToWorld(eng::Pointer::Current().position);
    eng::Vec3 p = transform().position();
    // Keeps the grip point, so the tile does not jump to centre on the pointer. Pressed at 5.2 on
    // a tile at 5.0, the offset is 0.2, and dragging to 6.0 puts the tile at 5.8.
    _postion = {at.x - p.x, at.y - p.y};
    SetActive(_lineSelf.get(), true);
    for (auto* line : {&_line1, &_line2, &_line3, &_line4, &_line5, &_line6}) SetActive(line->get(), false);
}

void _014_square::OnMouseDrag() {
    if (!eng::Pointer::screenToWorld) return;
    eng::Vec3 at = eng::Pointer::screenToWorld(eng::Pointer::Current().position);
    // Off the board the tile stays where it was.
    if (!(at.x > 1.5f && at.x < 16 && at.y > 1.5f && at.y < 8)) return;
    // The tile follows freely here; snapping waits for the release.
    transform().SetPosition({at.x - _postion.x, at.y - _postion.y, transform().position().z});
}

// ---- the turn button --------------------------------------------------------

ENG_COMPONENT(_014_buttRotate)

void _014_buttRotate::Upright() { transform().SetRotation(eng::Quat::Identity()); }

// The button sits two levels below its tile, so the tile is the parent of its parent. From 0 the
// angle is set to -90, which WholeDegrees records as 270.
void _014_buttRotate::Turn() {
    GameObject* holder = gameObject()->parent();
    GameObject* tile = holder ? holder->parent() : nullptr;
    if (!tile) return;
    float z = tile->transform().eulerAngles().z;  // 0 to 360
    tile->transform().SetEulerAngles({0, 0, z - 90});
    // The button turns along with the tile above it, so its own rotation is reset after each turn.
    Upright();
}

void _014_buttRotate::Update() {
    if (_buttonDown || !puzzles::FaceDown(2)) return;
    puzzles::LockFor(*this, _buttonDown, 0.2f);
    Turn();
}

// ---- the empty board --------------------------------------------------------

template <class B> void _014_clickBlank::Describe(B& b) {
    b.field("_line1", &_014_clickBlank::_line1)
        .field("_line2", &_014_clickBlank::_line2)
        .field("_line3", &_014_clickBlank::_line3)
        .field("_line4", &_014_clickBlank::_line4)
        .field("_line5", &_014_clickBlank::_line5)
        .field("_line6", &_014_clickBlank::_line6)
        .field("_line7", &_014_clickBlank::_line7);
}
ENG_COMPONENT(_014_clickBlank)

void _014_clickBlank::OnMouseDown() {
    // A press beside the tiles clears the selection by hiding all seven outlines.
    for (auto* line : {&_line1, &_line2, &_line3, &_line4, &_line5, &_line6, &_line7}) SetActive(line->get(), false);
}

// ---- the core markers -------------------------------------------------------

template <class B> void _014_coreManager::Describe(B& b) {
    b.field("_light", &_014_coreManager::_light).field("_objects", &_014_coreManager::_objects);
}
ENG_COMPONENT(_014_coreManager)

void _014_coreManager::OnEnable() {
    // Markers are judged only at the moment of enabling, so a later move shows after the object
    // has been switched off and on again.
    GameObject* self = gameObject();
    for (int i = 0; i < kMarkers && i < self->childCount(); ++i) {
        GameObject* marker = self->GetChild(i);
        eng::Vec3 m = marker->transform().position();
        for (int j = 0; j < kMarkers && j < static_cast<int>(_objects.size()); ++j) {
            GameObject* o = _objects[j].get();
            if (!o) continue;
            eng::Vec3 p = o->transform().position();
            // The tolerance is 0.2 on each axis, less than half a cell (0.324), so an object one
            // cell away does not light the marker.
            if (std::fabs(p.x - m.x) <= 0.2f && std::fabs(p.y - m.y) <= 0.2f) marker->SetActive(true);
        }
    }
}

void _014_coreManager::OnDisable() {
    GameObject* self = gameObject();
    // Enabling only lights markers, so they must be darkened here for the next judgement to start
    // clean.
    for (int i = 0; i < kMarkers && i < self->childCount(); ++i) self->GetChild(i)->SetActive(false);
}

ENG_COMPONENT(_014_changeGM)

// ---- the pad's hold on the board --------------------------------------------

template <class B> void sc14_handle::Describe(B& b) {
    b.field("_chosingObject", &sc14_handle::_chosingObject)
        .field("_count", &sc14_handle::_count)
        .field("_chosingCount", &sc14_handle::_chosingCount)
        .field("_MovingCore", &sc14_handle::_MovingCore);
}
ENG_COMPONENT(sc14_handle)

namespace {
// Gives -1 for an empty name or one with a non-digit, which sorts below every tile number.
int NumberOf(const GameObject* tile) {
    int n = 0;
    for (char c : tile->name) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return tile->name.empty() ? -1 : n;
}
}  // namespace

void sc14_handle::OnEnable() {
    tile_board::Manager(_gameManager);
    _7Core.assign(7, {});
    // The lock flag starts out true, so the board ignores the pad until this routine clears it.
    StartRoutine("_IEWating", puzzles::ClearAfter(_buttonDown, 0.2f));
}

// The pause between selection steps: a stick held over moves on about every 0.2 s instead of at
// every physics step.
void sc14_handle::Lock() { puzzles::LockFor(*this, _buttonDown, 0.2f); }

bool sc14_handle::Steering() {
    gameManager* gm = gameManager::Of(_gameManager);
    // The first test fails on a null manager, so it must stay ahead of the WindowOpen call.
    return puzzles::SteeredByPadOrKeys(gm) && !_buttonDown && !gm->WindowOpen();
}

// Buttons are read every frame: a press edge lasts one frame, and a frame
// need not hold a physics step.
void sc14_handle::Update() {
    if (!Steering()) return;
    // A held tile is handled first, so face button 1 puts it down instead of closing the view. The
    // else branches keep one press from both dropping a tile and picking it up again.
    if (_MovingCore && _chosingObject) {
        if (puzzles::FaceDown(0) || puzzles::FaceDown(1)) StopMoving();
    } else if (puzzles::FaceDown(1)) {
        if (GameObject* view = gameObject()->parent()) view->SetActive(false);
    } else if (puzzles::FaceDown(0) && _chosingObject) {
        StartMoving();
    }
}

void sc14_handle::FixedUpdate() {
    if (!Steering()) return;
    if (_MovingCore && _chosingObject) {
        Move();
        return;
    }
    const float h = InputManager::Horizontal1(), v = InputManager::Vertical1();
    // Right or up wins over left or down when the two axes disagree.
    if (h > 0 || v > 0) {
        Lock();
        SelectNext(+1);
    } else if (h < 0 || v < 0) {
        Lock();
        SelectNext(-1);
    }
}

// Relies on the children standing in ascending number order. With tile 3 inactive, a step forward
// from 2 picks 4, and a step back from 4 picks 2. There is no wrapping: at either end the
// selection stays, and stepping back with nothing selected does nothing.
void sc14_handle::SelectNext(int direction) {
    GameObject* self = gameObject();
    const int current = _chosingObject ? NumberOf(_chosingObject.get()) : -1;
    GameObject* pick = nullptr;
    if (direction > 0) {
        for (int i = 0; i < self->childCount() && !pick; ++i) {
            GameObject* c = self->GetChild(i);
            if (c->activeSelf() && (!_chosingObject || NumberOf(c) > current)) pick = c;
        }
    } else if (_chosingObject) {
        for (int i = self->childCount() - 1; i >= 0 && !pick; --i) {
            GameObject* c = self->GetChild(i);
            if (c->activeSelf() && NumberOf(c) < current) pick = c;
        }
    }
    if (pick) _chosingObject = pick->handle();
    Refresh();
}

void sc14_handle::Refresh() {
    GameObject* self = gameObject();
    for (int i = 0; i < 7 && i < self->childCount(); ++i)
        if (GameObject* mark = self->GetChild(i)->GetChild(1)) mark->SetActive(false);
    if (_chosingObject)
        if (GameObject* mark = _chosingObject->GetChild(1)) mark->SetActive(true);
}

namespace {
// Adds to the scale instead of multiplying, so the same amount with the opposite sign restores it:
// 1.0 to 1.1 and back.
void Grow(GameObject* tile, float by) {
    eng::Vec3 s = tile->transform().localScale();
    tile->transform().SetLocalScale({s.x + by, s.y + by, s.z + by});
}
GameObject* AllPoint(GameObject* board) {
    GameObject* view = board->parent();
    return view ? view->FindChild("allPoint") : nullptr;
}
}  // namespace

// Needs a chosen tile, which Update checks. Each start must be paired with one StopMoving, or the
// tile keeps its extra size.
void sc14_handle::StartMoving() {
    _MovingCore = true;
    Grow(_chosingObject.get(), 0.1f);
    SetActive(AllPoint(gameObject()), false);
}

void sc14_handle::StopMoving() {
    _MovingCore = false;
    Grow(_chosingObject.get(), -0.1f);
    // Snaps the tile just as releasing the pointer does.
    if (auto* square = _chosingObject->GetComponent<_014_square>()) square->Release();
    SetActive(AllPoint(gameObject()), true);
}

void sc14_handle::Move() {
    eng::Transform& t = _chosingObject->transform();
    const eng::Vec3 p = t.position(), board = transform().position();
    // A stick reading of 1 moves the tile 0.1 units per physics step.
    float dx = InputManager::Horizontal1() / 10, dy = InputManager::Vertical1() / 10;
    // Only movement further outward is cancelled, so a tile past the limit can still be steered
    // back.
    if ((p.x - board.x > 5 && dx > 0) || (p.x - board.x < -5 && dx < 0)) dx = 0;
    if ((p.y - board.y > 4 && dy > 0) || (p.y - board.y < -4 && dy < 0)) dy = 0;
    t.SetPosition({p.x + dx, p.y + dy, p.z});
}

// ---- the judge --------------------------------------------------------------

template <class B> void sc14_solution::Describe(B& b) {
    b.field("_x", &sc14_solution::_x)
        .field("_y", &sc14_solution::_y)
        .field("_rotate", &sc14_solution::_rotate)
        .field("_kind", &sc14_solution::_kind)
        .field("_slotX", &sc14_solution::_slotX)
        .field("_slotY", &sc14_solution::_slotY)
        .field("_slotTurn", &sc14_solution::_slotTurn)
        .field("_slotKind", &sc14_solution::_slotKind)
        .field("_save", &sc14_solution::_save);
}
ENG_COMPONENT(sc14_solution)

bool sc14_solution::Solved() const {
    gameManager* gm = gameManager::Ins();
    // Without slots the loop below would find nothing missing and report success, so an empty
    // route counts as unsolved.
    if (!gm || _slotX.empty()) return false;
    const std::vector<int>& table = gm->table();
    auto at = [&](int index) { return index >= 0 && index < static_cast<int>(table.size()) ? table[index] : 0; };
    // Turns a recorded coordinate into a cell number: 130 / 64.8 is about 2.006, so cell 2.
    // Rounding also absorbs the loss from storing hundredths.
    auto cell = [](int hundredths) { return static_cast<int>(std::lround(hundredths / (kCell * 100))); };
    // The shortest list sets the count, so lists of uneven length are not read past their end.
    const size_t tiles = std::min({_x.size(), _y.size(), _rotate.size(), _kind.size()});
    const size_t slots = std::min({_slotX.size(), _slotY.size(), _slotTurn.size(), _slotKind.size()});
    for (size_t s = 0; s < slots; ++s) {
        bool filled = false;
        for (size_t i = 0; i < tiles && !filled; ++i) {
            if (_kind[i] != _slotKind[s] || cell(at(_x[i])) != _slotX[s] || cell(at(_y[i])) != _slotY[s]) continue;
            // A recorded 270 against a wanted 90 leaves 90 on both sides after the remainder, so a
            // straight tile fits while another kind does not.
            const int turn = QuarterTurn(at(_rotate[i])), want = QuarterTurn(_slotTurn[s]);
            // Kind 0 is a straight line: half a turn looks the same.
            filled = _kind[i] == 0 ? turn % 180 == want % 180 : turn == want;
        }
        if (!filled) return false;
    }
    return true;
}

void sc14_solution::OnEnable() {
    StopRoutine("_IE");
    StartRoutine("_IE", _IE());
}

eng::Routine sc14_solution::_IE() {
    for (;;) {
        // Set on every pass, so the object is hidden again once a recorded move breaks the route.
        SetActive(_save.get(), Solved());
        co_await eng::WaitForSeconds{0.1f};
    }
}
