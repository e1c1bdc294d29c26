#pragma once

#include "assetforge/Recipes/Value.h"

#include <glm/vec4.hpp>

#include <map>

namespace Forge {

/// Named colours. A colour is written "#RRGGBB", "#RRGGBBAA" or by name, and then any of "*0.8" (darker), "+0.2"
/// (towards white) and "@0.5" (opacity). Names are looked up when used, so overriding one changes all made from it.
class Palette {
public:
    /// This palette with the owner's "palette", if it has one, laid over it.
    Palette With(const Value& owner) const;

    /// In sRGB, with straight alpha.
    glm::vec4 Color(const Value& text) const { return Resolve(text, 0); }
    /// In linear light.
    glm::vec3 LinearColor(const Value& text) const;

private:
    glm::vec4 Resolve(const Value& text, std::size_t depth) const;

    std::map<std::string, Value, std::less<>> _colors;
};

} // namespace Forge
