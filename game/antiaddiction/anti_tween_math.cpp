/*
 * Evaluates keyed curves and computes the easing equations that turn a normalised time into a
 * value between a start and an end. GetEasingFunction maps an enumerator to one of the equations,
 * which are pure functions of their arguments and share nothing but the constants at the top. A
 * tweener passes a clamped factor through the chosen equation with 0 and 1 as the ends, then uses
 * the result to weight its own ends. Most equations do not clamp t, so callers keep it within
 * 0..1.
 */
#include "game/antiaddiction/anti_tween_math.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kPeriod = 0.3f;        // elastic period
constexpr float kShift = kPeriod / 4;  // the sine's phase: a quarter period
constexpr float kBack = 1.70158f;      // back overshoot
float Clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
}  // namespace

// Uses the first segment whose end is not before t, so the keys must be in time order. Where two
// inner keys share a time, a t equal to it takes the earlier key's value. An empty curve gives 0.
float AnimationCurve::Evaluate(float t) const {
    if (keys.empty()) return 0;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        const auto& a = keys[i];
        const auto& b = keys[i + 1];
        if (t > b.time) continue;
        float dt = b.time - a.time;
        if (dt <= 0) return b.value;
        float s = (t - a.time) / dt;
        float s2 = s * s, s3 = s2 * s;
        // The weights are 1, 0, 0, 0 at s = 0 and 0, 0, 1, 0 at s = 1, so the curve passes through
        // both keys. Tangents are slopes per unit of time, hence the factor dt. On the straight
        // curve at t = 0.25 the sum is 0.140625 + 0.15625 - 0.046875 = 0.25.
        float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }
    return keys.back().value;
}

AnimationCurve AnimationCurve::Straight() {
    AnimationCurve c;
    // Fields run time, value, inTangent, outTangent. The two outer slopes are 0 because Evaluate
    // clamps there and does not read them.
    c.keys = {{0, 0, 0, 1}, {1, 1, 1, 0}};
    return c;
}

eng::Color AntiTweenMath::GetValueFromFactor(eng::Color from, eng::Color to, float factor) {
    return {GetValueFromFactor(from.r, to.r, factor), GetValueFromFactor(from.g, to.g, factor),
            GetValueFromFactor(from.b, to.b, factor), GetValueFromFactor(from.a, to.a, factor)};
}

eng::Color AntiTweenMath::GetAlphaFromFactor(eng::Color from, float toAlpha, float factor) {
    from.a = GetValueFromFactor(from.a, toAlpha, factor);
    return from;
}

// There is no default case: an unlisted value falls through to the empty function, which the
// caller must test before calling. clerp and punch have no enumerator and are called by name.
AntiTweenMath::EasingFunction AntiTweenMath::GetEasingFunction(AntiEaseMethod e) {
    switch (e) {
        case AntiEaseMethod::easeInQuad: return easeInQuad;
        case AntiEaseMethod::easeOutQuad: return easeOutQuad;
        case AntiEaseMethod::easeInOutQuad: return easeInOutQuad;
        case AntiEaseMethod::easeInCubic: return easeInCubic;
        case AntiEaseMethod::easeOutCubic: return easeOutCubic;
        case AntiEaseMethod::easeInOutCubic: return easeInOutCubic;
        case AntiEaseMethod::easeInQuart: return easeInQuart;
        case AntiEaseMethod::easeOutQuart: return easeOutQuart;
        case AntiEaseMethod::easeInOutQuart: return easeInOutQuart;
        case AntiEaseMethod::easeInQuint: return easeInQuint;
        case AntiEaseMethod::easeOutQuint: return easeOutQuint;
        case AntiEaseMethod::easeInOutQuint: return easeInOutQuint;
        case AntiEaseMethod::easeInSine: return easeInSine;
        case AntiEaseMethod::easeOutSine: return easeOutSine;
        case AntiEaseMethod::easeInOutSine: return easeInOutSine;
        case AntiEaseMethod::easeInExpo: return easeInExpo;
        case AntiEaseMethod::easeOutExpo: return easeOutExpo;
        case AntiEaseMethod::easeInOutExpo: return easeInOutExpo;
        case AntiEaseMethod::easeInCirc: return easeInCirc;
        case AntiEaseMethod::easeOutCirc: return easeOutCirc;
        case AntiEaseMethod::easeInOutCirc: return easeInOutCirc;
        case AntiEaseMethod::linear: return linear;
        case AntiEaseMethod::spring: return spring;
        case AntiEaseMethod::easeInBounce: return easeInBounce;
        case AntiEaseMethod::easeOutBounce: return easeOutBounce;
        case AntiEaseMethod::easeInOutBounce: return easeInOutBounce;
        case AntiEaseMethod::easeInBack: return easeInBack;
        case AntiEaseMethod::easeOutBack: return easeOutBack;
        case AntiEaseMethod::easeInOutBack: return easeInOutBack;
        case AntiEaseMethod::easeInElastic: return easeInElastic;
        case AntiEaseMethod::easeOutElastic: return easeOutElastic;
        case AntiEaseMethod::easeInOutElastic: return easeInOutElastic;
    }
    return {};
}

AntiTweenMath::EasingFunction AntiTweenMath::EaseAnimationCurve(const AnimationCurve& curve) {
    // The curve is captured by copy, so later edits to the original do not show. Start and end are
    // ignored, so the result is not scaled to them.
    return [curve](float, float, float value) { return curve.Evaluate(value); };
}

float AntiTweenMath::linear(float s, float e, float t) { return s + (e - s) * Clamp01(t); }

// Interpolates degrees the short way round. From 350 to 10 the difference is -340, so it moves by
// +20 and ends at 370; from 10 to 350 it ends at -10. The result is not wrapped back into 0..360.
float AntiTweenMath::clerp(float s, float e, float t) {
    float d = e - s;
    if (d < -180) return s + (360 - s + e) * t;
    if (d > 180) return s - (360 - e + s) * t;
    return s + d * t;
}

float AntiTweenMath::spring(float s, float e, float t) {
    // The clamp is needed for pow: a negative base with the exponent 2.2 gives NaN.
    t = Clamp01(t);
    // A decaying sine added to t, then stretched. It gives 0 at t = 0 and 1 at t = 1, but passes
    // the end on the way: t = 0.5 gives about 1.05.
    t = (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
    return s + (e - s) * t;
}

float AntiTweenMath::easeInQuad(float s, float e, float t) { return s + (e - s) * t * t; }
float AntiTweenMath::easeOutQuad(float s, float e, float t) { return s - (e - s) * t * (t - 2); }
// The in-out forms run the ease-in over the first half and its mirror over the second, each
// covering half the range. Here t = 0.75 gives u = 0.5 after the shift, and s + 0.875 * c.
float AntiTweenMath::easeInOutQuad(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * u * u;
    u -= 1;
    return s - c / 2 * (u * (u - 2) - 1);
}
float AntiTweenMath::easeInCubic(float s, float e, float t) { return s + (e - s) * t * t * t; }
// Shifting t by -1 mirrors the ease-in about its end: t = 0.5 gives -0.125 + 1 = 0.875 of the
// range.
float AntiTweenMath::easeOutCubic(float s, float e, float t) {
    t -= 1;
    return s + (e - s) * (t * t * t + 1);
}
float AntiTweenMath::easeInOutCubic(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * u * u * u;
    u -= 2;
    return s + c / 2 * (u * u * u + 2);
}
float AntiTweenMath::easeInQuart(float s, float e, float t) { return s + (e - s) * t * t * t * t; }
// The even power stays positive after the shift, so the signs are the reverse of the cubic form.
float AntiTweenMath::easeOutQuart(float s, float e, float t) {
    t -= 1;
    return s - (e - s) * (t * t * t * t - 1);
}
float AntiTweenMath::easeInOutQuart(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * u * u * u * u;
    u -= 2;
    return s - c / 2 * (u * u * u * u - 2);
}
float AntiTweenMath::easeInQuint(float s, float e, float t) { return s + (e - s) * t * t * t * t * t; }
float AntiTweenMath::easeOutQuint(float s, float e, float t) {
    t -= 1;
    return s + (e - s) * (t * t * t * t * t + 1);
}
float AntiTweenMath::easeInOutQuint(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * u * u * u * u * u;
    u -= 2;
    return s + c / 2 * (u * u * u * u * u + 2);
}
float AntiTweenMath::easeInSine(float s, float e, float t) {
    float c = e - s;
    return s + c - c * std::cos(t * kPi / 2);
}
float AntiTweenMath::easeOutSine(float s, float e, float t) { return s + (e - s) * std::sin(t * kPi / 2); }
float AntiTweenMath::easeInOutSine(float s, float e, float t) { return s - (e - s) / 2 * (std::cos(kPi * t) - 1); }
// Does not start exactly at s: t = 0 gives 2^-10, about 0.001 of the range. easeOutExpo stops the
// same distance short of e at t = 1.
float AntiTweenMath::easeInExpo(float s, float e, float t) { return s + (e - s) * std::pow(2.0f, 10 * (t - 1)); }
float AntiTweenMath::easeOutExpo(float s, float e, float t) { return s + (e - s) * (1 - std::pow(2.0f, -10 * t)); }
float AntiTweenMath::easeInOutExpo(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * std::pow(2.0f, 10 * (u - 1));
    return s + c / 2 * (2 - std::pow(2.0f, -10 * (u - 1)));
}
// t beyond 1 would make the square root's argument negative and the result NaN.
float AntiTweenMath::easeInCirc(float s, float e, float t) { return s - (e - s) * (std::sqrt(1 - t * t) - 1); }
float AntiTweenMath::easeOutCirc(float s, float e, float t) {
    t -= 1;
    return s + (e - s) * std::sqrt(1 - t * t);
}
float AntiTweenMath::easeInOutCirc(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (u < 1) return s - c / 2 * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return s + c / 2 * (std::sqrt(1 - u * u) + 1);
}
// Four parabolas with one steepness, 7.5625 = 2.75 squared, so the first reaches e at t = 1 /
// 2.75. The later ones dip to 0.75, 0.9375 and 0.984375 of the range and return to e, the last at
// t = 1.
float AntiTweenMath::easeOutBounce(float s, float e, float t) {
    float c = e - s;
    if (t < 1 / 2.75f) return s + c * (7.5625f * t * t);
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return s + c * (7.5625f * t * t + 0.75f);
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return s + c * (7.5625f * t * t + 0.9375f);
    }
    t -= 2.625f / 2.75f;
    return s + c * (7.5625f * t * t + 0.984375f);
}
// The bounce-out played backwards and subtracted from the range; a start of 0 keeps s from being
// added twice.
float AntiTweenMath::easeInBounce(float s, float e, float t) {
    float c = e - s;
    return s + c - easeOutBounce(0, c, 1 - t);
}
float AntiTweenMath::easeInOutBounce(float s, float e, float t) {
    float c = e - s;
    if (t < 0.5f) return s + (c - easeOutBounce(0, c, 1 - t * 2)) * 0.5f;
    return s + c * 0.5f + easeOutBounce(0, c, t * 2 - 1) * 0.5f;
}
// Negative while t is below kBack / (kBack + 1), about 0.63, so the value first moves away from e,
// by up to about 10% of the range.
float AntiTweenMath::easeInBack(float s, float e, float t) { return s + (e - s) * t * t * ((kBack + 1) * t - kBack); }
float AntiTweenMath::easeOutBack(float s, float e, float t) {
    t -= 1;
    return s + (e - s) * (t * t * ((kBack + 1) * t + kBack) + 1);
}
float AntiTweenMath::easeInOutBack(float s, float e, float t) {
    // Each half covers half the range, so the larger constant keeps the overshoot near 10% of the
    // whole.
    constexpr float k = kBack * 1.525f;
    float c = e - s, u = 2 * t;
    if (u < 1) return s + c / 2 * (u * u * ((k + 1) * u - k));
    u -= 2;
    return s + c / 2 * (u * u * ((k + 1) * u + k) + 2);
}
// A decaying swing around 0 with no start or end. It peaks near 0.59 * amplitude at a quarter
// period, 0.075; value 1 is forced to 0 because the sine is not at a zero there.
float AntiTweenMath::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    return amplitude * std::pow(2.0f, -10 * value) * std::sin(value * 2 * kPi / kPeriod);
}
float AntiTweenMath::easeInElastic(float s, float e, float t) {
    float c = e - s;
    if (t == 0) return s;
    if (t == 1) return e;
    // kShift puts the sine at -1 when t = 1, so the curve meets e. At t = 0 a remainder of about c
    // / 2048 would be left, which the early return removes.
    return s - c * std::pow(2.0f, 10 * (t - 1)) * std::sin((t - 1 - kShift) * 2 * kPi / kPeriod);
}
float AntiTweenMath::easeOutElastic(float s, float e, float t) {
    float c = e - s;
    if (t == 0) return s;
    if (t == 1) return e;
    return s + c + c * std::pow(2.0f, -10 * t) * std::sin((t - kShift) * 2 * kPi / kPeriod);
}
float AntiTweenMath::easeInOutElastic(float s, float e, float t) {
    float c = e - s, u = 2 * t;
    if (t == 0) return s;
    if (u == 2) return e;
    // v is 0 at the midpoint, where both branches give s + c / 2, so the halves join without a
    // jump.
    float v = u - 1;
    if (u < 1) return s - c / 2 * std::pow(2.0f, 10 * v) * std::sin((v - kShift) * 2 * kPi / kPeriod);
    return s + c + c / 2 * std::pow(2.0f, -10 * v) * std::sin((v - kShift) * 2 * kPi / kPeriod);
}
