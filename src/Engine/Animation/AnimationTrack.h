#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Reflection/Type.h"
#include "Engine/Tween/Ease.h"

/// The course of one field of one object through a clip.
struct AnimationTrack {
    /// The `field` that switches the scene object itself on and off.
    static constexpr std::string_view ActiveField = "active";

    /// What a field is made of, which decides how it is blended and written.
    enum class Kind { Floats, Rotation, Double, Integer, Bool };

    struct Shape {
        Kind kind = Kind::Floats;
        int width = 1;

        /// Throws `std::invalid_argument` for a type that is not made of numbers.
        static Shape Of(const Type& type);
    };

    /// One to four numbers. Content writes a number, a list of them, a bool or a colour.
    struct Numbers {
        static void Describe(TypeBuilder<Numbers>& type);

        Vec4 values{};
        int count = 0;
    };

    struct Key {
        static void Describe(TypeBuilder<Key>& type);

        /// In seconds.
        float at = 0;
        Numbers value;
        /// How it is reached from the key before.
        Ease ease = Ease::Linear;
    };

    static void Describe(TypeBuilder<AnimationTrack>& type);
    void Check() const;

    /// Beyond its ends it holds their values. Needs a key.
    Vec4 Sample(float time) const;
    /// The last key at or before that time, or else the first.
    std::size_t KeyBefore(float time) const;

    /// The two halves of `field`. The class is null when there is none of that name.
    const Type* ComponentClass() const;
    std::string_view FieldPath() const;

    /// From the object that plays the clip; empty for that object itself.
    std::string path;
    /// "Transform.position", "UIImage.color.a" or "active".
    std::string field;
    /// In order of time. A rotation is three Euler angles, or in an imported clip a quaternion.
    std::vector<Key> keys;
    /// Holds each key until the next. Bools and integers always do.
    bool stepped = false;
};
