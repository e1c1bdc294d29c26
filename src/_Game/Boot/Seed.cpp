#include "_Game/Boot/Seed.h"

#include "Engine/Core/Math/Random.h"

REGISTER_TYPE(Seed);

void Seed::Describe(TypeBuilder<Seed>& type)
{
    type.Field("Seeds", &Seed::Seeds);
    type.Field("Count", &Seed::Count);
    type.Field("startIndex", &Seed::startIndex);
}

int Seed::Generate()
{
    constexpr int Limit = 9999;
    return Random::Range(0, Limit);
}

void Seed::Add(int count)
{
    for (int i = 0; i < count; ++i)
        Seeds.push_back(Generate());
}
