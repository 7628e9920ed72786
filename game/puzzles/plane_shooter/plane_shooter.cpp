// The air patrol (scene 34); see the header.
#include "game/puzzles/plane_shooter/plane_shooter.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/objects/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/input/pointer.h"
#include "engine/render/renderer.h"
#include "engine/text/text_mesh.h"
#include "game/components/component_helpers.h"
#include "game/input/input_manager.h"

using eng::GameObject;
using eng::Routine;
using eng::Vec2;
using eng::Vec3;
using eng::WaitForSeconds;

namespace {

// Null for an unset handle or an object without the component; callers skip their counting then.
planeGameManager_011* Referee(const eng::Handle<GameObject>& go) {
    return go ? go->GetComponent<planeGameManager_011>() : nullptr;
}

// A live copy of a template, beside it (so hiding the field hides it too).
GameObject* Spawn(const eng::Handle<GameObject>& original, Vec3 at) {
    if (!original) return nullptr;
    // The copy shares the template's parent and is switched on below, so an inactive template
    // still yields a live object.
    GameObject* copy = eng::Instantiate(original.get(), at, eng::Quat{}, original->parent());
    if (copy) copy->SetActive(true);
    return copy;
}

// The copy is scheduled for destruction as soon as it is made, so no caller has to keep track of
// it.
void Explode(const eng::Handle<GameObject>& boom, Vec3 at) {
    if (GameObject* b = Spawn(boom, at)) eng::Destroy(b, 0.5f);
}

// Takes null, so Spawn's result can be passed straight in even when the template is unset.
void Launch(GameObject* go, Vec2 velocity) {
    if (auto* body = go ? go->GetComponent<eng::Rigidbody2D>() : nullptr) body->SetVelocity(velocity);
}

}  // namespace

// ---- the referee ------------------------------------------------------------------

template <class B> void planeGameManager_011::Describe(B& b) {
    b.field("_plane", &planeGameManager_011::_plane)
        .field("_gameBeging", &planeGameManager_011::_gameBeging)
        .field("_enemyNum", &planeGameManager_011::_enemyNum)
        .field("_enemyNum2", &planeGameManager_011::_enemyNum2)
        .field("_text", &planeGameManager_011::_text)
        .field("_createBoss", &planeGameManager_011::_createBoss)
        .field("_bossHP", &planeGameManager_011::_bossHP)
        .field("_youWin", &planeGameManager_011::_youWin)
        .field("_backToScene", &planeGameManager_011::_backToScene);
}
ENG_COMPONENT(planeGameManager_011)

void planeGameManager_011::Awake() { StartRoutine("_IE", _IE()); }

// One polling loop runs the match: loss, counter, boss, win, in that order. Once the ordinary
// planes are down, each pass also takes the 1 s wait of the boss branch, so from then on the
// health bar and the win test are refreshed only about every 1.1 s.
Routine planeGameManager_011::_IE() {
    for (;;) {
        auto* lives = _plane ? _plane->GetComponent<_011_plane>() : nullptr;
        if (lives && lives->_HP <= 0) {
            components::SetActive(_gameBeging.get(), false);
            co_await WaitForSeconds{2};
            // A plain reload: everything starts over from the scene file.
            if (eng::Scene* s = eng::Scenes::ActiveScene()) eng::Scenes::Load(s->name());
            // Leaving the loop here means the reload is asked for once.
            co_return;
        }
        // The number shown is of planes still to be spawned, so it reaches 0 while the last ones
        // are still flying.
        if (auto* text = _text ? _text->GetComponent<eng::TextMesh>() : nullptr) text->text = std::to_string(_enemyNum);
        // This counter falls on kills, not on spawns, so the boss waits until the last ordinary
        // plane is destroyed. The boss lowers it as well when it dies, which the <= still accepts.
        if (_enemyNum2 <= 0) {
            components::SetActive(_text.get(), false);
            co_await WaitForSeconds{1};
            components::SetActive(_bossHP.get(), true);
            if (_createBoss) {
                _createBoss->SetActive(true);
                auto* boss = _createBoss->GetComponent<EnemyPlane_011>();
                // One hit point is worth 0.01 of the bar's width: a boss with 100 fills it at
                // scale 1, with 60 left it stands at 0.6.
                if (boss && _bossHP) _bossHP->transform().SetLocalScale({boss->_HP * 0.01f, 1, 0});
            }
        }
        // The handle turning empty when the boss is destroyed is the sign of victory; a boss that
        // is merely hidden still counts as present. The scene has to assign this handle, because
        // an unset one would pass as a win on the first pass.
        if (!_createBoss) {
            components::SetActive(_youWin.get(), true);
            components::SetActive(_bossHP.get(), false);
            co_await WaitForSeconds{2};
            components::SetActive(_backToScene.get(), true);
        }
        co_await WaitForSeconds{0.1f};
    }
}

// ---- the spawner ------------------------------------------------------------------

template <class B> void createEnemy_011::Describe(B& b) {
    b.field("_enemyPlane", &createEnemy_011::_enemyPlane)
        .field("_PlaneGameManager", &createEnemy_011::_PlaneGameManager);
}
ENG_COMPONENT(createEnemy_011)

void createEnemy_011::Awake() {
    // Started once: switching the spawner off and on does not restart them.
    StartRoutine("_IE", _IE());
    StartRoutine("_IElevel", _IElevel());
}

Routine createEnemy_011::_IE() {
    // Offsets from the spawner's own x: standing at x = 5 it sends planes at 5, 3 and 7 in turn.
    const float slots[] = {0, -2, 2};
    for (;;)
        for (float dx : slots) {
            auto* referee = Referee(_PlaneGameManager);
            if (referee && referee->_enemyNum > 0) {
                Vec3 at = transform().position();
                Spawn(_enemyPlane, {at.x + dx, at.y, 0});
                --referee->_enemyNum;
            }
            // The wait lies outside the test, so the loop still yields once the counter is spent.
            // With the default 30 planes, the last one comes 29 x 3 = 87 s after the first.
            co_await WaitForSeconds{3};
        }
}

Routine createEnemy_011::_IElevel() {
    for (;;) co_await WaitForSeconds{1};
}

// ---- enemy planes -----------------------------------------------------------------

template <class B> void EnemyPlane_011::Describe(B& b) {
    b.field("_enemyType", &EnemyPlane_011::_enemyType)
        .field("_HP", &EnemyPlane_011::_HP)
        .field("_boom", &EnemyPlane_011::_boom)
        .field("_bullet", &EnemyPlane_011::_bullet)
        .field("_Hmove", &EnemyPlane_011::_Hmove)
        .field("_image1", &EnemyPlane_011::_image1)
        .field("_image2", &EnemyPlane_011::_image2);
}
ENG_COMPONENT(EnemyPlane_011)

void EnemyPlane_011::Awake() {
    // Found by name, so the referee's object must be called exactly this; otherwise Referee gives
    // null and the kills go uncounted.
    _PlaneGameManager = GameObject::Find("planeGameManager");
    StartRoutine("_IE", _IE());
    StartRoutine("_IEmove", _IEmove());
    StartRoutine("_IEshoot", _IEshoot());
}

// Changes only the look and the number. The polling in _IE puts the normal sprite back on its next
// pass, or finds the zero and destroys the plane, so the hit look lasts about 0.1 s at most.
void EnemyPlane_011::Hit() {
    if (auto* sprite = GetComponent<eng::SpriteRenderer>(); sprite && _image2) sprite->sprite = _image2;
    --_HP;
}

Routine EnemyPlane_011::_IE() {
    for (;;) {
        if (_HP <= 0) {
            if (auto* referee = Referee(_PlaneGameManager)) --referee->_enemyNum2;
            Explode(_boom, transform().position());
            eng::Destroy(gameObject());
            // Ending the routine here lets a plane lower the referee's counter only once, however
            // many bullets struck it since the last pass.
            co_return;
        }
        if (auto* sprite = GetComponent<eng::SpriteRenderer>(); sprite && _image1) sprite->sprite = _image1;
        auto* body = GetComponent<eng::Rigidbody2D>();
        // Gravity pulls the plane down above the line and pushes it gently up below it, so it
        // hovers around y = 8. Crossing the line also turns on the collider and _Hmove, and
        // neither is undone if the plane bobs back above it.
        if (transform().position().y < kFieldTop) {
            if (body) body->gravityScale = -0.2f;
            if (auto* box = GetComponent<eng::BoxCollider2D>()) box->SetEnabled(true);
            _Hmove = true;
        } else if (body) {
            body->gravityScale = 0.2f;
        }
        co_await WaitForSeconds{0.1f};
    }
}

// Drifting starts when _IE has seen the plane inside the field; _IEshoot waits for the same flag.
Routine EnemyPlane_011::_IEmove() {
    while (!_Hmove) co_await WaitForSeconds{0.1f};
    auto* body = GetComponent<eng::Rigidbody2D>();
    for (;;) {
        // Setting the whole velocity also wipes out the vertical speed gathered from gravity, so
        // each turn damps the bobbing.
        if (body) body->SetVelocity({2, 0});
        co_await components::RandomWait(0.5f, 2.1f);
        if (body) body->SetVelocity({-2, 0});
        co_await components::RandomWait(0.5f, 2);
        co_await WaitForSeconds{0.1f};
    }
}

void EnemyPlane_011::Fire(Vec2 from, Vec2 velocity) { Launch(Spawn(_bullet, {from.x, from.y, 0}), velocity); }

Routine EnemyPlane_011::_IEshoot() {
    for (;;) {
        if (_Hmove) {
            const Vec3 p = transform().position();
            if (_enemyType == 1) {
                Fire({p.x, p.y}, {0, -2});
                co_await WaitForSeconds{3};
            } else if (_enemyType == 2) {
                // The volley from the left side leans right and the later one from the right side
                // is its mirror image, so the two fans cross the middle below the boss.
                for (float vx : {-0.5f, 0.f, 0.5f, 1.f}) Fire({p.x - 1.2f, p.y - 0.2f}, {vx, -1.5f});
                co_await WaitForSeconds{3};
                // Read again, since the boss has drifted during the 3 s wait.
                const Vec3 q = transform().position();
                for (float vx : {-1.f, -0.5f, 0.f, 0.5f}) Fire({q.x + 1.2f, q.y - 0.2f}, {vx, -1.5f});
                co_await WaitForSeconds{3};
            }
        }
        // Needed on each pass: a plane above the field, or of a type that does not fire, would
        // otherwise loop without yielding.
        co_await WaitForSeconds{0.1f};
    }
}

// ---- the player ---------------------------------------------------------------------

template <class B> void PlaneControl_011::Describe(B& b) {
    b.field("_gameObject", &PlaneControl_011::_gameObject)
        .field("_fire", &PlaneControl_011::_fire)
        .field("_bullet", &PlaneControl_011::_bullet)
        .field("_A", &PlaneControl_011::_A)
        .field("_left", &PlaneControl_011::_left)
        .field("_right", &PlaneControl_011::_right)
        .field("_fieldMin", &PlaneControl_011::_fieldMin)
        .field("_fieldMax", &PlaneControl_011::_fieldMax);
}
ENG_COMPONENT(PlaneControl_011)

void PlaneControl_011::Awake() { StartRoutine("_IE2", _IE2()); }

// An unset button, or an object without button_011, counts as not held, so the on-screen buttons
// are optional.
bool PlaneControl_011::ButtonHeld(const eng::Handle<GameObject>& button) const {
    auto* b = button ? button->GetComponent<button_011>() : nullptr;
    return b && b->_mouseDown;
}

void PlaneControl_011::MoveBy(Vec2 delta) {
    if (!_gameObject) return;
    Vec3 p = _gameObject->transform().position();
    p.x += delta.x;
    p.y += delta.y;
    // Off the field the plane would fly on out of sight.
    if (_fieldMax.x > _fieldMin.x && _fieldMax.y > _fieldMin.y) {
        // Both axes need a real extent: if either is empty, neither is clamped. The test also
        // keeps std::clamp from a maximum below its minimum, which is undefined.
        p.x = std::clamp(p.x, _fieldMin.x, _fieldMax.x);
        p.y = std::clamp(p.y, _fieldMin.y, _fieldMax.y);
    }
    _gameObject->transform().SetPosition({p.x, p.y, 0});
}

void PlaneControl_011::FixedUpdate() {
    // Each test on its own, so keys and stick pushed the same way add up.
    if (InputManager::GetKey(97)) MoveBy({-kStep, 0});
    if (InputManager::GetKey(100)) MoveBy({kStep, 0});
    if (InputManager::GetKey(119)) MoveBy({0, kStep});
    if (InputManager::GetKey(115)) MoveBy({0, -kStep});
    if (ButtonHeld(_left)) MoveBy({-kButtonStep, 0});
    if (ButtonHeld(_right)) MoveBy({kButtonStep, 0});
    // Only the sign of the axis matters, so a slight push moves as fast as a full one. A key and
    // the stick pushed the same way give 2 x 0.05 = 0.1 a step.
    const float h = InputManager::GetAxis("Horizontal1"), v = InputManager::GetAxis("Vertical1");
    if (h < 0) MoveBy({-kStep, 0});
    if (h > 0) MoveBy({kStep, 0});
    if (v > 0) MoveBy({0, kStep});
    if (v < 0) MoveBy({0, -kStep});
}

// A finger (or the mouse) dragged anywhere off the buttons steers the
// plane by as much as it moves, and keeps it firing: one finger cannot
// also hold the fire button.
void PlaneControl_011::Update() {
    if (!eng::Pointer::screenToWorld) return;  // no camera
    auto pointer = [] {
        const Vec3 m = InputManager::mousePosition();
        return eng::Pointer::screenToWorld({m.x, m.y});
    };
    const bool onButton = ButtonHeld(_A) || ButtonHeld(_left) || ButtonHeld(_right);
    // A drag starts only in the frame of the press, and only its starting point is noted, so the
    // plane does not jump to the finger.
    if (InputManager::GetMouseButtonDown(0) && !onButton) {
        dragging_ = true;
        dragFrom_ = pointer();
    }
    // Touching a button ends the drag for good; it takes a fresh press to begin another.
    if (!InputManager::GetMouseButton(0) || onButton) {
        dragging_ = false;
        return;
    }
    if (!dragging_) return;
    const Vec3 now = pointer();
    MoveBy({now.x - dragFrom_.x, now.y - dragFrom_.y});
    // Moved on even when MoveBy was stopped at the field's edge, so the plane turns back as soon
    // as the finger does, without first making up the distance dragged beyond it.
    dragFrom_ = now;
}

bool PlaneControl_011::FireHeld() const {
    return ButtonHeld(_A) || InputManager::GetKey(32) || InputManager::GetKey(350) || dragging_;
}

// While fire is held, a round takes 0.05 + 0.15 + 0.05 = 0.25 s, about four pairs of bullets a
// second. Otherwise the trigger is polled every 0.05 s.
Routine PlaneControl_011::_IE2() {
    for (;;) {
        if (FireHeld() && _gameObject) {
            components::SetActive(_fire.get(), true);
            co_await WaitForSeconds{0.05f};
            components::SetActive(_fire.get(), false);
            if (auto* shot = GetComponent<eng::AudioSource>()) shot->Play();
            // Tested again, because the plane may have gone during the wait for the muzzle flash.
            if (_gameObject) {
                const Vec3 p = _gameObject->transform().position();
                Launch(Spawn(_bullet, {p.x - 0.45f, p.y + 0.3f, 0}), {0, 8});
                Launch(Spawn(_bullet, {p.x + 0.45f, p.y + 0.3f, 0}), {0, 8});
            }
            co_await WaitForSeconds{0.15f};
        }
        co_await WaitForSeconds{0.05f};
    }
}

template <class B> void _011_plane::Describe(B& b) {
    b.field("_HP", &_011_plane::_HP).field("_lives", &_011_plane::_lives);
}
ENG_COMPONENT(_011_plane)

void _011_plane::LateUpdate() {
    if (!_lives) return;
    // With _HP at 2 and three children, children 0 and 1 show and child 2 hides; at zero or below
    // all are hidden.
    for (int i = 0; i < _lives->childCount(); ++i) _lives->GetChild(i)->SetActive(i < _HP);
}

// ---- bullets ------------------------------------------------------------------------

template <class B> void bullet_011::Describe(B& b) { b.field("_colliderTag", &bullet_011::_colliderTag); }
ENG_COMPONENT(bullet_011)

void bullet_011::OnTriggerEnter2D(eng::Collider2D& other) {
    if (spent_) return;
    GameObject* go = other.gameObject();
    // A "monster" object uses up the bullet even without an EnemyPlane_011; tags other than this
    // and "wall" let it fly through.
    if (go->tag == "monster") {
        if (auto* enemy = go->GetComponent<EnemyPlane_011>()) enemy->Hit();
    } else if (go->tag != "wall") {
        return;
    }
    spent_ = true;
    eng::Destroy(gameObject());
}

template <class B> void monsterBullet_011::Describe(B& b) { b.field("_boom", &monsterBullet_011::_boom); }
ENG_COMPONENT(monsterBullet_011)

void monsterBullet_011::OnTriggerEnter2D(eng::Collider2D& other) {
    GameObject* go = other.gameObject();
    if (go->tag == "Player") {
        // It flies on, but hits once: below the plane it would otherwise hit
        // it again where it comes back.
        if (hitPlayer_) return;
        hitPlayer_ = true;
        Explode(_boom, go->transform().position());
        // Only the number changes here; the referee's loop notices when it reaches zero and ends
        // the game.
        if (auto* lives = go->GetComponent<_011_plane>()) --lives->_HP;
        // Moved last, because the explosion above is placed where the plane was hit.
        go->transform().SetPosition(kRespawn);
    } else if (go->tag == "wall") {
        eng::Destroy(gameObject());
    }
}

template <class B> void button_011::Describe(B& b) { b.field("_mouseDown", &button_011::_mouseDown); }
ENG_COMPONENT(button_011)

template <class B> void pcOrPhone_011::Describe(B& b) {
    b.field("_phoneControl", &pcOrPhone_011::_phoneControl).field("_pcControlNotice", &pcOrPhone_011::_pcControlNotice);
}
ENG_COMPONENT(pcOrPhone_011)
