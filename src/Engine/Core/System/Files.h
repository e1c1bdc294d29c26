#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

namespace Files {

/// The bytes of a regular file. Throws `FileError`.
std::string Read(const std::filesystem::path& path);

/// The one way to write a file: a crash or a full disk leaves the old one whole. Creates the folders on the way. The
/// new bytes go first to a draft of this write's own beside the file, which then takes the file's place.
/// Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a log, which it creates if need be. It does not wait for the disk, so a crash may cut the
/// addition short; a full disk leaves the log as it was. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Clears away the drafts that writers killed in mid-write left in the folder and the few below it. Only for a folder
/// that no other process writes in. Never throws.
void RemoveDrafts(const std::filesystem::path& folder);

/// Whether anything is there. Never throws.
bool Exists(const std::filesystem::path& path);

} // namespace Files
