#pragma once

#include "Engine/Core/Math/Color.h"

#include <vector>

template <class T>
class TypeBuilder;

/// Colours blended along a line from 0 to 1. Beyond its outer keys it holds their colours.
///
/// Content writes one colour as text, a list of evenly spaced colours, or `{"keys": [{"time": 0, "color": ...}]}`.
struct Gradient {
    struct Key {
        float time = 0;
        Color color = Color::White;

        static void Describe(TypeBuilder<Key>& type);
    };

    static void Describe(TypeBuilder<Gradient>& type);

    static Gradient Evenly(const std::vector<Color>& colors);

    /// An empty gradient is white.
    Color Evaluate(float time) const;

    /// Throws `std::invalid_argument` unless the keys are in order of time.
    void Check() const;

    std::vector<Key> keys;
};
