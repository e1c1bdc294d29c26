#pragma once

#include <string_view>
#include <vector>

namespace Forge {

class Value;

/// The frequency in hertz of a note such as "A4", "C#3" or "Eb5". The value is where an error points.
float NoteFrequency(std::string_view name, const Value& source);

/// A frequency that glides through evenly spaced stops in the course of a note. Each is in hertz, or a note's name.
class Sweep {
public:
    explicit Sweep(float hertz) : _stops{hertz} {}
    explicit Sweep(const Value& stops);

    /// Progress runs from 0 to 1. The glide is even to the ear: so many octaves a second.
    float At(float progress) const;

private:
    std::vector<float> _stops;
};

} // namespace Forge
