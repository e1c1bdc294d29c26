/*
 * Keeps its names in a list searched from the front: a new name joins the end with a count of 1, a
 * known one is raised in place.
 */
#include "_Game/Analytics/Tally.h"

#include <fmt/core.h>

#include <algorithm>

void Tally::Add(std::string_view name)
{
    const auto found = std::ranges::find(_entries, name, &Entry::name);
    if (found == _entries.end())
        _entries.push_back({std::string(name), 1});
    else
        ++found->count;
}

bool Tally::Contains(std::string_view name) const
{
    return std::ranges::count(_entries, name, &Entry::name) > 0;
}

std::string Tally::Print() const
{
    std::string text;
    for (const Entry& entry : _entries)
        text += fmt::format("{}{}:{}", text.empty() ? "" : ",", entry.name, entry.count);
    // An empty tally prints "{}".
    return "{" + text + "}";
}
