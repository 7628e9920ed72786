#pragma once
// The laboratory's experiment (scene 30): a shelf of six bottles examined one
// at a time, a syringe steered over the room with the stick, and the mixing
// window where three of six bottles are drawn into a syringe and injected
// into a test rat, whose reaction counts the right picks. The right mixture
// shows the reward; the fourth wrong one closes the window.
#include <array>
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "game/puzzles/puzzle_button.h"

namespace eng {
class GameObject;
}
class gameManager;

// What the rat does for 0 to 3 right picks.
const char* RatReaction(int correctCount);

// The mixing window.
class sc30_experiment : public eng::Component {
public:
    static constexpr int kBottles = 6;
    // The tonic: bottles "2", "4" and "6".
    static constexpr std::array<bool, kBottles> kRecipe{false, true, false, true, false, true};
    static constexpr int kTries = 4;

    std::array<bool, kBottles> _bottleBool{};
    int _chooseCount = 0;
    eng::Handle<eng::GameObject> _syringe;
    eng::Handle<eng::GameObject> _gameManager;
    bool _buttonDown = false;
    int _chooseNum = 0;
    bool _canCompose = false;
    bool _canInjection = false;
    int _injectionCount = 0;
    int _correctCount = 0;

    void closeWindow();
    // A pointer press on bottle `number` (1 to 6).
    void PickWithPointer(int number);
    // Picks made right now (the shown count is refreshed every 0.05 s).
    int PickedNow() const;

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    eng::Routine _IE();
    eng::Routine _IEbuttonDown();
    void FindParts();
    void Debounce();
    void ShowMarks(const char* mark, int only);  // only < 0: the picked ones
    eng::GameObject* Bottle(int index) const;
    eng::GameObject* Rat(int n) const;
    void PlayRat(int n, const char* state) const;
};

// A bottle of the window; its object is named by its number, "1" to "6".
class sc30_experimentBottleButton : public puzzles::PuzzleButton<sc30_experiment> {
protected:
    void OnMouseDown() override;
};

// The window's close button.
class sc30_experimentButtonX : public puzzles::PuzzleButton<sc30_experiment> {
protected:
    void OnMouseDown() override;
};

// The shelf with the pad (and the arrows): a highlighted bottle to examine,
// and the steered syringe.
class sc30_handle : public eng::Component {
public:
    static constexpr float kAway = 8.5f;  // bottles moved beyond this x are off the shelf

    std::vector<eng::Handle<eng::GameObject>> _bottle;
    eng::Handle<eng::GameObject> _load;
    eng::Handle<eng::GameObject> _Syringe;
    eng::Handle<eng::GameObject> _backButton;
    bool _buttonDown = false;
    int _count = 0;
    eng::Handle<eng::GameObject> _gameManager;
    static inline eng::Handle<eng::GameObject> _self;
    static inline bool _canChooseBottle = false;
    bool showSyringe = false;

    // Waits 3 s, then lets the shelf be chosen from again.
    eng::Routine _IE();
    // The next bottle still on the shelf from `from` in direction `step`;
    // `from` itself when none is.
    int NextOnShelf(int from, int step) const;

    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    eng::Routine _IEbuttonDown(float seconds);
    void Lock(float seconds);
    bool OnShelf(int index) const;
};

// On the steered syringe: the shelf waits while it is out.
class sc30_syringe : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// On a shelf bottle: points the shared examine object at it.
class sc30_clickChangeObject : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    eng::Handle<eng::GameObject> _gameManager;
    void Examine();
    template <class B> static void Describe(B& b);

protected:
    void OnMouseDown() override { Examine(); }
};
