#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Forge {

/// One baked file: what follows the recipe's name in its own (".glb"), and its bytes.
struct Product {
    std::string Suffix;
    std::string Bytes;
};

using Products = std::vector<Product>;

/// Throws when the file cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, so that an interrupted build leaves no half of one behind.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace Forge
