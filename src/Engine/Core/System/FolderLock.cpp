#include "Engine/Core/System/FolderLock.h"

#include "Engine/Core/System/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

/// Whether the system says that nothing is there, not even a broken link.
bool IsNothingAt(const fs::path& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) != 0 && errno == ENOENT;
}

/// For the troubles that the user cannot mend by removing the lock file, such as too many open files.
[[noreturn]] void Fail(const fs::path& folder, int error)
{
    throw FileError(fmt::format("Cannot hold the folder {} with its file {}: {}", folder.string(),
                                (folder / FolderLock::FileName).string(), std::strerror(error)));
}

/// A lock file that is there but cannot carry the lock. Whatever is in its place may be another program's, or a game's
/// that is still running, so it is left alone, and the user is told what to do once no game is running.
[[noreturn]] void Refuse(const fs::path& folder, const std::string& why)
{
    throw FileError(
        fmt::format("{} {}, so no game can hold its folder. Remove it while no game is running, and start again",
                    (folder / FolderLock::FileName).string(), why));
}

/// The errors that say that nothing can be made in a folder.
bool IsUnwritable(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

std::string KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    return "a device";
}

/// Opens the file of the lock, or refuses what cannot carry it. Never waits: a named pipe or a device in its place
/// would block an ordinary open. Returns -1 when the file is not there and cannot be made, as where nothing can be
/// written.
int OpenLockFile(const fs::path& folder)
{
    // Opened for reading too, so that a lock needs no more than reading where the file is there but cannot be
    // written. What is in the file's place is never followed, and nothing is written before it is known to be a
    // plain file of its own: a second name of another file would have that file's bytes replaced.
    const fs::path file = folder / FolderLock::FileName;
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int descriptor = open(file.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (descriptor < 0 && IsUnwritable(errno))
        descriptor = open(file.c_str(), O_RDONLY | Flags);
    struct stat status {};
    if (descriptor < 0) {
        const int error = errno;
        const bool isThere = lstat(file.c_str(), &status) == 0;
        if (isThere && !S_ISREG(status.st_mode))
            Refuse(folder, fmt::format("is {}, not a plain file", KindOf(status.st_mode)));
        if (isThere && IsUnwritable(error))
            Refuse(folder, fmt::format("cannot be read ({})", std::strerror(error)));
        if (!isThere && (error == ENOENT || IsUnwritable(error)))
            return -1;
        Fail(folder, error);
    }

    std::string trouble;
    if (fstat(descriptor, &status) != 0)
        trouble = fmt::format("cannot be examined ({})", std::strerror(errno));
    else if (!S_ISREG(status.st_mode))
        trouble = fmt::format("is {}, not a plain file", KindOf(status.st_mode));
    else if (status.st_nlink > 1)
        trouble = "is another file's second name (a hard link)";
    else if (status.st_nlink == 0)
        trouble = "was removed while the game took it";
    if (!trouble.empty()) {
        close(descriptor);
        Refuse(folder, trouble);
    }
    return descriptor;
}

/// " (process N)" for the process that the system lists as holding the lock on the file, or empty when it lists none
/// that this process can name. The number in the file is never the answer: it may be an ended holder's, or one that
/// the holder could not write over.
std::string HolderOf(int descriptor)
{
    struct stat status {};
    if (fstat(descriptor, &status) != 0)
        return "";
    const std::string file = fmt::format("{:02x}:{:02x}:{}", major(status.st_dev), minor(status.st_dev),
                                         static_cast<unsigned long long>(status.st_ino));
    // Each line is "1: FLOCK ADVISORY WRITE PROCESS MAJOR:MINOR:INODE START END"; a process that waits for a lock
    // has "->" before the kind, and a process of another namespace of processes has the number 0.
    std::ifstream locks("/proc/locks");
    for (std::string line; std::getline(locks, line);) {
        std::istringstream fields(line);
        std::string number, kind, advice, access, where;
        long process = 0;
        if (fields >> number >> kind >> advice >> access >> process >> where && kind == "FLOCK" && where == file &&
            process > 0)
            return fmt::format(" (process {})", process);
    }
    return "";
}

/// For whoever looks into the folder. A lock whose file cannot say so still holds.
void WriteHolder(int descriptor)
{
    const std::string text = fmt::format("{}\n", getpid());
    if (ftruncate(descriptor, 0) == 0)
        std::ignore = pwrite(descriptor, text.data(), text.size(), 0);
}

} // namespace

FolderLock::FolderLock(const fs::path& folder) : _folder(folder)
{
    fs::path missing = folder.lexically_normal();
    if (!missing.has_filename())
        missing = missing.parent_path();
    for (; missing.has_filename() && IsNothingAt(missing); missing = missing.parent_path())
        _madeFolders.push_back(missing);

    // In a folder where nothing can be made, no process can lose what another wrote: such a folder is held by
    // nobody, and whoever wanted it finds out at each write.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error && IsUnwritable(error.value()))
        return;
    if (error)
        throw FileError(fmt::format("Cannot make the folder {}: {}", folder.string(), error.message()));
    _madeFile = IsNothingAt(folder / FileName);
    _descriptor = OpenLockFile(folder);
    if (_descriptor < 0)
        return;

    // A lock of the open file, not of the process: the system drops it with the last descriptor, which is how a
    // killed holder lets go, and a forked copy shares it rather than losing it.
    int result = 0;
    while ((result = flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
        const int reason = errno;
        const std::string holder = reason == EWOULDBLOCK ? HolderOf(_descriptor) : "";
        close(std::exchange(_descriptor, -1));
        if (reason == EWOULDBLOCK)
            throw Held(fmt::format("Another game{} is using {}", holder, folder.string()));
        Fail(folder, reason);
    }
    WriteHolder(_descriptor);
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : _folder(std::move(other._folder)), _descriptor(std::exchange(other._descriptor, -1)),
      _madeFile(std::exchange(other._madeFile, false)), _madeFolders(std::exchange(other._madeFolders, {}))
{}

void FolderLock::Withdraw()
{
    // The file goes while the lock is still held, so that no other game can have taken it meanwhile.
    if (_descriptor >= 0) {
        if (std::exchange(_madeFile, false))
            unlink((_folder / FileName).c_str());
        close(std::exchange(_descriptor, -1));
    }
    // A folder that is not empty is no longer only the lock's: it stays, and so do those above it.
    for (const fs::path& made : std::exchange(_madeFolders, {})) {
        if (rmdir(made.c_str()) != 0)
            break;
    }
}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}
