/*
 * Saving goes through Write, which settles the target path first and then hands the bytes to the
 * file layer. Loading goes through Read, which turns the file into JSON text, lets the caller's
 * function apply it and passes the result to Report for the log. The class keeps no state between
 * calls, so the outcome depends on the arguments and on what is on the disk.
 */
#include "PlinkardTools/Core/Save/SerializationManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"

#include <algorithm>

namespace PlinkardTools::Core::Save {

namespace {

namespace fs = std::filesystem;

constexpr int MaxIncrements = 999;
constexpr std::size_t CounterDigits = 4;

bool IsCounter(std::string_view text)
{
    // The length and digit tests together let the caller use std::stoi, which can neither throw
    // nor overflow on four plain digits.
    return text.size() == CounterDigits && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// "name_0001" follows "name", and "name_0008" follows "name_0007".
fs::path NextNumberedPath(fs::path path)
{
    std::string name = path.stem();
    int number = 0;
    // Searches from the right, so the last counter is the one raised: "a_0001_0007" becomes
    // "a_0001_0008". At the last character substr starts at the end of the string, which is
    // allowed and gives an empty text.
    for (std::size_t at = name.size(); at-- > 0;) {
        if (const std::string counter = name.substr(at + 1, CounterDigits); name[at] == '_' && IsCounter(counter)) {
            number = std::stoi(counter);
            name.resize(at);
            break;
        }
    }
    // A name without a counter still has number 0 here and so gets "_0001". The nested braces take
    // CounterDigits as the width to pad with zeros. The folder and the extension stay as they
    // were.
    return path.replace_filename(
        fmt::format("{}_{:0{}}{}", name, number + 1, CounterDigits, path.extension().string()));
}

// A path that is not taken comes back unchanged. With "save.json" and "save_0001.json" present,
// two rounds lead to "save_0002.json".
fs::path FreePath(fs::path path)
{
    for (int round = 0; Files::Exists(path); ++round) {
        if (round == MaxIncrements) {
            Log::Error("count OUT, more than 1000 file with same user name");
            break;
        }
        path = NextNumberedPath(path);
    }
    return path;
}

} // namespace

std::optional<fs::path> SerializationManager::ResolvePathConflict(const Path& filePath, ExistingFileResolveMode mode)
{
    // A folder that cannot be made is reported by the write.
    std::error_code ignored;
    // The overload with an error code does not throw for a file system error, which matters
    // because Write calls this outside its try block.
    fs::create_directories(filePath.parent_path(), ignored);
    return ResolveExistingFile(mode, filePath);
}

std::optional<fs::path> SerializationManager::ResolveExistingFile(ExistingFileResolveMode mode, const Path& fullPath)
{
    switch (mode) {
    case ExistingFileResolveMode::Replace: return fullPath;
    case ExistingFileResolveMode::Increment: return FreePath(fullPath);
    // Ignore ends here without a look at the disk, so Write logs an error and returns false in
    // that mode even when the path is free.
    default: return std::nullopt;
    }
}

bool SerializationManager::Write(std::string_view bytes, const Path& filePath, ExistingFileResolveMode mode)
{
    // With Increment the bytes can land under another name than filePath, and the caller learns
    // only that the write succeeded.
    const auto resolved = ResolvePathConflict(filePath, mode);
    if (!resolved) {
        Log::Error("[Save] Error, can not solve conflict with file path name {}", filePath.string());
        return false;
    }
    try {
        Files::Write(*resolved, bytes);
        return true;
    } catch (const FileError& error) {
        Log::Error("[Save] {}", error.what());
        return false;
    }
}

bool SerializationManager::Read(const Path& filePath, SaveFormat format,
                                const std::function<Json::Salvage(std::string_view)>& takeJson)
{
    // Returns before takeJson is called, so the caller's object is untouched. The result alone
    // does not tell a missing file from one that failed to load.
    if (Files::IsMissing(filePath)) {
        if (format == SaveFormat::Binary)
            Log::Error("[Save] Error, can not load from path {}", filePath.string());
        return false;
    }
    try {
        const std::string bytes = Files::Read(filePath);
        // The text is good only during this call, so takeJson must not keep its view. Report gets
        // the bytes as read, not the decoded text, because the copy it may keep has to match the
        // file.
        Report(filePath, bytes, takeJson(format == SaveFormat::Binary ? Json::FromBinary(bytes) : bytes));
        return true;
    } catch (const UnreadableFile&) {
        // Has to come before the general handler, which would turn this into a plain false.
        throw;
    } catch (const std::exception& fault) {
        Log::Error("[Save] Error, fail to load file at {}", filePath.string());
        Log::Info("[Save] {}", fault.what());
        return false;
    }
}

void SerializationManager::Report(const Path& filePath, std::string_view bytes, const Json::Salvage& salvage)
{
    const std::string name = filePath.filename().string();
    for (const std::string& clamped : salvage.clamped)
        Log::Warning("[Save] {}: {}", name, clamped);
    for (const std::string& lost : salvage.lost)
        Log::Warning("[Save] {}: {}; it keeps its default", name, lost);
    if (salvage.IsWhole())
        return;
    // Kept before any later save writes the file over, so that whatever the value meant can still be found.
    if (const auto copy = Application::KeepDamagedCopy(filePath, bytes))
        Log::Warning("[Save] {} is kept as it was in {}", name, copy->filename().string());
}

} // namespace PlinkardTools::Core::Save
