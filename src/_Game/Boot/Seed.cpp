/*
 * Describes the seed list to the type system and fills it with random numbers below Limit.
 */
#include "_Game/Boot/Seed.h"

#include "Engine/Core/Math/Random.h"

REGISTER_TYPE(Seed);

namespace {

constexpr int Limit = 9999;

} // namespace

void Seed::Describe(TypeBuilder<Seed>& type)
{
    type.Field("Seeds", &Seed::Seeds).With(Optional{}).With(Range{0, Limit});
    type.Field("Count", &Seed::Count).With(Ranges::Count);
    type.Field("startIndex", &Seed::startIndex).With(Ranges::Count);
}

int Seed::Generate()
{
    return Random::Range(0, Limit);
}

void Seed::Add(int count)
{
    // These go after the seeds already there; a count of zero or less adds none.
    for (int i = 0; i < count; ++i)
        Seeds.push_back(Generate());
}
