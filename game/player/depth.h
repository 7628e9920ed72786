#pragma once
// Drawing order by height: whatever stands higher on the screen is farther
// away and drawn behind. Each member writes one order into a whole
// hierarchy of sprites (characters and props are built of several), from
// the depth rule order = limit - trunc(10 * y), or swaps a prop in front
// of or behind the player as the player passes it.
#include <string>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"

namespace depth {
constexpr int kLimit = 150;
// One world unit of height is ten order steps; y = 0 gives the limit.
int Order(int limit, float y);
}  // namespace depth

class up_PAutoLayer : public eng::Component {
public:
    int _layerLimit = depth::kLimit;
    float _time = 0.5f;
    int _layer = 0;
    eng::Handle<eng::GameObject> _gameManager, _player;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class up_AutoLayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    int _layerLimit = depth::kLimit;
    float _time = 0.5f;
    int _layer = 0;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class OnEn_AutoLayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    int _layerLimit = depth::kLimit;
    int _layer = 0;
    template <class B> static void Describe(B& b);

protected:
    void Start() override { Apply(); }
    void OnEnable() override { Apply(); }

private:
    void Apply();
};

class up_ChangeChildLayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> _object;
    int _layer = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

class PChangeNpcLayer : public eng::Component {
public:
    int _layerPlus = 0;
    eng::Handle<eng::GameObject> _object;
    eng::Handle<eng::GameObject> _player;
    bool _upDown = false;
    bool _IfPCanMoveChangeLayer = false;
    eng::Handle<eng::GameObject> _gameManager;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    eng::Routine _IE();
    void Swap();
};

class OnEn_ChangeLayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    bool _OnEnChangeLayer = true;
    int _OnEnLayer = 0;
    bool _OnDisChangeLayer = false;
    int _OnDisLayer = 0;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class OnEn_ChangeSortingLayer : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameObject;
    std::string _sortingLayer = "default";
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
};

// Kept for scene content that names it; no behaviour.
class collChangeNpcLayer : public eng::Component {};
