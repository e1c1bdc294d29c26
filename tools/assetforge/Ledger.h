#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Forge {

/// What one recipe read and wrote when it was last baked.
struct LedgerEntry {
    /// A digest of the inputs' contents. Zero matches nothing.
    std::size_t Fingerprint = 0;
    std::set<std::string> Inputs;
    std::set<std::string> Outputs;

    bool operator==(const LedgerEntry&) const = default;
};

/// The memory of the last bake, by recipe. It is kept in the output folder.
using Ledger = std::map<std::string, LedgerEntry>;

/// Empty when there is none. A damaged one only costs a fresh bake.
Ledger ReadLedger(const std::filesystem::path& outputFolder);
void WriteLedger(const std::filesystem::path& outputFolder, const Ledger& ledger);

} // namespace Forge
