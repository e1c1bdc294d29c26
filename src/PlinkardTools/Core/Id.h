#pragma once

#include "Engine/Reflection/TypeBuilder.h"

/// A random identifier of twelve characters, which can be saved.
class Id {
public:
    static constexpr std::string_view CHARACTERS = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    static void Describe(TypeBuilder<Id>& type);

    /// Takes no number from the game's generator, and differs between runs whatever their seed.
    static std::string GenerateUniqueID(int length = 8);

    const std::string& Value() const { return _value; }
    const std::string& ToString() const { return _value; }

private:
    std::string _value = GenerateUniqueID(12);
};
