/*
 * Runs the Magpie's side of the fight by polling. A hit on its hit box only lowers `_life`; a
 * routine in boss_control rereads that number every 0.2 s and switches the life display, body fire
 * and firing patterns to match. The pattern components start their routine when enabled and stop
 * it when disabled, so switching objects is what changes the attack. The same pass writes the rise
 * speed that boss_move applies each frame. Shots and explosions are all copies made by
 * BossFightBurst.
 */
#include "game/puzzles/boss_fight/boss.h"

#include <string_view>

#include "engine/objects/registry.h"
#include "engine/objects/resources.h"
#include "engine/objects/scene.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/routines/time.h"
#include "game/components/component_helpers.h"

using components::SetActive;

// `scale` multiplies the template's own local scale, so 0.5 halves whatever size it was given. A
// missing template yields nullptr, which callers must expect.
eng::GameObject* BossFightBurst(eng::GameObject* original, eng::Vec3 at, float scale) {
    if (!original) return nullptr;
    eng::GameObject* copy = eng::Instantiate(original, at, original->transform().rotation());
    if (!copy) return nullptr;
    if (scale != 1) copy->transform().SetLocalScale(original->transform().localScale() * scale);
    copy->SetActive(true);  // templates wait hidden in the room
    return copy;
}

// ---- hit points -------------------------------------------------------------------

template <class B> void boss_control::Describe(B& b) {
    b.field("_life", &boss_control::_life)
        .field("_BodyFire", &boss_control::_BodyFire)
        .field("_UIlife", &boss_control::_UIlife)
        .field("_bossControl", &boss_control::_bossControl)
        .field("_ifLife0", &boss_control::_ifLife0)
        .field("_fire1", &boss_control::_fire1)
        .field("_fire2", &boss_control::_fire2)
        .field("_fire3", &boss_control::_fire3)
        .field("_boss", &boss_control::_boss)
        .field("_move", &boss_control::_move)
        .field("_ifEscaped", &boss_control::_ifEscaped)
        .field("_escapeHeight", &boss_control::_escapeHeight);
}
ENG_COMPONENT(boss_control)

float boss_control::RiseFor(int life) {
    // 5 and 4 hit points share the default. At 60 frames a second that is 0.6 units per second,
    // against 0.78 with one point left.
    switch (life) {
        case 3: return 0.011f;
        case 2: return 0.012f;
        case 1: return 0.013f;
        default: return 0.01f;
    }
}

void boss_control::OnEnable() {
    // Each enable starts a full fight, so a `_life` value set in the scene does not last.
    _life = 5;
    escaped_ = false;
    StartRoutine("_IE", _IE());
}

eng::Routine boss_control::_IE() {
    for (;;) {
        Cycle();
        co_await eng::WaitForSeconds{kCycle};
    }
}

void boss_control::Cycle() {
    auto* move = _move ? _move->GetComponent<boss_move>() : nullptr;
    auto show = [](eng::Handle<eng::GameObject>& parent, int child, bool on) {
        if (parent) SetActive(parent->GetChild(child), on);
    };
    if (_life <= 0) {
        for (int i = 0; i < 4; ++i) show(_UIlife, i, false);
        SetActive(_ifLife0.get(), true);
    } else {
        // With 3 points left, children 0 to 2 are shown and 3 and 4 hidden.
        for (int i = 0; i < 5; ++i) show(_UIlife, i, i < _life);
        // The pattern changes at 5, 4 and 3 hit points; at 2 and 1 the fan goes on.
        if (_life >= 3) {
            SetActive(_fire1.get(), _life >= 5);
            SetActive(_fire2.get(), _life == 4);
            SetActive(_fire3.get(), _life == 3);
        }
        // Body fire once lit stays lit: 4 lights the first, 2 the second, 1 the third.
        if (_life == 4) show(_BodyFire, 0, true);
        if (_life == 2) show(_BodyFire, 1, true);
        if (_life == 1) show(_BodyFire, 2, true);
        if (move) move->_speed = RiseFor(_life);
    }
    float height = _boss ? _boss->transform().position().y : 0;
    // This must follow the table above, which writes the normal rise again on each pass; placed
    // earlier, the flight speed would be overwritten. Without a `_boss` the height counts as 0 and
    // the flight never starts.
    if (move && height > kFleeHeight) move->_speed = kFleeRise;
    // `escaped_` limits this to once per enable, and a beaten Magpie does not trigger it. From 95
    // to the default 110 the fast rise of 3 units per second leaves about 5 seconds for a last
    // hit.
    if (_life > 0 && !escaped_ && height > _escapeHeight) {
        escaped_ = true;
        SetActive(_ifEscaped.get(), true);
    }
}

template <class B> void boss_move::Describe(B& b) {
    b.field("_object", &boss_move::_object).field("_speed", &boss_move::_speed);
}
ENG_COMPONENT(boss_move)

void boss_move::Update() {
    // The rise is per 1/60 s frame; on a faster display it keeps the same pace.
    if (_object) _object->transform().Translate({0, _speed * eng::Time::deltaTime * 60, 0});
}

// ---- shots ------------------------------------------------------------------------

void boss_FireBase::Shoot(eng::GameObject* gun, eng::Vec2 velocity) {
    if (!gun || !_bullet) return;
    gun->SetActive(false);  // the muzzle flash plays again for each shot
    gun->SetActive(true);
    eng::GameObject* shot = BossFightBurst(_bullet.get(), gun->transform().position());
    auto* body = shot ? shot->GetComponent<eng::Rigidbody2D>() : nullptr;
    // The throw is added to any velocity the copy already has. A bullet without a body still
    // appears but is not thrown.
    if (body) body->SetVelocity(body->velocity() + velocity);
}

template <class B> void boss_Fire1::Describe(B& b) {
    b.field("_bullet", &boss_Fire1::_bullet)
        .field("_Player", &boss_Fire1::_Player)
        .field("_gunPosition1", &boss_Fire1::_gunPosition1)
        .field("_gunPosition2", &boss_Fire1::_gunPosition2);
}
ENG_COMPONENT(boss_Fire1)

void boss_Fire1::OnEnable() { components::Restart(*this, "_IE", _IE()); }

eng::Routine boss_Fire1::_IE() {
    // The wait comes first, so the first shot falls one interval after enabling. A missing gun
    // uses up its turn: `continue` still swaps guns, and the other one keeps its rhythm.
    for (bool gunOne = FirstGunIsOne();; gunOne = !gunOne) {
        co_await eng::WaitForSeconds{Interval()};
        eng::GameObject* gun = (gunOne ? _gunPosition1 : _gunPosition2).get();
        if (!gun) continue;
        // Sideways speed grows with distance: a player 4 units to the right gives 4 * 0.5 = 2,
        // with 3 upward. With no player set, the shot goes straight up.
        float dx = _Player ? _Player->transform().position().x - gun->transform().position().x : 0;
        Shoot(gun, {dx * kAim, kUp});
    }
}

// Adds no fields of its own; only the interval and the starting gun differ, through the two
// virtual methods.
template <class B> void boss_Fire2::Describe(B& b) { boss_Fire1::Describe(b); }
ENG_COMPONENT(boss_Fire2)

template <class B> void boss_Fire3::Describe(B& b) {
    b.field("_bullet", &boss_Fire3::_bullet)
        .field("_gunPosition1", &boss_Fire3::_gunPosition1)
        .field("_gunPosition2", &boss_Fire3::_gunPosition2)
        .field("_speed", &boss_Fire3::_speed);
}
ENG_COMPONENT(boss_Fire3)

void boss_Fire3::OnEnable() { components::Restart(*this, "_IE", _IE()); }

eng::Routine boss_Fire3::_IE() {
    // The remainder keeps `shot` within the eight entries of kFan. Shot 5, for example, leaves gun
    // 2 at 1.5 sideways, and shot 7 is followed by shot 0.
    for (int shot = 0;; shot = (shot + 1) % 8) {
        co_await eng::WaitForSeconds{kInterval};
        Shoot((shot < 4 ? _gunPosition1 : _gunPosition2).get(), {kFan[shot], kUp});
    }
}

// ---- contacts ---------------------------------------------------------------------

template <class B> void boss_bulletCollider::Describe(B& b) { b.field("_bomb", &boss_bulletCollider::_bomb); }
ENG_COMPONENT(boss_bulletCollider)

void boss_bulletCollider::OnTriggerEnter2D(eng::Collider2D& other) {
    if (!other.gameObject() || other.gameObject()->tag != "wall") return;
    BossFightBurst(_bomb.get(), transform().position(), 0.5f);
    eng::Destroy(gameObject());
}

template <class B> void boss_colliderForBullet::Describe(B& b) {
    b.field("_bossControl", &boss_colliderForBullet::_bossControl)
        .field("_bomb", &boss_colliderForBullet::_bomb)
        .field("_bombFire", &boss_colliderForBullet::_bombFire);
}
ENG_COMPONENT(boss_colliderForBullet)

void boss_colliderForBullet::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject* can = other.gameObject();
    // Only the start of the name is compared, so copies with a suffix still match. The capital O
    // matters: cans to be picked up are matched by "065_oilcan" in machine.cpp, so a thrown can is
    // not taken for one of those.
    if (!can || std::string_view(can->name).substr(0, 16) != "065_OilcanBullet") return;
    auto* control = _bossControl ? _bossControl->GetComponent<boss_control>() : nullptr;
    if (control) control->Hit();
    eng::Vec3 at = can->transform().position();
    BossFightBurst(_bomb.get(), at);
    BossFightBurst(_bombFire.get(), at);
}
