#include "Engine/Core/System/FolderLock.h"

#include "Engine/Core/System/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const fs::path& folder, int error)
{
    throw FileError(fmt::format("Cannot hold the folder {}: {}", folder.string(), std::strerror(error)));
}

/// The errors that say that nothing can be made in a folder.
bool IsUnwritable(int error)
{
    return error == EACCES || error == EPERM || error == EROFS || error == ENOSPC || error == EDQUOT;
}

/// Empty when the file does not say.
std::string HolderOf(int descriptor)
{
    constexpr std::size_t LongestNumber = 24;
    char text[LongestNumber] = {};
    const ssize_t count = pread(descriptor, text, sizeof text - 1, 0);
    int process = 0;
    if (count <= 0 || std::from_chars(text, text + count, process).ec != std::errc() || process <= 0)
        return "";
    return fmt::format(" (process {})", process);
}

/// For the message of the next process that finds the folder held. A lock whose file cannot say so still holds.
void WriteHolder(int descriptor)
{
    const std::string text = fmt::format("{}\n", getpid());
    if (ftruncate(descriptor, 0) == 0)
        std::ignore = pwrite(descriptor, text.data(), text.size(), 0);
}

} // namespace

FolderLock::FolderLock(const fs::path& folder)
{
    // In a folder where nothing can be made, no process can lose what another wrote: such a folder is held by
    // nobody, and whoever wanted it finds out at each write.
    std::error_code error;
    fs::create_directories(folder, error);
    if (error && IsUnwritable(error.value()))
        return;
    if (error)
        Fail(folder, error.value());

    // Opened for reading too, so that a process that finds the folder held can learn by whom without changing a byte.
    // A lock needs no more than reading, where the file is there but cannot be written.
    const fs::path file = folder / FileName;
    constexpr int Flags = O_CLOEXEC | O_NOFOLLOW;
    _descriptor = open(file.c_str(), O_RDWR | O_CREAT | Flags, 0666);
    if (_descriptor < 0 && IsUnwritable(errno))
        _descriptor = open(file.c_str(), O_RDONLY | Flags);
    if (_descriptor < 0 && (errno == ENOENT || IsUnwritable(errno)))
        return;
    if (_descriptor < 0)
        Fail(folder, errno);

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

FolderLock::FolderLock(FolderLock&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}

FolderLock::~FolderLock()
{
    if (_descriptor >= 0)
        close(_descriptor);
}
