#pragma once
// The busker's drum-off (scene 47): the fixed chart of 104 notes on four
// lanes, and the one clock that the chart, the falling circles and the
// music all read, so that no note drifts from its beat however long the
// chart runs.
#include <vector>

namespace eng {
class AudioSource;
}

namespace drum {

struct Note {
    int lane = 1;      // 1 to 4
    double spawn = 0;  // seconds from the start of the chart
};

// The notes in order; the last one is followed by five quiet seconds.
const std::vector<Note>& Chart();
// When the score is read, seconds from the start of the chart.
double ResultTime();

constexpr float kFallSpeed = 2.0f;  // world units per second
constexpr int kWinScore = 70, kTrophy1Score = 90, kTrophy2Score = 100;

// Seconds since the chart started. While the music plays, its own playing
// position is the time (what is heard is what is on screen); without music
// (no sound file, or past its end) game time carries it on. It never runs
// backwards.
class Clock {
public:
    void Start() { seconds_ = 0; }
    void Advance(float gameSeconds, const eng::AudioSource* music);
    double seconds() const { return seconds_; }

private:
    double seconds_ = 0;
};

}  // namespace drum
