#pragma once

#include <filesystem>
#include <stdexcept>

/// Holds a folder for this process alone while it lives. The system lets go of it when the process ends, however it
/// ends, so a game that was killed leaves nothing that the next one must clear away. A copy of the process made by
/// `fork` shares the hold.
class FolderLock {
public:
    /// Another process holds the folder. Its message names the folder, and that process when the system vouches for it.
    class Held : public std::runtime_error {
    public:
        using runtime_error::runtime_error;
    };

    /// Creates the folder if need be. Throws `Held`, or `FileError` when the folder cannot be made or locked for any
    /// reason but that nothing can be made there: such a folder is held by nobody. A lock file that cannot carry the
    /// lock, such as one that is not a plain file, has a second name or cannot be read, is refused, and its message
    /// says to remove it. Never waits, and changes nothing in the folder unless it holds it.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

    /// False for a folder where nothing can be written.
    bool IsHeld() const { return _descriptor >= 0; }

    /// The file inside the folder that carries the lock, and, for whoever looks, the number of the process that holds
    /// it. The number is never trusted: it may be an ended holder's.
    static constexpr const char* FileName = ".lock";

private:
    int _descriptor = -1;
};
