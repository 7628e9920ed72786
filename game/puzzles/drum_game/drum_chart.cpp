/*
 * Builds the drum chart from short phrases and moves the clock it is played by. Steps strings the
 * phrases together as lanes with waits, and Built adds the waits up, once, into spawn times and an
 * end time. Chart and ResultTime both read that one result, so they cannot disagree.
 */
#include "game/puzzles/drum_game/drum_chart.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

#include "engine/audio/audio_source.h"

namespace drum {

namespace {

// A step plays a lane (0: a rest) and then waits.
using Step = std::pair<int, double>;

void Play(std::vector<Step>& out, std::initializer_list<int> lanes, double wait) {
    for (int lane : lanes) out.push_back({lane, wait});
}
void Rest(std::vector<Step>& out) { out.push_back({0, 0.8}); }

void PhraseX(std::vector<Step>& out) {
    out.insert(out.end(), {{1, .8}, {3, .4}, {3, .4}, {1, .8}, {3, .8}, {1, .8}, {3, .4}, {3, .4}, {1, .8}, {3, .8}});
    Rest(out);
}
void PhraseY(std::vector<Step>& out) {
    out.insert(out.end(), {{4, .8}, {2, .4}, {2, .4}, {3, .8}, {1, .8}, {4, .8}, {2, .4}, {2, .4}, {3, .8}, {1, .8}});
    Rest(out);
}
void PhraseZ(std::vector<Step>& out) {
    Play(out, {1, 1, 3, 3, 2, 2, 4, 4}, 0.4);
    Rest(out);
}
void Climb(std::vector<Step>& out) {
    Play(out, {1, 2, 3, 4, 1, 2, 3, 4}, 0.8);
    Rest(out);
}

constexpr double kLeadIn = 1.4, kTail = 5.0;

std::vector<Step> Steps() {
    std::vector<Step> s;
    Play(s, {1, 2, 3, 4, 4, 3, 2, 1}, 1.6);
    Climb(s);
    PhraseX(s);
    PhraseY(s);
    PhraseZ(s);
    Climb(s);
    PhraseX(s);
    PhraseY(s);
    PhraseZ(s);
    for (int lane : {1, 4, 2, 3}) Play(s, {lane, lane, lane, lane, lane, lane}, 0.4);
    // Replaces the final 0.4 wait rather than adding to it: the last note spawns at 74.6 and the
    // chart ends at 79.6.
    s.back().second = kTail;
    return s;
}

struct Timeline {
    std::vector<Note> notes;
    double end = 0;
};

const Timeline& Built() {
    static const Timeline t = [] {
        Timeline out;
        double at = kLeadIn;
        for (auto [lane, wait] : Steps()) {
            // A rest makes no note, but its wait still counts. The opening lanes 1, 2 and 3 spawn
            // at 1.4, 3.0 and 4.6.
            if (lane) out.notes.push_back({lane, at});
            at += wait;
        }
        out.end = at;
        return out;
    }();
    return t;
}

}  // namespace

const std::vector<Note>& Chart() { return Built().notes; }
double ResultTime() { return Built().end; }

void Clock::Advance(float gameSeconds, const eng::AudioSource* music) {
    // A music position behind the clock is ignored: at 10.02 a reading of 10.00 leaves 10.02.
    if (music && music->isPlaying()) seconds_ = std::max(seconds_, static_cast<double>(music->time()));
    else seconds_ += gameSeconds;
}

}  // namespace drum
