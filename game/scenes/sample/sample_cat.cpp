// The sample scene's cat: walks with the arrows, A/D or the left stick, and
// hops with a chime when clicked, when its button is pressed, or on Space or
// the pad's south button. Escape ends the sample. It stands in for the
// game's own rooms until they arrive.
#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/app/app.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input.h"
#include "engine/objects/registry.h"
#include "engine/render/renderer.h"
#include "engine/routines/time.h"

class sampleCat : public eng::Component {
public:
    float _speed = 3;     // world units per second at full tilt
    float _limit = 7.5f;  // how far from the middle it may wander
    int _meows = 0;       // hops so far (tests and the curious)

    void Meow() {
        ++_meows;
        if (auto* sound = GetComponent<eng::AudioSource>()) sound->Play();
        if (auto* anim = GetComponent<eng::Animator>()) anim->SetTrigger("hop");
    }

    template <class B> static void Describe(B& b) {
        b.field("_speed", &sampleCat::_speed).field("_limit", &sampleCat::_limit);
        b.method("Meow", &sampleCat::Meow);
    }

protected:
    void Update() override {
        float x = eng::Input::GetAxis("Horizontal");
        if (x != 0) {
            auto pos = transform().position();
            pos.x = std::clamp(pos.x + x * _speed * eng::Time::deltaTime, -_limit, _limit);
            transform().SetPosition(pos);
            // The drawing faces right; mirror it when walking left.
            for (auto* sprite : gameObject()->GetComponentsInChildren<eng::SpriteRenderer>()) sprite->flipX = x < 0;
        }
        if (eng::Input::GetKeyDown(eng::KeyCode::Space) || eng::Input::GetKeyDown(330)) Meow();
        if (eng::Input::GetKeyDown(eng::KeyCode::Escape)) eng::App::Quit();
    }
    void OnMouseDown() override { Meow(); }
};
ENG_COMPONENT(sampleCat)
