/*
 * Fills in the fields and shorthands of the small maths types, so that content can give them field
 * by field or in a shorter form. The vectors share one template that goes by their length, while
 * rotations, rectangles and colours each spell out their own. Each shorthand that takes a list
 * tests its size before indexing it and reports a bad one with `std::invalid_argument`. Rotations
 * and colours declare a `Range` for all their uses; vectors and rectangles declare none, which
 * leaves it to the field that holds them.
 */
#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/core.h>

namespace {

template <class Number>
void RequireCount(const std::vector<Number>& numbers, std::size_t count)
{
    if (numbers.size() != count)
        throw std::invalid_argument(fmt::format("expected {} numbers, found {}", count, numbers.size()));
}

template <class Vector>
void DescribeVector(TypeBuilder<Vector>& type)
{
    using Number = typename Vector::value_type;
    type.Field("x", &Vector::x);
    type.Field("y", &Vector::y);
    // `if constexpr` drops the branch for shorter vectors, which have no such member to point at.
    if constexpr (Vector::length() > 2)
        type.Field("z", &Vector::z);
    if constexpr (Vector::length() > 3)
        type.Field("w", &Vector::w);

    // The plus turns the lambda into a plain function pointer, from which `Shorthand` can deduce
    // its form. A single 2 makes a `Vec3` of 2, 2, 2.
    type.Shorthand(+[](const Number& all) { return Vector(all); });
    type.Shorthand(+[](const std::vector<Number>& numbers) {
        // Has to come before the loop, which reads `Vector::length()` entries without a check of
        // its own.
        RequireCount(numbers, Vector::length());
        Vector vector;
        for (int i = 0; i < Vector::length(); ++i)
            vector[i] = numbers[i];
        return vector;
    });
}

} // namespace

void Describe(TypeBuilder<Vec2>& type)
{
    DescribeVector(type);
}

void Describe(TypeBuilder<Vec3>& type)
{
    DescribeVector(type);
}

void Describe(TypeBuilder<Vec4>& type)
{
    DescribeVector(type);
}

void Describe(TypeBuilder<Vec2Int>& type)
{
    DescribeVector(type);
}

void Describe(TypeBuilder<Vec3Int>& type)
{
    DescribeVector(type);
}

void Describe(TypeBuilder<Quat>& type)
{
    type.Field("x", &Quat::x);
    type.Field("y", &Quat::y);
    type.Field("z", &Quat::z);
    type.Field("w", &Quat::w);
    // Content writes a rotation as angles, and every finite angle is a rotation.
    type.With(Ranges::Free);
    // The shorthand takes three angles although the record has four fields, so a list of four raw
    // components is refused.
    type.Shorthand(+[](const std::vector<float>& degrees) {
        RequireCount(degrees, 3);
        return FromEuler({degrees[0], degrees[1], degrees[2]});
    });
}

void Describe(TypeBuilder<Rect>& type)
{
    type.Field("x", &Rect::x);
    type.Field("y", &Rect::y);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
    type.Shorthand(+[](const std::vector<float>& numbers) {
        RequireCount(numbers, 4);
        return Rect{numbers[0], numbers[1], numbers[2], numbers[3]};
    });
}

void Describe(TypeBuilder<Color>& type)
{
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
    // A channel beyond 1 is a glow, and one below 0 draws as black: no colour can harm the game.
    type.With(Ranges::Free);
    type.Shorthand(+[](const std::string& text) {
        if (const auto color = Color::TryParse(text))
            return *color;
        throw std::invalid_argument(fmt::format("\"{}\" is not a colour", text));
    });
    type.Shorthand(+[](const std::vector<float>& channels) {
        // Three channels leave the fourth to `Color` itself. Two or five go on to the check below,
        // so its message asks for 4.
        if (channels.size() == 3)
            return Color{channels[0], channels[1], channels[2]};
        RequireCount(channels, 4);
        return Color{channels[0], channels[1], channels[2], channels[3]};
    });
}
