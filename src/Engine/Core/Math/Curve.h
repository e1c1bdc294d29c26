#pragma once

#include <vector>

template <class T>
class TypeBuilder;

/// A function drawn through keys, with a cubic between each two. Beyond its ends it holds their values.
///
/// Content writes a constant as a number; "linear", "easeIn", "easeOut" or "easeInOut" for those shapes from (0, 0)
/// to (1, 1); or a list of keys: `[time, value]` is joined to its neighbours by straight lines, `[time, value, slope]`
/// and `[time, value, inSlope, outSlope]` bend the curve.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;

        static void Describe(TypeBuilder<Key>& type);
    };

    static void Describe(TypeBuilder<Curve>& type);

    static Curve Constant(float value);
    static Curve Linear(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);
    static Curve EaseInOut(float startTime = 0, float startValue = 0, float endTime = 1, float endValue = 1);

    bool IsEmpty() const { return keys.empty(); }

    /// An empty curve gives 0.
    float Evaluate(float time) const;

    /// Throws `std::invalid_argument` unless the keys are in order of time.
    void Check() const;

    /// Two keys at one time make a step.
    std::vector<Key> keys;
};
