#pragma once

#include "Engine/Graphics/Meshes/Material.h"

/// Colours that one renderer uses in place of its materials', with no copy of a material and no loss of batching.
class PropertyBlock {
public:
    /// Throws `std::invalid_argument` for a name that is no `ColorProperty`.
    void SetColor(std::string_view property, Color value) { _colors[Index(ParseColorProperty(property))] = value; }

    std::optional<Color> TryGetColor(ColorProperty property) const { return _colors[Index(property)]; }

private:
    static std::size_t Index(ColorProperty property) { return static_cast<std::size_t>(property); }

    std::array<std::optional<Color>, 2> _colors;
};
