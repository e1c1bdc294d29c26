#pragma once

#include "assetforge/Images/Outline.h"

#include <memory>

namespace Forge {

class Recipe;
class Value;

/// A font file's shapes and measures, unhinted, in pixels at one size. The origin is the pen, on the baseline.
class Typeface {
public:
    /// Opens the file that a recipe names. The size is that of the em.
    Typeface(Recipe& recipe, const Value& fileName, float size);
    ~Typeface();

    float Ascent() const;
    /// Positive.
    float Descent() const;
    float LineHeight() const;

    bool Has(char32_t code) const;
    Outline Shape(char32_t code) const;
    float Advance(char32_t code) const;
    float Kerning(char32_t left, char32_t right) const;

private:
    struct File;

    std::unique_ptr<File> _file;
    float _pixelsPerUnit;
};

} // namespace Forge
