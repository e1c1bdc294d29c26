/*
 * Reads and writes whole files as bytes, throwing with the path when that fails.
 */
#include "assetforge/Files.h"

#include <fstream>
#include <iterator>

namespace Forge {

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be read");
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::filesystem::create_directories(path.parent_path());
    // The draft lies beside its target, so the rename stays within one file system.
    const auto draft = path.string() + ".draft";
    std::ofstream file(draft, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the last bytes, so the check below catches a full disk too.
    file.close();
    if (!file)
        throw std::runtime_error(path.string() + ": cannot be written");
    std::filesystem::rename(draft, path);
}

} // namespace Forge
