/*
 * Runs a lock made of three sliding number strips. Enabling a slide object moves its strip
 * sideways, waits for the detector's trigger to take the new tile's number, then toggles the
 * strip's wrap-around object, whose OnEnable carries one tile to the other end. A separate routine
 * polls the three detectors and shows or hides an object to match the combination. Enabling an
 * object is the signal between these parts, so the order move, detect, wrap must hold.
 */
#include "game/puzzles/number_strip_lock/number_strip_lock.h"

#include <charconv>

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/physics/collider2d.h"
#include "engine/render/renderer.h"
#include "game/components/component_helpers.h"
#include "game/puzzles/button_lock.h"

using components::SetActive;
using eng::GameObject;

namespace number_strip_lock {

// Each table is a rotation of 0 to 8: left to right gives (reading + 5) % 9, right to left
// (reading + 6) % 9. A reading of 4 thus carries child 0 or child 1. Outside 1 to 9 the result is
// -1, which the caller takes as "keep the last index".
int CarryIndex(int reading, bool leftToRight) {
    static constexpr std::array<int, 9> kLeftToRight{6, 7, 8, 0, 1, 2, 3, 4, 5};
    static constexpr std::array<int, 9> kRightToLeft{7, 8, 0, 1, 2, 3, 4, 5, 6};
    if (reading < 1 || reading > 9) return -1;
    return (leftToRight ? kLeftToRight : kRightToLeft)[reading - 1];
}

namespace {
constexpr const char* kTileTag = "monster";
// The tile's number; nothing for a name that is not one.
bool NumberOf(const GameObject* o, int& out) {
    const std::string& n = o->name;
    auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), out);
    // The parse must also reach the end of the name, or "7b" would pass as 7.
    return ec == std::errc() && end == n.data() + n.size();
}
// An unset holder or one without a detector reads as 0, which is in neither the combination nor
// CarryIndex's range.
int Reading(const eng::Handle<GameObject>& holder) {
    auto* num = holder ? holder->GetComponent<_024_num>() : nullptr;
    return num ? num->_code : 0;
}
}  // namespace

}  // namespace number_strip_lock

using namespace number_strip_lock;

// ---- the detector -----------------------------------------------------------

template <class B> void _024_num::Describe(B& b) { b.field("_code", &_024_num::_code); }
ENG_COMPONENT(_024_num)

void _024_num::OnTriggerEnter2D(eng::Collider2D& other) {
    GameObject* tile = other.gameObject();
    int n = 0;
    // Nothing clears the reading when a tile leaves, so between two tiles it is still the last
    // number that entered.
    if (tile->tag == kTileTag && NumberOf(tile, n)) _code = n;
}

// ---- the wrap-around --------------------------------------------------------

template <class B> void _024_numMove::Describe(B& b) {
    b.field("_gameObject", &_024_numMove::_gameObject)
        .field("_range", &_024_numMove::_range)
        .field("_lToR", &_024_numMove::_lToR)
        .field("_codeObject", &_024_numMove::_codeObject)
        .field("_code", &_024_numMove::_code)
        .field("_count", &_024_numMove::_count);
}
ENG_COMPONENT(_024_numMove)

void _024_numMove::OnEnable() {
    _code = Reading(_codeObject);
    if (const int index = CarryIndex(_code, _lToR); index >= 0) _count = index;
    GameObject* strip = _gameObject.get();
    GameObject* tile = strip ? strip->GetChild(_count) : nullptr;
    if (!tile) return;
    _numObject = tile->handle();
    eng::Vec3 p = tile->transform().position();
    // The jump is relative to where the tile stands: with _range 7.15 and _lToR set, a tile at x =
    // 3 goes to -4.15. Only the position changes, not the child order that CarryIndex's tables
    // rely on.
    tile->transform().SetPosition({p.x + (_lToR ? -_range : _range), p.y, p.z});
}

// ---- the viewing frame ------------------------------------------------------

ENG_COMPONENT(showPic_024)

void showPic_024::Show(eng::Collider2D& other, bool on) {
    GameObject* tile = other.gameObject();
    if (tile->tag != kTileTag) return;
    // Only the renderers are switched, so the tile's collider keeps reporting to the frame and the
    // detector.
    if (auto* s = tile->GetComponent<eng::SpriteRenderer>()) s->SetEnabled(on);
    if (GameObject* face = tile->GetChild(0))
        if (auto* s = face->GetComponent<eng::SpriteRenderer>()) s->SetEnabled(on);
}

// ---- the check --------------------------------------------------------------

template <class B> void _024_IfCorrect::Describe(B& b) {
    b.field("_num1", &_024_IfCorrect::_num1)
        .field("_num2", &_024_IfCorrect::_num2)
        .field("_num3", &_024_IfCorrect::_num3)
        .field("_save", &_024_IfCorrect::_save);
}
ENG_COMPONENT(_024_IfCorrect)

bool _024_IfCorrect::Open() const {
    return Reading(_num1) == kCombination[0] && Reading(_num2) == kCombination[1] && Reading(_num3) == kCombination[2];
}

void _024_IfCorrect::OnEnable() {
    StopRoutine("_IE");
    StartRoutine("_IE", _IE());
}

eng::Routine _024_IfCorrect::_IE() {
    for (;;) {
        // Written both ways on each pass, so the object hides again once a strip leaves the
        // combination.
        SetActive(_save.get(), Open());
        co_await eng::WaitForSeconds{0.1f};
    }
}

// ---- one slide --------------------------------------------------------------

template <class B> void _024_slide::Describe(B& b) {
    b.field("_strip", &_024_slide::_strip)
        .field("_numMove", &_024_slide::_numMove)
        .field("_step", &_024_slide::_step)
        .field("_time", &_024_slide::_time);
}
ENG_COMPONENT(_024_slide)

void _024_slide::OnEnable() {
    StopRoutine("_IE");
    StartRoutine("_IE", _IE());
}

eng::Routine _024_slide::_IE() {
    GameObject* strip = _strip.get();
    if (strip) {
        const eng::Vec3 from = strip->transform().position();
        // The default 0.2 s gives 10 steps; a time under 0.02 s still gives one, which keeps the
        // division below from meeting zero.
        const int frames = std::max(1, static_cast<int>(_time / 0.02f));
        for (int i = 1; i <= frames; ++i) {
            // Worked out from the start position, so rounding does not pile up from step to step.
            strip->transform().SetPosition({from.x + _step * i / frames, from.y, from.z});
            co_await eng::WaitForSeconds{0.02f};
        }
    }
    co_await eng::WaitForSeconds{0.06f};  // the detector sees the new tile first
    // Off and on again, because the wrap-around does its work in OnEnable.
    SetActive(_numMove.get(), false);
    SetActive(_numMove.get(), true);
    co_await eng::WaitForSeconds{0.06f};
    // Hiding marks the slide as finished: sc24_handle counts an active slide as busy.
    gameObject()->SetActive(false);
}

// ---- the pad's hold ---------------------------------------------------------

template <class B> void sc24_handle::Describe(B& b) {
    b.field("_marks", &sc24_handle::_marks)
        .field("_lefts", &sc24_handle::_lefts)
        .field("_rights", &sc24_handle::_rights)
        .field("_chosen", &sc24_handle::_chosen);
}
ENG_COMPONENT(sc24_handle)

void sc24_handle::OnEnable() {
    gameManager::FindByName(_gameManager);
    puzzles::LockFor(*this, _buttonDown, kLock);  // the button that opened the close-up is not a slide
    Refresh();
}

void sc24_handle::Refresh() {
    const bool shown = puzzles::SteeredByPadOrKeys(gameManager::Of(_gameManager));
    for (size_t i = 0; i < _marks.size(); ++i) SetActive(_marks[i].get(), shown && static_cast<int>(i) == _chosen);
}

void sc24_handle::Update() {
    gameManager* gm = gameManager::Of(_gameManager);
    Refresh();
    if (!puzzles::SteeredByPadOrKeys(gm) || gm->WindowOpen() || _buttonDown) return;
    const float h = InputManager::Horizontal1(), v = InputManager::Vertical1();
    const int strips = static_cast<int>(_marks.size());
    auto busy = [&] {
        for (auto* list : {&_lefts, &_rights})
            for (auto& s : *list)
                if (s && s->activeSelf()) return true;
        return false;
    };
    // A diagonal push changes the strip before it slides one, and a running slide holds up only
    // another slide.
    if (v > 0.5f && _chosen > 0) --_chosen;
    else if (v < -0.5f && _chosen < strips - 1) ++_chosen;
    else if (std::abs(h) > 0.5f && !busy()) {
        auto& list = h < 0 ? _lefts : _rights;
        if (_chosen < static_cast<int>(list.size())) SetActive(list[_chosen].get(), true);
    } else {
        return;
    }
    puzzles::LockFor(*this, _buttonDown, kLock);
    Refresh();
}
