/*
 * Plays the drum chart as falling circles, turns key, pad and pointer presses into struck drums,
 * and scores the circles that meet them. The chart routine spawns a circle when its note is due,
 * and the circle then places itself from the chart's clock. A strike is nothing more than a drum
 * object being active for a moment: Update switches it on, and each circle looks for active drums
 * in LateUpdate, so that order must stay. Score and strike count live in the scorer, which the
 * chart reads once its time is up to choose between a win and a restart.
 */
#include "game/puzzles/drum_game/drum_game.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/platform/log.h"
#include "engine/routines/time.h"
#include "engine/text/text_mesh.h"
#include "game/components/component_helpers.h"
#include "game/core/game_manager.h"
#include "game/input/input_manager.h"

using components::SetActive;
using eng::GameObject;
using eng::Vec2;
using eng::Vec3;

namespace {

constexpr const char* kScorerName = "musicgameManager";
constexpr const char* kDrumColliderName = "drumCollider";
constexpr const char* kOutsideName = "outsideScreen";
constexpr const char* kBurst = "effect/011_drumEffect";

// Null both for an empty handle and for an object without the scorer component, so callers test
// the result before use.
musicgameManager_011* Scorer(const eng::Handle<GameObject>& holder) {
    return holder ? holder->GetComponent<musicgameManager_011>() : nullptr;
}
// A handle that is already set is kept; the search by name runs only for an empty one.
void FindScorer(eng::Handle<GameObject>& holder) {
    if (!holder) holder = GameObject::Find(kScorerName);
}

// The offset is scaled but not rotated: an offset of 0.5 at scale 2 on an object at x 3 gives 4.
Vec2 Centre(const eng::Collider2D& c) {
    const Vec3 at = c.transform().position(), scale = c.transform().lossyScale();
    return {at.x + c.offset.x * scale.x, at.y + c.offset.y * scale.y};
}
// A circle stays round under uneven scaling by taking the larger axis, sign dropped: a scale of
// (1, -2) gives 2.
float Scale(const eng::Collider2D& c) {
    const Vec3 s = c.transform().lossyScale();
    return std::max(std::fabs(s.x), std::fabs(s.y));
}

// Whether a circle touches a circle or a box (unrotated); other shapes are
// tested at the circle's centre.
bool Touching(const eng::CircleCollider2D& circle, const eng::Collider2D& other) {
    // A drum that is not being struck is inactive, so it cannot be touched.
    if (!circle.enabled() || !other.enabled() || !other.gameObject()->activeInHierarchy()) return false;
    const Vec2 c = Centre(circle);
    const float r = circle.radius * Scale(circle);
    if (auto* round = dynamic_cast<const eng::CircleCollider2D*>(&other))
        return (Centre(*round) - c).Length() < r + round->radius * Scale(*round);
    if (auto* box = dynamic_cast<const eng::BoxCollider2D*>(&other)) {
        const Vec3 s = box->transform().lossyScale();
        const Vec2 half{std::fabs(box->size.x * s.x) / 2, std::fabs(box->size.y * s.y) / 2};
        const Vec2 o = Centre(*box);
        // The box's point nearest to the circle's centre. For a box from -1 to 1 and a circle at x
        // 3 with radius 1.5, it is x 1; the distance of 2 exceeds the radius, so they do not
        // touch. A centre inside the box is its own nearest point, at distance 0.
        const Vec2 nearest{std::clamp(c.x, o.x - half.x, o.x + half.x), std::clamp(c.y, o.y - half.y, o.y + half.y)};
        return (nearest - c).Length() < r;
    }
    return other.OverlapPoint(c);
}

// The first collider whose object bears the name wins; no root or no match gives null.
eng::Collider2D* ColliderNamed(GameObject* root, const char* name) {
    if (!root) return nullptr;
    for (auto* c : root->GetComponentsInChildren<eng::Collider2D>(true))
        if (c->gameObject()->name == name) return c;
    return nullptr;
}

}  // namespace

// ---- the chart --------------------------------------------------------------

template <class B> void music_011::Describe(B& b) {
    b.field("_light", &music_011::_light)
        .field("_light2", &music_011::_light2)
        .field("_musicGameManager", &music_011::_musicGameManager)
        .field("_win", &music_011::_win);
}
ENG_COMPONENT(music_011)

void music_011::Awake() { gameManager::FindByName(_gameManager); }
void music_011::Start() { StartRoutine("_IE", _IE()); }

void music_011::SpawnNote(int lane, double spawn) {
    // Without a template, or with a lane that has no spawn point among the children, the note is
    // dropped silently.
    if (!_light || lane < 1 || lane > 4 || gameObject()->childCount() < lane) return;
    GameObject* point = gameObject()->GetChild(lane - 1);
    // Beside the template, so that closing the game takes its circles along.
    GameObject* circle =
        eng::Instantiate(_light.get(), point->transform().position(), _light->transform().rotation(), _light->parent());
    if (!circle) return;
    circle->SetActive(true);
    if (auto* light = circle->GetComponent<lightCircle_011>()) {
        // LateUpdate works out the circle's place from these three values, so they have to be set
        // here.
        light->chart = eng::Handle<music_011>(this);
        light->from = point->transform().position();
        light->spawn = spawn;
        // Where it has got to since its moment (a frame's fraction at most).
        const float fallen = drum::kFallSpeed * static_cast<float>(std::max(0.0, clock_.seconds() - spawn));
        // With a spawn time of 3.00 and the clock at 3.01 the circle starts 0.02 below its point.
        // LateUpdate uses the same formula, so the circle does not jump afterwards.
        circle->transform().SetPosition(light->from - Vec3(0, fallen, 0));
    }
}

// The pause menu stops game time; the music waits with it.
void music_011::FollowTimeScale(eng::AudioSource* music) {
    if (!music) return;
    // Called every frame, so it acts only on a change: music already paused is left alone, and
    // music that has ended is not started again.
    if (eng::Time::timeScale == 0 && music->isPlaying()) music->Pause();
    else if (eng::Time::timeScale != 0 && music->isPaused()) music->UnPause();
}

// Every frame the clock moves on and every note whose moment has come is
// spawned, so none is late by more than the frame it falls in.
eng::Routine music_011::_IE() {
    auto* music = GetComponent<eng::AudioSource>();
    // With no clip nothing plays, and the clock runs on game time from the start.
    if (music && music->clip) music->Play();
    clock_.Start();
    const auto& chart = drum::Chart();
    size_t next = 0;
    while (clock_.seconds() < drum::ResultTime()) {
        // A loop, because one long frame can make several notes due. The tiny margin absorbs
        // rounding in the summed spawn times, which could otherwise hold a note back a frame.
        while (next < chart.size() && chart[next].spawn <= clock_.seconds() + 1e-9) {
            SpawnNote(chart[next].lane, chart[next].spawn);
            ++next;
        }
        co_await nullptr;
        // Before the clock moves, so that Advance sees the music's paused or playing state for
        // this very frame.
        FollowTimeScale(music);
        clock_.Advance(eng::Time::deltaTime, music);
    }
    finished_ = true;
    Result();
    if (_win && _win->activeSelf()) co_await eng::WaitForSeconds{5};
}

// A missing scorer counts as a score of 0 and so restarts the scene. A score of 95 unlocks trophy
// 1 and wins; 100 unlocks trophy 2, then trophy 1, and wins.
void music_011::Result() {
    auto* scorer = Scorer(_musicGameManager);
    const int score = scorer ? scorer->_score : 0;
    if (score < drum::kWinScore) {
        eng::Log::Message(kRestartMessage);
        // The return that follows keeps a losing score from reaching the trophies and the win
        // object.
        eng::Scenes::Load(eng::Scenes::ActiveScene()->name());
        return;
    }
    gameManager* gm = gameManager::Of(_gameManager);
    if (score >= drum::kTrophy2Score) {
        eng::Log::Message("高于100");
        if (gm) gm->UnlockTrophy(2);
    }
    if (score >= drum::kTrophy1Score) {
        eng::Log::Message("高于90");
        if (gm) gm->UnlockTrophy(1);
    }
    SetActive(_win.get(), true);
}

// ---- the scorer -------------------------------------------------------------

template <class B> void musicgameManager_011::Describe(B& b) {
    b.field("_score", &musicgameManager_011::_score)
        .field("_count", &musicgameManager_011::_count)
        .field("_scoreText", &musicgameManager_011::_scoreText)
        .field("_countText", &musicgameManager_011::_countText)
        .field("_drum1", &musicgameManager_011::_drum1)
        .field("_drum2", &musicgameManager_011::_drum2)
        .field("_drum3", &musicgameManager_011::_drum3)
        .field("_drum4", &musicgameManager_011::_drum4)
        .field("_asdf", &musicgameManager_011::_asdf);
}
ENG_COMPONENT(musicgameManager_011)

void musicgameManager_011::ShowTexts() {
    auto show = [](const eng::Handle<GameObject>& label, int value) {
        auto* text = label ? label->GetComponent<eng::TextMesh>() : nullptr;
        if (text) text->text = std::to_string(value);
    };
    show(_scoreText, _score);
    show(_countText, _count);
}

// The texts are written before the strikes are read, so a strike made now shows in the count on
// the next frame.
void musicgameManager_011::Update() {
    ShowTexts();
    const bool downNow = InputManager::IsDownKeyDown();
    // The order is that of the drums: index 0 is drum 1. Several drums can be struck in the same
    // frame.
    const bool struck[4] = {
        InputManager::GetKeyDown('a') || InputManager::IsLBDown(),
        InputManager::GetKeyDown('s') || (downNow && !preDown),
        InputManager::GetKeyDown('d') || InputManager::IsConfirmDown(),
        InputManager::GetKeyDown('f') || InputManager::IsRBDown(),
    };
    // Remembered for the next frame, so that holding the direction down is one strike and not one
    // per frame.
    preDown = downNow;
    for (int drum = 1; drum <= 4; ++drum)
        if (struck[drum - 1]) Strike(drum);
}

void musicgameManager_011::Strike(int drum) {
    const eng::Handle<GameObject>* drums[] = {&_drum1, &_drum2, &_drum3, &_drum4};
    if (drum < 1 || drum > 4) return;
    SetActive(drums[drum - 1]->get(), true);
    // The count runs downwards, hit or miss: from 0, three strikes leave -3.
    --_count;
    // A second strike inside the first's 0.2 s does not lengthen it.
    StartRoutine("_ActiveFalse", ActiveFalseLater());
}

eng::Routine musicgameManager_011::ActiveFalseLater() {
    co_await eng::WaitForSeconds{kStrikeTime};
    _ActiveFalse();
}

void musicgameManager_011::_ActiveFalse() {
    for (auto* d : {&_drum1, &_drum2, &_drum3, &_drum4}) SetActive(d->get(), false);
}

// Gathered afresh on each call, because a drum counts only while its object is active. A strike
// from any source is seen as long as it activates one of these four objects; one without the named
// collider is left out.
std::vector<eng::Collider2D*> musicgameManager_011::StruckColliders() const {
    std::vector<eng::Collider2D*> out;
    for (auto* d : {&_drum1, &_drum2, &_drum3, &_drum4})
        if (*d && (*d)->activeInHierarchy())
            if (auto* c = ColliderNamed(d->get(), kDrumColliderName)) out.push_back(c);
    return out;
}

// ---- a drum on screen -------------------------------------------------------

template <class B> void drumButton_011::Describe(B& b) {
    b.field("_drum", &drumButton_011::_drum);
    b.method("OnPointerDown", &drumButton_011::OnPointerDown);
}
ENG_COMPONENT(drumButton_011)
void drumButton_011::Awake() { FindScorer(_gameManager); }
void drumButton_011::OnPointerDown() { Strike(true); }
void drumButton_011::OnMouseDown() { Strike(false); }
// Shows the drum even when there is no scorer; only the count is then skipped.
void drumButton_011::Strike(bool pointer) {
    if (pointer) _mouseDown = true;
    SetActive(_drum.get(), true);
    if (auto* scorer = Scorer(_gameManager)) --scorer->_count;
    // The component is passed as an argument, not captured: a coroutine keeps copies of its
    // parameters, while a capture would be gone with the temporary lambda before the wait ends.
    StartRoutine("_ActiveFalse", [](drumButton_011* self) -> eng::Routine {
        co_await eng::WaitForSeconds{musicgameManager_011::kStrikeTime};
        self->_ActiveFalse();
    }(this));
}
void drumButton_011::_ActiveFalse() {
    SetActive(_drum.get(), false);
    _mouseDown = false;
}

// ---- a falling circle -------------------------------------------------------

template <class B> void lightCircle_011::Describe(B&) {}
ENG_COMPONENT(lightCircle_011)
void lightCircle_011::Awake() { FindScorer(_gameManager); }

// After every Update, so this frame's strikes are in.
void lightCircle_011::LateUpdate() {
    if (done_) return;
    if (chart) {
        // Worked out from the clock rather than added up frame by frame, so errors do not build
        // up. A circle spawned at 3.0 is 3 units down at 4.5.
        const float fallen = drum::kFallSpeed * static_cast<float>(chart->chartSeconds() - spawn);
        transform().SetPosition(from - Vec3(0, fallen, 0));
    }
    auto* own = GetComponent<eng::CircleCollider2D>();
    if (!own) return;
    // Drums are tested before the screen's edge, so a circle touching both in one frame scores.
    if (auto* scorer = Scorer(_gameManager))
        for (eng::Collider2D* drum : scorer->StruckColliders())
            if (Touching(*own, *drum)) return Touched(*drum);
    // One handle shared by all circles; the search by name is repeated only while it is empty.
    static eng::Handle<GameObject> outside;
    if (!outside) outside = GameObject::Find(kOutsideName);
    if (auto* edge = outside ? outside->GetComponent<eng::Collider2D>() : nullptr)
        if (Touching(*own, *edge)) Touched(*edge);
}

// A second way into Touched, beside the test in LateUpdate; done_ keeps one circle from counting
// by both.
void lightCircle_011::OnTriggerEnter2D(eng::Collider2D& other) { Touched(other); }

// Decides by the other object's name: a drum scores and removes the circle, the outside only
// removes it, and anything else lets it fall on.
void lightCircle_011::Touched(eng::Collider2D& other) {
    if (done_) return;
    const std::string& name = other.gameObject()->name;
    if (name == kDrumColliderName) {
        // The burst is only for show; if it cannot be loaded, the score still counts.
        if (auto burst = eng::Resources::Load<eng::Template>(kBurst))
            if (GameObject* b = eng::Instantiate(burst)) b->transform().SetPosition(transform().position());
        if (auto* scorer = Scorer(_gameManager)) ++scorer->_score;
    } else if (name != kOutsideName) {
        return;
    }
    // Set before Destroy, so that a further contact reported for this circle is ignored.
    done_ = true;
    eng::Destroy(gameObject());
}

// ---- decoration -------------------------------------------------------------

ENG_COMPONENT(changeAnimation_011)
void changeAnimation_011::Start() { StartRoutine("_IE", _IE()); }
eng::Routine changeAnimation_011::_IE() {
    for (;;) {
        components::PlayState(gameObject(), "2");
        // The wait inside the endless loop hands control back to the engine on every pass.
        co_await eng::WaitForSeconds{2};
    }
}
