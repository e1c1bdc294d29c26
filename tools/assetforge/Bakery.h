#pragma once

#include <string>
#include <vector>

namespace Forge {

struct BakeOptions {
    std::string Recipes;
    std::string Output;
    /// Searched after `Recipes` for the files that a recipe names. Nothing in them is baked.
    std::vector<std::string> Includes;
    std::string Fonts = "/usr/share/fonts";
    /// A file whose change makes everything out of date: the build names the tool itself.
    std::string Depends;
};

struct BakeReport {
    /// Recipes that were out of date.
    int Baked = 0;
    /// Files whose recipe has gone.
    int Removed = 0;
    std::vector<std::string> Errors;
};

/// Brings the output folder up to date with the recipes, on every core. A faulty recipe keeps its last good output
/// and does not hold the others back.
BakeReport BakeAll(const BakeOptions& options);

} // namespace Forge
