/*
 * Two looping or one-shot routines started on enabling, which move a transform in steps of 0.03
 * seconds.
 */
#include "game/ui/tip_animations.h"

#include "engine/objects/game_object.h"
#include "engine/objects/registry.h"
#include "engine/routines/routine.h"

ENG_COMPONENT(OnEn_tipsZoom)
ENG_COMPONENT(guide_wordBounce)

namespace {
constexpr float kFrame = 0.03f;
void ScaleXY(eng::Transform& t, float s) { t.SetLocalScale({s, s, t.localScale().z}); }
}  // namespace

void OnEn_tipsZoom::OnEnable() {
    ScaleXY(gameObject()->transform(), 0.3f);
    StartRoutine("_IE", Zoom());
}

eng::Routine OnEn_tipsZoom::Zoom() {
    eng::Transform& t = gameObject()->transform();
    _i = 0;
    // The step itself grows, so the zoom speeds up: at 0.03 the scale goes 0.33, 0.39, 0.48 and so
    // on to 0.93 and 1.14, where the loop ends. It needs a _speed above 0 to get there.
    while (t.localScale().x < 1) {
        _i += _speed;
        ScaleXY(t, t.localScale().x + _i);
        co_await eng::WaitForSeconds{kFrame};
    }
    for (float settle : {1.05f, 0.95f, 1.02f, 0.98f}) {
        ScaleXY(t, settle);
        co_await eng::WaitForSeconds{kFrame};
    }
    ScaleXY(t, 1);
}

void guide_wordBounce::OnEnable() {
    StartRoutine("_IE", [](guide_wordBounce* self) -> eng::Routine {
        for (;;) {
            float a = self->_xPlus;
            // The steps add up to 7a out and 7a back, so each round ends where it began; with
            // _xPlus at 2 that is 14 units.
            for (float step : {2 * a, 2 * a, 2 * a, a, -2 * a, -2 * a, -2 * a, -a}) {
                eng::Transform& t = self->gameObject()->transform();
                eng::Vec3 p = t.localPosition();
                t.SetLocalPosition({p.x + step, p.y, p.z});
                co_await eng::WaitForSeconds{kFrame};
            }
        }
    }(this));
}
