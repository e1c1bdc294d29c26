#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// Its message names the file and the reason.
class FileError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A file that is there but cannot be read: no right to it, too many files open, a failing disk, a folder in its
/// place. Unlike bytes that were read and make no sense, it is not damaged, and whatever it holds may still be good:
/// nothing is to be done with it until it can be read.
class UnreadableFile : public FileError {
public:
    UnreadableFile(const std::filesystem::path& path, int error);
    UnreadableFile(const std::filesystem::path& path, std::string_view reason);

    const std::filesystem::path& Path() const { return _path; }
    /// The system's number for the reason, or 0 when it is no system error.
    int Error() const { return _error; }

private:
    std::filesystem::path _path;
    int _error;
};

namespace Files {

/// The largest file that the game reads, far more than any model, image, sound or save of its own, so that a file
/// that is not what its name says cannot run it out of memory.
constexpr std::uintmax_t LargestFile = std::uintmax_t{256} << 20;

/// The bytes of a regular file of no more than `LargestFile`. Throws `UnreadableFile`.
std::string Read(const std::filesystem::path& path);

/// The one way to write a file: a crash or a full disk leaves the old one whole. Creates the folders on the way. The
/// new bytes go first to a draft of this write's own beside the file, which then takes the file's place.
/// Throws `FileError`.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Adds to the end of a log, which it creates if need be. It does not wait for the disk, so a crash may cut the
/// addition short; a full disk leaves the log as it was. Throws `FileError`.
void Append(const std::filesystem::path& path, std::string_view bytes);

/// Clears away the drafts of this file, `FILE.PROCESS-WRITE.tmp` beside it, that writers killed in mid-write left. Only
/// for a file that no other process writes. Nothing else is touched, whatever its name. Never throws.
void RemoveDraftsOf(const std::filesystem::path& file);

/// Whether anything is there. Never throws.
bool Exists(const std::filesystem::path& path);

/// Whether anything is there, for a reader that must not take a place that it may not look into for an empty one.
/// Where the system cannot tell, throws `UnreadableFile` naming the place: the folder that may not be searched, or
/// else the path itself. So it does for a link to nothing, at the path or on the way to it, naming the link.
bool IsPresent(const std::filesystem::path& path);

/// Whether the system says that nothing is there. Unlike `!Exists`, it is false where the system cannot tell, as in a
/// folder that may not be searched: a reader that takes only such a file for missing never plays on from nothing in
/// place of one that it may not read. Never throws.
bool IsMissing(const std::filesystem::path& path);

/// Until `ReleaseHeld`, what is written or added to a file in the folder waits in memory, where the readers of this
/// module find it, and the disk is left alone: a program that may yet fail in its start writes nothing that it would
/// have to take back. A folder held before is let go of, and what waited for it is forgotten.
void Hold(const std::filesystem::path& folder);

/// Writes what waits, in the order in which it was asked for, or, when `write` is false, forgets it; from then on
/// writes go to the disk at once. Never throws: returns the message of each write that failed.
std::vector<std::string> ReleaseHeld(bool write);

} // namespace Files
