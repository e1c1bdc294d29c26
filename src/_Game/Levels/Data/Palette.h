#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Asset.h"

/// Named colours. An id is matched in any letter case, and one that is missing gives white.
class Palette final : public Asset {
public:
    struct ColorEntry {
        static void Describe(TypeBuilder<ColorEntry>& type);

        std::string id;
        Color color = Color::White;
    };

    static void Describe(TypeBuilder<Palette>& type);

    Color GetColorById(std::string_view id) const;
    Color GetColorById(std::string_view id, float alpha) const;
    /// Eight digits, RGBA, with no "#".
    std::string GetColorHexaById(std::string_view id) const;
    Color GetRandomColor() const;

    std::vector<ColorEntry> colors;

private:
    void OnLoaded() override;
    /// The first with that id, or null.
    const ColorEntry* Find(std::string_view id) const;
};
