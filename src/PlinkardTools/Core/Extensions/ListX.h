#pragma once

#include "Engine/Core/Math/Random.h"
#include <algorithm>
#include <stdexcept>
#include <vector>

namespace PlinkardTools::Core::Extensions::ListX {

template <class T>
const T& FirstItem(const std::vector<T>& list)
{
    return list.at(0);
}

template <class T>
const T& LastItem(const std::vector<T>& list)
{
    return list.at(list.size() - 1);
}

namespace Detail {

template <class T>
int CountToDrawFrom(const std::vector<T>& list)
{
    if (list.empty())
        throw std::out_of_range("Can't get a random item from an empty list !");
    return static_cast<int>(list.size());
}

} // namespace Detail

// A draw from an empty list throws `std::out_of_range`. One seed always gives the same result.

template <class T>
int RandomIndex(const std::vector<T>& list)
{
    return Random::Range(0, Detail::CountToDrawFrom(list));
}

template <class T>
int RandomIndex(const std::vector<T>& list, int seed)
{
    return RandomGenerator(seed).Range(0, Detail::CountToDrawFrom(list));
}

template <class T>
const T& RandomItem(const std::vector<T>& list)
{
    return list[RandomIndex(list)];
}

template <class T>
const T& RandomItem(const std::vector<T>& list, int seed)
{
    return list[RandomIndex(list, seed)];
}

template <class T>
void Shuffle(std::vector<T>& list, int seed)
{
    RandomGenerator random(seed);
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[random.Range(0, count)], list[count - 1]);
}

/// Seeded from the game's generator, so that a replayed run shuffles alike.
template <class T>
void Shuffle(std::vector<T>& list)
{
    Shuffle(list, static_cast<int>(Random::Shared().NextBits()));
}

/// Seeds from 0 up deal out every element once in a shuffled order, then again in another, and so on.
template <class T>
T ShuffleRandomItem(std::vector<T> list, int seed)
{
    const int count = Detail::CountToDrawFrom(list);
    Shuffle(list, seed / count);
    return list.at(seed % count);
}

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(item);
}

template <class T>
void AddIfNotContains(std::vector<T>& list, const std::vector<T>& items)
{
    for (const T& item : items)
        AddIfNotContains(list, item);
}

/// The first occurrence only.
template <class T>
void RemoveIfContains(std::vector<T>& list, const std::type_identity_t<T>& item)
{
    if (const auto found = std::find(list.begin(), list.end(), item); found != list.end())
        list.erase(found);
}

/// `items` is a copy, so it may be the list itself.
template <class T>
void RemoveIfContains(std::vector<T>& list, std::vector<T> items)
{
    for (const T& item : items)
        RemoveIfContains(list, item);
}

} // namespace PlinkardTools::Core::Extensions::ListX
