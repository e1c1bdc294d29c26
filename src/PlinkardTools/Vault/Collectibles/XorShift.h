#pragma once

#include <bit>
#include <cstdint>

namespace PlinkardTools::Vault {

/// The vault's own generator. It always starts from the same seed, so what it scatters looks alike in every run.
class XorShift {
public:
    /// From 0 to just under 1.
    float NextFloat()
    {
        constexpr std::uint32_t BitsOfOne = 0x3F800000;
        return std::bit_cast<float>(BitsOfOne | Step() >> 9) - 1;
    }

    int NextBelow(int limit) { return static_cast<int>(std::uint64_t{Step()} * limit >> 32); }

private:
    /// Returns the state that it leaves.
    std::uint32_t Step()
    {
        const std::uint32_t before = _state;
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return before;
    }

    std::uint32_t _state = 270369;
};

} // namespace PlinkardTools::Vault
