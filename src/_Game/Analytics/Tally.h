#pragma once

#include <string>
#include <vector>

/// Counts by name, in the order that the names first came.
class Tally {
public:
    void Add(std::string_view name);
    bool Contains(std::string_view name) const;
    /// "{Pistol:3,explosion:1}".
    std::string Print() const;

private:
    struct Entry {
        std::string name;
        int count = 0;
    };

    std::vector<Entry> _entries;
};
