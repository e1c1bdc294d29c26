#pragma once

#include "Engine/Scene/Asset.h"

/// A stored list of random seeds, so that the first draws are the same for every player.
class Seed final : public Asset {
public:
    static void Describe(TypeBuilder<Seed>& type);

    /// Beyond the list, a fresh one each time. A negative index throws `std::out_of_range`.
    int Get(int index) const { return index < std::ssize(Seeds) ? Seeds.at(index) : Generate(); }

    /// From 0 to 9998.
    static int Generate();

    void Add(int count);
    void Clear() { Seeds.clear(); }

    std::vector<int> Seeds;
    /// For whoever fills the list; the game reads neither.
    int Count = 100;
    int startIndex = 5;
};
