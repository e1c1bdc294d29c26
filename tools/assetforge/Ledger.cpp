/*
 * Keeps the record of a bake as lines of text in the output folder, so that what is written by one
 * run can be read by the next. A file that cannot be opened gives an empty ledger.
 */
#include "assetforge/Ledger.h"

#include "assetforge/Files.h"

#include <fmt/core.h>

#include <fstream>

namespace Forge {
namespace {

constexpr auto FileName = ".ledger";

/// Outputs are deleted on the ledger's word, so it may name nothing outside its own folder.
bool StaysInside(const std::filesystem::path& path)
{
    // Normalizing comes first, so that "a/../../b" is seen as "../b" and refused.
    return !path.empty() && path.is_relative() && *path.lexically_normal().begin() != "..";
}

} // namespace

Ledger ReadLedger(const std::filesystem::path& outputFolder)
{
    Ledger ledger;
    std::ifstream file(outputFolder / FileName);
    std::string recipe, role, text;
    while (std::getline(file, recipe, '\t') && std::getline(file, role, '\t') && std::getline(file, text)) {
        auto& entry = ledger[recipe];
        if (role == "fingerprint")
            entry.Fingerprint = std::strtoull(text.c_str(), nullptr, 10);
        else if (role == "input")
            entry.Inputs.insert(text);
        else if (role == "output" && StaysInside(text))
            entry.Outputs.insert(text);
    }
    return ledger;
}

void WriteLedger(const std::filesystem::path& outputFolder, const Ledger& ledger)
{
    std::string text;
    for (const auto& [recipe, entry] : ledger) {
        for (const auto& input : entry.Inputs)
            text += fmt::format("{}\tinput\t{}\n", recipe, input);
        for (const auto& output : entry.Outputs)
            text += fmt::format("{}\toutput\t{}\n", recipe, output);
        // Written after the recipe's other lines, so a file cut short before this one leaves the
        // fingerprint at zero.
        text += fmt::format("{}\tfingerprint\t{}\n", recipe, entry.Fingerprint);
    }
    WriteFile(outputFolder / FileName, text);
}

} // namespace Forge
