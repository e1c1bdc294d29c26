/*
 * Draws random identifiers from a generator seeded afresh by the system on each call.
 */
#include "PlinkardTools/Core/Id.h"

#include "Engine/Core/Math/Random.h"

#include <algorithm>
#include <random>

void Id::Describe(TypeBuilder<Id>& type)
{
    type.Field("_value", &Id::_value);
}

std::string Id::GenerateUniqueID(int length)
{
    std::random_device entropy;
    RandomGenerator random(std::uint64_t{entropy()} << 32 | entropy());
    // A negative length gives an empty string.
    std::string id(std::max(length, 0), ' ');
    std::ranges::generate(id, [&] { return CHARACTERS[random.Range(0, static_cast<int>(CHARACTERS.size()))]; });
    return id;
}
