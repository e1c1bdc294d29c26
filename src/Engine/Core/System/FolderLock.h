#pragma once

#include <filesystem>
#include <stdexcept>
#include <vector>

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

    /// Lets go of the folder, and takes away what holding it made: the lock's file, and the folders that were not
    /// there, as long as nothing else has been put in them. For a program that has written nothing, such as one that
    /// failed in its start, so that it leaves the disk as it found it.
    void Withdraw();

    /// The file inside the folder that carries the lock, and, for whoever looks, the number of the process that holds
    /// it. The number is never trusted: it may be an ended holder's.
    static constexpr const char* FileName = ".lock";

private:
    std::filesystem::path _folder;
    int _descriptor = -1;
    bool _madeFile = false;
    /// The deepest first.
    std::vector<std::filesystem::path> _madeFolders;
};
