#pragma once
// The safe in the vault (scene 24): three endless strips of number tiles
// slid sideways behind their reading windows. A detector reads the tile
// under it; each time a strip has moved, the tile at its far end is carried
// to the near end, so the numbers wrap round; tiles show only inside their
// frame. The safe counts as open while the three readings form the
// combination.
#include <array>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "game/puzzles/puzzle_input.h"

namespace number_strip_lock {

// The combination, as the card in the claw machine's jar gives it.
constexpr std::array<int, 3> kCombination{4, 7, 2};
// The child index of the tile to carry, by the number read (1 to 9).
int CarryIndex(int reading, bool leftToRight);

}  // namespace number_strip_lock

class _024_num : public eng::Component {
public:
    int _code = 1;
    template <class B> static void Describe(B& b);

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override;
};

class _024_numMove : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject, _codeObject, _numObject;
    float _range = 7.15f;
    bool _lToR = false;
    int _code = 0, _count = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class showPic_024 : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnTriggerEnter2D(eng::Collider2D& other) override { Show(other, true); }
    void OnTriggerExit2D(eng::Collider2D& other) override { Show(other, false); }

private:
    static void Show(eng::Collider2D& tile, bool on);
};

class _024_IfCorrect : public eng::Component {
public:
    eng::Handle<eng::GameObject> _num1, _num2, _num3, _save;
    template <class B> static void Describe(B& b);
    bool Open() const;

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

// One slide of a strip by one tile: the strip moves by `_step` in x over
// `_time`, then its wrap-around object is enabled afresh once the detector
// has seen the new tile, and this object hides again. Taps on the arrows
// and the pad's hold both show one of these.
class _024_slide : public eng::Component {
public:
    eng::Handle<eng::GameObject> _strip, _numMove;
    float _step = 0, _time = 0.2f;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::Routine _IE();
};

// The pad's and the keys' hold on the strips: up and down choose a strip
// (its marker shows while the pad or keys steer), left and right show that
// strip's slide, one slide at a time.
class sc24_handle : public eng::Component {
public:
    std::vector<eng::Handle<eng::GameObject>> _marks, _lefts, _rights;
    int _chosen = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Refresh();
    static constexpr float kLock = 0.25f;  // between two slides or choices
    bool _buttonDown = false;
    eng::Handle<eng::GameObject> _gameManager;
};
