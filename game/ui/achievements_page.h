#pragma once
// The achievements page of the pause menu: one card per trophy, showing its
// unlocked or locked picture from the manager's flags, and a count of those
// unlocked. The flags change while the page is open only through play, so
// each frame compares and switches only what changed.
#include "engine/objects/component.h"
#include "engine/objects/handle.h"

class menu_achievement : public eng::Component {
public:
    int _index = 0;  // the trophy, 0..12
    eng::Handle<eng::GameObject> _unlocked, _locked;
    template <class B> static void Describe(B& b);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Show(bool unlocked);
    int shown_ = -1;  // -1: not yet shown
};

// Writes "unlocked / 13" into the Text on its object.
class menu_achievementCount : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void OnEnable() override { Update(); }
    void Update() override;

private:
    int shown_ = -1;
};

// How many trophies the manager has unlocked (0 without a manager).
int UnlockedTrophies();
