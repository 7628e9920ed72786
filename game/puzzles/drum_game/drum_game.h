#pragma once
// The drum-off on the busker's stage (scene 47): circles fall down four
// lanes to four drums, struck by A, S, D and F, by the pad's shoulder
// buttons, direction pad down and confirm, or by a touch on a drum; a circle
// that touches a drum while it is struck scores. 70 points win, 90 and 100
// unlock the two drum trophies, fewer play the chart again.
//
// The circles are placed from the chart's clock every frame rather than
// pushed by a physics body, and each strike is judged on the frame it is
// made: the beat the player hears, the circle they see and the score agree.
#include <vector>

#include "engine/objects/component.h"
#include "engine/objects/handle.h"
#include "engine/objects/math.h"
#include "engine/routines/routine.h"
#include "game/puzzles/drum_game/drum_chart.h"

namespace eng {
class AudioSource;
class Collider2D;
}  // namespace eng
class musicgameManager_011;

// The chart player; its first four children are the lanes' spawn points.
// An audio source on the same object plays the drum-off's music.
class music_011 : public eng::Component {
public:
    static constexpr const char* kRestartMessage = "分数不足，重新开始";
    eng::Handle<eng::GameObject> _light, _light2, _musicGameManager, _win;
    eng::Handle<eng::GameObject> _gameManager;

    // Spawns a circle on lane 1 to 4 that left its spawn point at chart
    // time `spawn` (it is placed where it has got to by now).
    void SpawnNote(int lane, double spawn);
    void _music1() { SpawnNote(1, clock_.seconds()); }
    void _music2() { SpawnNote(2, clock_.seconds()); }
    void _music3() { SpawnNote(3, clock_.seconds()); }
    void _music4() { SpawnNote(4, clock_.seconds()); }
    double chartSeconds() const { return clock_.seconds(); }
    bool finished() const { return finished_; }

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Routine _IE();
    void FollowTimeScale(eng::AudioSource* music);
    void Result();
    drum::Clock clock_;
    bool finished_ = false;
};

// The scorer, on the object named "musicgameManager".
class musicgameManager_011 : public eng::Component {
public:
    static constexpr float kStrikeTime = 0.2f;
    int _score = 0;
    int _count = 0;
    eng::Handle<eng::GameObject> _scoreText, _countText;
    eng::Handle<eng::GameObject> _drum1, _drum2, _drum3, _drum4;
    eng::Handle<eng::GameObject> _asdf;
    bool preDown = false;

    // Strikes drum 1 to 4: shows its strike object, counts the strike down,
    // and hides all four strike objects a moment later.
    void Strike(int drum);
    void _ActiveFalse();
    // The drums struck now, each with its "drumCollider".
    std::vector<eng::Collider2D*> StruckColliders() const;

    template <class B> static void Describe(B& b);

protected:
    void Update() override;

private:
    eng::Routine ActiveFalseLater();
    void ShowTexts();
};

// A drum on screen, struck by a touch or a click.
class drumButton_011 : public eng::Component {
public:
    bool _mouseDown = false;
    eng::Handle<eng::GameObject> _drum;
    eng::Handle<eng::GameObject> _gameManager;
    // A pointer press from the interface's events.
    void OnPointerDown();
    void _ActiveFalse();
    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void OnMouseDown() override;

private:
    void Strike(bool pointer);
};

// One falling circle.
class lightCircle_011 : public eng::Component {
public:
    eng::Handle<eng::GameObject> _gameManager;
    // Set by the chart when it spawns the circle.
    eng::Handle<music_011> chart;
    eng::Vec3 from;
    double spawn = 0;

    template <class B> static void Describe(B& b);

protected:
    void Awake() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(eng::Collider2D& other) override;

private:
    void Touched(eng::Collider2D& other);
    bool done_ = false;
};

// Decoration: plays its animator's state "2" every two seconds.
class changeAnimation_011 : public eng::Component {
public:
    template <class B> static void Describe(B&) {}

protected:
    void Start() override;

private:
    eng::Routine _IE();
};
