#pragma once
// Two small families used beside the visibility and trigger components: one
// plays animator states and triggers (at once, at random intervals, or as a
// flip-book of frame objects), the other writes the game-state table when
// an object is enabled or disabled (set, add, subtract, restore, on a
// condition, or at random). Timed routines are named "_IE".
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"

// ---- animation --------------------------------------------------------------

class OnEn_changeAnimation : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    std::string _animation;
    // For animation events.
    void _action();
    template <class B> static void Describe(B& b);

protected:
    void Start() override;
    void OnEnable() override;
};

class OnDis_changeAnimation : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    std::string _animation;
    template <class B> static void Describe(B& b);

protected:
    void OnDisable() override;
};

class OnEn_animaTrigger : public eng::Component {
public:
    eng::Handle<eng::GameObject> _ob;
    std::string _anima;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_GMchangeAnima : public eng::Component {
public:
    int _i = 0, _iNum = 0, _greatEqualLess = 0;
    eng::Handle<eng::GameObject> _gameObject;
    std::string _animation;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class randomAnima : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    std::string _anima1, _anima2, _anima3, _anima4;
    float _animaTime1 = 1, _animaTime2 = 1, _animaTime3 = 1, _animaTime4 = 1;
    float _randomA = 1, _randomB = 3;
    int _range = 0;
    int _anima = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Begin(); }
    void OnEnable() override { Begin(); }

private:
    void Begin();
    eng::Routine _IE();
};

class randomTimeAnima : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    std::string _anima, _anima2;
    float _randomA = 1, _randomB = 3;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Begin(); }
    void OnEnable() override { Begin(); }

private:
    void Begin();
    eng::Routine _IE();
};

class randomChangeAnima : public eng::Component {
public:
    std::string _anima;
    float _a = 0, _b = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Begin(); }
    void OnEnable() override { Begin(); }

private:
    void Begin();
    eng::Routine _IE();
};

// A flip-book: frame objects _0 to _10 replace one another every _time
// seconds; after ten intervals, however many frames there are, the own
// object is hidden (when _active).
class OnEn_gif : public eng::Component {
public:
    static constexpr int kFrames = 11;
    float _time = 0.1f;
    eng::Handle<eng::GameObject> _0, _1, _2, _3, _4, _5, _6, _7, _8, _9, _10;
    bool _active = true;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;

private:
    eng::GameObject* Frame(int k) const;
    eng::Routine _IE();
};

// Operations for animation events.
class useInAnimation : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject, _gameObject2, _hidegameObject;
    void _SetActive();
    void _showObject();
    void _showObject2();
    void _hideObject();
    void _destroy();
    template <class B> static void Describe(B& b);
};

// ---- game state -------------------------------------------------------------

class OnEn_changeGM : public eng::Component {
public:
    int _i1 = 0, _i1Num = 0, _greatEqualLess = 0;
    bool _OnDisChangeBack = false;
    int _originalGm = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool remembered_ = false;  // _originalGm was read by this enabling
};

class OnDis_changeGM : public eng::Component {
public:
    int _i1 = 0, _i1Num = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_ifGM_changeGM : public eng::Component {
public:
    int _if1 = 0, _if1Num = 0, _ifGreatEqualLess = 0;
    int _i1 = 0, _i1Num = 0, _greatEqualLess = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_randomChangeGM : public eng::Component {
public:
    int _GM = 0, _GMNumA = 0, _GMNumB = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};
