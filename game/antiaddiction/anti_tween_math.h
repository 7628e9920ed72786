/*
 * Declares the curve type, the list of easing methods and the stateless functions behind them. A
 * tweener picks either a method, through GetEasingFunction, or a curve, and feeds the eased result
 * into a blend between its two ends. The GetValueFromFactor overloads do that blend for several
 * value types and do not clamp the factor, so an easing that overshoots carries through.
 */
#pragma once
// Easing equations and interpolation for the module's tweens. The easing
// functions take (start, end, t) with t the normalised time 0..1.
#include <functional>
#include <vector>

#include "engine/objects/math.h"

// A new enumerator also needs a case in GetEasingFunction and a name in the tweener's enum
// registration. Without the case the tweener's Ease gets an empty function and returns the factor
// unchanged.
enum class AntiEaseMethod {
    easeInQuad,
    easeOutQuad,
    easeInOutQuad,
    easeInCubic,
    easeOutCubic,
    easeInOutCubic,
    easeInQuart,
    easeOutQuart,
    easeInOutQuart,
    easeInQuint,
    easeOutQuint,
    easeInOutQuint,
    easeInSine,
    easeOutSine,
    easeInOutSine,
    easeInExpo,
    easeOutExpo,
    easeInOutExpo,
    easeInCirc,
    easeOutCirc,
    easeInOutCirc,
    linear,
    spring,
    easeInBounce,
    easeOutBounce,
    easeInOutBounce,
    easeInBack,
    easeOutBack,
    easeInOutBack,
    easeInElastic,
    easeOutElastic,
    easeInOutElastic,
};

// A curve of keys with slopes, evaluated as cubic Hermite segments; clamped
// to its first and last key outside them.
struct AntiCurveKey {
    // Tangents are value per unit of time. inTangent shapes the segment that ends at this key,
    // outTangent the one that starts at it.
    float time = 0, value = 0, inTangent = 0, outTangent = 0;
};

class AnimationCurve {
public:
    // Must be in ascending time order; Evaluate neither sorts nor checks.
    std::vector<AntiCurveKey> keys;
    float Evaluate(float t) const;
    // (0, 0) to (1, 1) with slope 1 on the inner sides: the identity.
    static AnimationCurve Straight();
};

class AntiTweenMath {
public:
    using EasingFunction = std::function<float(float start, float end, float value)>;

    // Empty for a method outside the list.
    static EasingFunction GetEasingFunction(AntiEaseMethod easeType);
    // The curve as an easing function: the curve's value at `value`.
    static EasingFunction EaseAnimationCurve(const AnimationCurve& curve);

    // Weighting both ends, rather than adding a scaled difference, gives exactly `to` at factor 1
    // and exactly `from` at factor 0 for finite values.
    static float GetValueFromFactor(float from, float to, float factor) { return to * factor + from * (1 - factor); }
    static double GetValueFromFactor(double from, double to, double factor) {
        return to * factor + from * (1 - factor);
    }
    // The cast drops the fraction toward zero: 0 to 3 at factor 0.5 is 1.5 and gives 1. Going
    // through float also loses exactness for magnitudes above 2^24.
    static int GetValueFromFactor(int from, int to, float factor) {
        return static_cast<int>(static_cast<float>(to) * factor + static_cast<float>(from) * (1 - factor));
    }
    static eng::Vec2 GetValueFromFactor(eng::Vec2 from, eng::Vec2 to, float factor) {
        return to * factor + from * (1 - factor);
    }
    static eng::Vec3 GetValueFromFactor(eng::Vec3 from, eng::Vec3 to, float factor) {
        return to * factor + from * (1 - factor);
    }
    static eng::Color GetValueFromFactor(eng::Color from, eng::Color to, float factor);
    // Only the alpha moves; the other channels are `from`'s.
    static eng::Color GetAlphaFromFactor(eng::Color from, float toAlpha, float factor);

    // linear and spring clamp `value` to 0..1 themselves; the other functions here use it as
    // given.
    static float linear(float start, float end, float value);
    // For angles in degrees: takes the shorter way round when the ends are more than 180 apart.
    static float clerp(float start, float end, float value);
    static float spring(float start, float end, float value);
    static float easeInQuad(float start, float end, float value);
    static float easeOutQuad(float start, float end, float value);
    static float easeInOutQuad(float start, float end, float value);
    static float easeInCubic(float start, float end, float value);
    static float easeOutCubic(float start, float end, float value);
    static float easeInOutCubic(float start, float end, float value);
    static float easeInQuart(float start, float end, float value);
    static float easeOutQuart(float start, float end, float value);
    static float easeInOutQuart(float start, float end, float value);
    static float easeInQuint(float start, float end, float value);
    static float easeOutQuint(float start, float end, float value);
    static float easeInOutQuint(float start, float end, float value);
    static float easeInSine(float start, float end, float value);
    static float easeOutSine(float start, float end, float value);
    static float easeInOutSine(float start, float end, float value);
    static float easeInExpo(float start, float end, float value);
    static float easeOutExpo(float start, float end, float value);
    static float easeInOutExpo(float start, float end, float value);
    static float easeInCirc(float start, float end, float value);
    static float easeOutCirc(float start, float end, float value);
    static float easeInOutCirc(float start, float end, float value);
    static float easeInBounce(float start, float end, float value);
    static float easeOutBounce(float start, float end, float value);
    static float easeInOutBounce(float start, float end, float value);
    static float easeInBack(float start, float end, float value);
    static float easeOutBack(float start, float end, float value);
    static float easeInOutBack(float start, float end, float value);
    // Takes an amplitude instead of two ends, so it does not fit EasingFunction.
    static float punch(float amplitude, float value);
    static float easeInElastic(float start, float end, float value);
    static float easeOutElastic(float start, float end, float value);
    static float easeInOutElastic(float start, float end, float value);
};
