#include "Engine/Core/System/Files.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags) : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }

private:
    int _number;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason)
{
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

/// Returns the error number, or 0.
int WriteAll(const Descriptor& file, std::string_view bytes)
{
    if (!file.IsOpen())
        return errno;
    while (!bytes.empty()) {
        const ssize_t written = write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return errno;
    }
    return 0;
}

/// Returns the error number, or 0.
int WriteAndSync(const fs::path& path, std::string_view bytes)
{
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (const int error = WriteAll(file, bytes))
        return error;
    return fsync(file.Number()) == 0 ? 0 : errno;
}

/// Returns the folder.
fs::path CreateFolderFor(const fs::path& path)
{
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        Fail("write", path, error.message());
    return folder;
}

} // namespace

std::string Files::Read(const fs::path& path)
{
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen() || fstat(file.Number(), &status) != 0)
        Fail("read", path, std::strerror(errno));
    if (!S_ISREG(status.st_mode))
        Fail("read", path, "Not a file");

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Number(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(done);
        else if (errno != EINTR)
            Fail("read", path, std::strerror(errno));
    }
    return bytes;
}

void Files::Write(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = CreateFolderFor(path);
    const fs::path temporary = path.string() + ".tmp";
    int error = WriteAndSync(temporary, bytes);
    if (error == 0 && rename(temporary.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(temporary.c_str());
        Fail("write", path, std::strerror(error));
    }

    // The rename itself lasts through a power cut only once the folder is synced.
    if (const Descriptor opened(folder, O_RDONLY | O_DIRECTORY); opened.IsOpen())
        fsync(opened.Number());
}

void Files::Append(const fs::path& path, std::string_view bytes)
{
    CreateFolderFor(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    if (!file.IsOpen())
        Fail("write", path, std::strerror(errno));

    const off_t oldSize = lseek(file.Number(), 0, SEEK_END);
    if (const int error = WriteAll(file, bytes)) {
        // A full disk takes what fits before it refuses the rest.
        std::ignore = ftruncate(file.Number(), oldSize);
        Fail("write", path, std::strerror(error));
    }
}

bool Files::Exists(const fs::path& path)
{
    std::error_code ignored;
    return fs::exists(path, ignored);
}
