// The drum-off: the chart, its timing over the whole length, strikes by
// key, pad and touch, and the result at 70, 90 and 100 points.
#include "game/puzzles/drum_game/drum_game.h"

#include <cmath>
#include <map>

#include "engine/objects/game_object.h"
#include "engine/objects/scene.h"
#include "game/puzzles/puzzle_fixture.h"

using eng::PadButton;

namespace {

constexpr float kSpawnY = 3, kDrumY = -2.2f;  // 2.6 s of fall
// A note's beat is its spawn time plus this fall. The tests work out their strike times from it,
// so moving the lanes or drums here moves those too, but the music's beats are fixed in its score
// file and would no longer match.
constexpr double kFall = (kSpawnY - kDrumY) / drum::kFallSpeed;
constexpr float kLaneX[] = {-3, -1, 1, 3};

std::string DrumRoom() {
    std::string lanes, drums;
    for (int n = 1; n <= 4; ++n) {
        const std::string x = std::to_string(kLaneX[n - 1]), s = std::to_string(n);
        lanes += "      - { name: lane" + s + ", position: [" + x + ", " + std::to_string(kSpawnY) + ", 0] }\n";
        drums += "      - name: d" + s + "\n        position: [" + x + ", " + std::to_string(kDrumY) +
                 ", 0]\n        components:\n          - BoxCollider2D: { size: [1.2, 1.2], isTrigger: true }\n"
                 "          - drumButton_011: { _drum: drums/d" +
                 s +
                 "/strike }\n        children:\n"
                 "          - name: strike\n            active: false\n            children:\n"
                 "              - name: drumCollider\n                components:\n"
                 "                  - CircleCollider2D: { radius: 0.4, isTrigger: true }\n";
    }
    return R"(
objects:
  - name: circle
    active: false
    components:
      - CircleCollider2D: { radius: 0.3, isTrigger: true }
      - lightCircle_011: {}
  - name: chart
    components:
      - music_011: { _light: circle, _musicGameManager: musicgameManager, _win: win }
    children:
)" + lanes +
           R"(  - name: musicgameManager
    components:
      - musicgameManager_011: { _count: 10, _scoreText: score, _drum1: drums/d1/strike, _drum2: drums/d2/strike, _drum3: drums/d3/strike, _drum4: drums/d4/strike }
  - name: score
    components:
      - TextMesh: {}
  - name: drums
    children:
)" + drums +
           R"(  - name: outsideScreen
    position: [0, -4.6, 0]
    components:
      - BoxCollider2D: { size: [20, 1], isTrigger: true }
  - { name: win, active: false }
)";
}

class DrumGameTest : public puzzles_test::PuzzleTest {
protected:
    void SetUp() override {
        PuzzleTest::SetUp();
        Manager();
        Open(DrumRoom());
        Frames(1);
    }
    static music_011* chart() { return Comp<music_011>("chart"); }
    static musicgameManager_011* scorer() { return Comp<musicgameManager_011>("musicgameManager"); }
    static std::vector<lightCircle_011*> Circles() {
        // The notes are root objects, and the inactive circle that the chart is given as _light is
        // one too; the activeSelf test leaves it out, so it is not counted as a note.
        std::vector<lightCircle_011*> out;
        for (eng::Scene* s : eng::Scenes::LoadedScenes())
            for (eng::GameObject* r : s->GetRootGameObjects())
                if (auto* c = r->GetComponent<lightCircle_011>(); c && r->activeSelf()) out.push_back(c);
        return out;
    }
    // Plays until the chart's clock reaches `seconds`, calling `each` every
    // frame; a lost game's reload ends it too.
    template <class F> void PlayTo(double seconds, F each) {
        // The chart to watch is fixed at the start. A lost game loads the room again and chart()
        // then returns another object, so the pointers are compared first and the old chart is not
        // touched once it is gone.
        music_011* playing = chart();
        while (chart() == playing && playing->chartSeconds() < seconds && !playing->finished()) {
            each();
            Frames(1);
        }
    }
    void PlayTo(double seconds) {
        PlayTo(seconds, [] {});
    }
    // Plays the whole chart, striking every note on its beat, except that
    // `miss` notes are let through; then plays on past the result.
    void PlayChart(int miss) {
        const auto& notes = drum::Chart();
        std::map<int, int> strikeAtFrame;  // chart frame -> lane
        // A key goes down one frame before it counts, hence the - 1. The first note spawns at 1.4
        // and lands at 4.0 seconds, frame 240, so its key is set while the clock stands at frame
        // 239. The misses are the first notes of the chart, as the loop starts at miss.
        for (size_t i = static_cast<size_t>(miss); i < notes.size(); ++i)
            strikeAtFrame[static_cast<int>(std::lround((notes[i].spawn + kFall) * 60)) - 1] = notes[i].lane;
        const char keys[] = {'a', 's', 'd', 'f'};
        int held = 0;
        PlayTo(drum::ResultTime() + 0.1, [&] {
            // A key is let go one frame after it went down, before a new one is pressed, so that
            // two notes in a row on the same drum make two strikes and not one held key.
            if (held) eng::InputFeed::Key(held, false), held = 0;
            const int frame = static_cast<int>(std::lround(chart()->chartSeconds() * 60));
            if (auto it = strikeAtFrame.find(frame); it != strikeAtFrame.end()) {
                held = keys[it->second - 1];
                eng::InputFeed::Key(held, true);
            }
        });
        Frames(2);
    }
};

TEST(DrumChart, HasItsNotesInOrderAndEndsAfterItsLastWait) {
    const auto& notes = drum::Chart();
    ASSERT_EQ(notes.size(), 104u);
    EXPECT_NEAR(drum::ResultTime(), 79.6, 1e-9);
    struct Case {
        size_t index;
        int lane;
        double spawn;
    } cases[] = {
        {0, 1, 1.4},   {7, 1, 12.6},  {8, 1, 14.2},  {16, 1, 21.4}, {17, 3, 22.2},  {25, 3, 27.0},
        {26, 4, 28.6}, {36, 1, 35.8}, {44, 1, 39.8}, {80, 1, 65.4}, {103, 3, 74.6},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(notes[c.index].lane, c.lane) << c.index;
        EXPECT_NEAR(notes[c.index].spawn, c.spawn, 1e-9) << c.index;
    }
    int perLane[5] = {};
    // Spawn times rise strictly, so no two notes share one. The test below relies on this where it
    // uses the spawn time as the key of its maps.
    for (size_t i = 1; i < notes.size(); ++i) EXPECT_GT(notes[i].spawn, notes[i - 1].spawn);
    for (const auto& n : notes) ++perLane[n.lane];
    EXPECT_EQ(perLane[1] + perLane[2] + perLane[3] + perLane[4], 104);
}

// Over the whole chart every circle reaches its drum in the frame of its
// beat (spawn time plus the fall) or the next, never later.
TEST_F(DrumGameTest, EveryNoteReachesItsDrumWithinAFrameOfItsBeat) {
    std::map<double, double> reached;  // spawn -> chart time it reached the drum
    std::map<double, float> laneX;
    // The run stops just before the result, because with nothing struck the game is lost there and
    // the room is loaded again.
    PlayTo(drum::ResultTime() - 0.05, [&] {
        for (lightCircle_011* c : Circles()) {
            laneX[c->spawn] = c->transform().position().x;
            // The first frame at or below the drum is kept, as a circle falls on past it and would
            // otherwise overwrite the time. The 1e-4 takes up float rounding in the position.
            if (!reached.count(c->spawn) && c->transform().position().y <= kDrumY + 1e-4f)
                reached[c->spawn] = chart()->chartSeconds();
        }
    });
    ASSERT_EQ(reached.size(), 104u);
    const auto& notes = drum::Chart();
    for (const auto& n : notes) {
        ASSERT_TRUE(reached.count(n.spawn)) << n.spawn;
        const double late = reached[n.spawn] - (n.spawn + kFall);
        EXPECT_GE(late, -1e-6) << n.spawn;
        EXPECT_LT(late, 1.0 / 60 + 1e-6) << n.spawn;
        EXPECT_FLOAT_EQ(laneX[n.spawn], kLaneX[n.lane - 1]);
    }
    EXPECT_EQ(scorer()->_score, 0) << "nothing struck, every circle went past";
}

TEST_F(DrumGameTest, AFullScoreWinsBothTrophies) {
    PlayChart(0);
    EXPECT_EQ(scorer()->_score, 104);
    EXPECT_TRUE(Shown("win"));
    EXPECT_TRUE(gm()->_achievement[1]);
    EXPECT_TRUE(gm()->_achievement[2]);
    EXPECT_TRUE(log.Contains("高于100"));
    EXPECT_TRUE(log.Contains("高于90"));
    // Each strike takes one from _count with no stop at zero, so 104 strikes from 10 leave -94.
    EXPECT_EQ(scorer()->_count, 10 - 104);
    EXPECT_TRUE(Circles().empty());
}

TEST_F(DrumGameTest, TheResultByScore) {
    // Each limit belongs to the higher result: 69 loses and 70 wins, 90 adds the first trophy and
    // 100 the second.
    struct Case {
        int score;
        bool win, trophy1, trophy2;
    } cases[] = {
        {69, false, false, false}, {70, true, false, false}, {89, true, false, false},
        {90, true, true, false},   {99, true, true, false},  {100, true, true, true},
    };
    for (const Case& c : cases) {
        Open(DrumRoom());
        Frames(1);
        gm()->_achievement.assign(gameManager::kAchievements, false);
        PlayTo(drum::ResultTime() - 0.1);
        // The score is read at the result, so setting it 0.1 seconds before stands in for a whole
        // chart of strikes. The last note landed at 74.6 + 2.6 = 77.2 seconds and cannot add to it
        // any more.
        scorer()->_score = c.score;
        PlayTo(drum::ResultTime() + 0.1);
        Frames(2);
        EXPECT_EQ(Shown("win"), c.win) << c.score;
        EXPECT_EQ(gm()->_achievement[1], c.trophy1) << c.score;
        EXPECT_EQ(gm()->_achievement[2], c.trophy2) << c.score;
        if (!c.win) {
            // The room is loaded again and the chart starts over.
            EXPECT_EQ(scorer()->_score, 0);
            EXPECT_LT(chart()->chartSeconds(), 0.1);
        }
    }
}

TEST_F(DrumGameTest, MissingTooManyPlaysTheChartAgain) {
    // 104 - 35 = 69 strikes, one short of a win.
    PlayChart(35);
    EXPECT_FALSE(Shown("win"));
    EXPECT_EQ(scorer()->_score, 0) << "a fresh room";
    // 1.5 seconds is after the first spawn at 1.4 and before the second, so one circle is out.
    PlayTo(drum::Chart()[0].spawn + 0.1);
    EXPECT_EQ(Circles().size(), 1u) << "the chart plays from its start";
}

TEST_F(DrumGameTest, AStrikeLastsAFifthOfASecondAndIsNotLengthened) {
    eng::InputFeed::Key('a', true);
    Frames(1);
    eng::InputFeed::Key('a', false);
    EXPECT_TRUE(Shown("drums/d1/strike"));
    Wait(0.1f);
    eng::InputFeed::Key('a', true);  // again inside the first strike
    Frames(1);
    eng::InputFeed::Key('a', false);
    // After this wait a little over 0.2 seconds have gone since the first press, but only about
    // half of that since the second. A strike restarted by the second press would still be
    // showing.
    Wait(0.1f);
    EXPECT_FALSE(Shown("drums/d1/strike")) << "the first strike's end hides it";
    // Both presses are counted, 10 - 2, although the second did not lengthen the strike.
    EXPECT_EQ(scorer()->_count, 8);
}

TEST_F(DrumGameTest, ThePadStrikesEachDrumAndAHeldDownStrikesOnce) {
    PlugPad();
    struct Case {
        PadButton button;
        const char* strike;
    } cases[] = {
        {PadButton::LeftShoulder, "drums/d1/strike"},
        {PadButton::DpadDown, "drums/d2/strike"},
        {PadButton::South, "drums/d3/strike"},
        {PadButton::RightShoulder, "drums/d4/strike"},
    };
    for (const Case& c : cases) {
        eng::InputFeed::PadButtonEvent(1, c.button, true);
        Frames(1);
        EXPECT_TRUE(Shown(c.strike)) << c.strike;
        eng::InputFeed::PadButtonEvent(1, c.button, false);
        Wait(0.3f);
        EXPECT_FALSE(Shown(c.strike));
    }
    const int before = scorer()->_count;
    // Half a second is longer than two strikes, so a held button that struck again would take more
    // than one from the count.
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadDown, true);
    Wait(0.5f);
    eng::InputFeed::PadButtonEvent(1, PadButton::DpadDown, false);
    Frames(1);
    EXPECT_EQ(scorer()->_count, before - 1);
}

TEST_F(DrumGameTest, ATouchOnADrumStrikesIt) {
    Click({kLaneX[2], kDrumY});
    EXPECT_TRUE(Shown("drums/d3/strike"));
    EXPECT_EQ(scorer()->_count, 9);
    Wait(0.25f);
    EXPECT_FALSE(Shown("drums/d3/strike"));
}

// A circle struck as it reaches the drum bursts and scores on that frame;
// one that arrives outside a strike passes through.
TEST_F(DrumGameTest, AStrikeIsJudgedOnTheFrameItIsMade) {
    const double beat = drum::Chart()[0].spawn + kFall;
    // The clock stands one frame before the beat, so the key set now is read in the frame in which
    // the circle arrives at 4.0 seconds.
    PlayTo(beat - 1.0 / 60);
    eng::InputFeed::Key('a', true);
    Frames(1);
    eng::InputFeed::Key('a', false);
    EXPECT_EQ(scorer()->_score, 1);
    Frames(1);
    // The second note (lane 2) arrives 1.6 s later; no strike: it goes past.
    PlayTo(drum::Chart()[1].spawn + kFall + 1.5);
    EXPECT_EQ(scorer()->_score, 1);
    for (lightCircle_011* c : Circles()) EXPECT_GT(c->spawn, drum::Chart()[1].spawn);
}

}  // namespace

// The drum-off's music: each drum's voice hits exactly when that drum's
// circles arrive, so what is heard is what is struck.
#include "engine/platform/files.h"
#include "tools/synth/score.h"

namespace {

TEST(DrumOffMusic, EachDrumsVoiceHitsOnItsNotesBeats) {
    auto text = eng::Files::ReadAll(std::string(PAWPRINTS_ASSETS) + "/audio/music/drumoff.score");
    ASSERT_TRUE(text);
    const synth::Score score = synth::Parse(*text);
    // The score counts in beats, so a note's start times 60 / tempo gives seconds, the unit of the
    // chart.
    const double beat = 60.0 / score.tempo;
    EXPECT_GE(score.Seconds(), drum::ResultTime() - 1e-6) << "the music lasts the whole chart";
    for (int lane = 1; lane <= 4; ++lane) {
        std::vector<double> heard, due;
        for (const auto& v : score.voices)
            if (v.name == "lane" + std::to_string(lane))
                for (const auto& n : v.notes)
                    if (!n.frequencies.empty()) heard.push_back(n.start * beat);
        for (const auto& n : drum::Chart())
            if (n.lane == lane) due.push_back(n.spawn + kFall);
        // Rests, which have no frequencies, were left out above, so both lists hold sounding notes
        // alone. The sizes must match before the loop below may index one by the length of the
        // other; the pairing also needs both in time order.
        ASSERT_EQ(heard.size(), due.size()) << lane;
        for (size_t i = 0; i < due.size(); ++i) EXPECT_NEAR(heard[i], due[i], 1e-6) << lane << " " << i;
    }
}

}  // namespace
