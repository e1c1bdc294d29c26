#include "Engine/Core/System/Files.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view DraftSuffix = ".tmp";

class Descriptor {
public:
    Descriptor(const fs::path& path, int flags)
        : _number(open(path.c_str(), flags | O_CLOEXEC, 0666)), _error(IsOpen() ? 0 : errno)
    {}
    Descriptor(Descriptor&& other) noexcept : _number(std::exchange(other._number, -1)), _error(other._error) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (IsOpen())
            close(_number);
    }

    bool IsOpen() const { return _number >= 0; }
    int Number() const { return _number; }
    /// Why it did not open.
    int Error() const { return _error; }

private:
    int _number;
    int _error;
};

[[noreturn]] void Fail(std::string_view verb, const fs::path& path, std::string_view reason)
{
    throw FileError(fmt::format("Cannot {} {}: {}", verb, path.string(), reason));
}

/// Returns the error number, or 0.
int WriteAll(const Descriptor& file, std::string_view bytes)
{
    if (!file.IsOpen())
        return file.Error();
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
int WriteAndSync(const Descriptor& file, std::string_view bytes)
{
    if (const int error = WriteAll(file, bytes))
        return error;
    return fsync(file.Number()) == 0 ? 0 : errno;
}

struct Draft {
    fs::path path;
    Descriptor file;
};

/// A new file beside the one that it will replace, named for its process and its write, so that no two writers ever
/// share one. A name that a killed writer with the same process number left behind is passed over.
Draft CreateDraft(const fs::path& path)
{
    constexpr int Tries = 100;
    static std::atomic<unsigned> drafts = 0;
    for (int tries = 1;; ++tries) {
        fs::path name = fmt::format("{}.{}-{}{}", path.string(), getpid(), drafts++, DraftSuffix);
        Descriptor file(name, O_WRONLY | O_CREAT | O_EXCL);
        if (file.IsOpen() || file.Error() != EEXIST || tries == Tries)
            return {std::move(name), std::move(file)};
    }
}

/// Whether the name is one that `CreateDraft` gives for the file: its own, then `.PROCESS-WRITE.tmp`.
bool IsDraftOf(std::string_view name, std::string_view file)
{
    if (!name.starts_with(file) || !name.ends_with(DraftSuffix) || name.size() <= file.size() + DraftSuffix.size())
        return false;
    name = name.substr(file.size(), name.size() - file.size() - DraftSuffix.size());
    if (!name.starts_with('.'))
        return false;
    const std::string_view numbers = name.substr(1);
    const std::size_t dash = numbers.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    return dash != std::string_view::npos && isNumber(numbers.substr(0, dash)) && isNumber(numbers.substr(dash + 1));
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

/// A write or an addition that waits for its folder to be let go of.
struct Waiting {
    fs::path path;
    std::string bytes;
    bool isAddition = false;
};

struct HeldFolder {
    fs::path folder;
    std::vector<Waiting> writes;
};

std::optional<HeldFolder>& Held()
{
    static std::optional<HeldFolder> held;
    return held;
}

/// Whether a write of the file must wait.
bool IsHeld(const fs::path& path)
{
    if (!Held())
        return false;
    const fs::path within = path.lexically_normal().lexically_relative(Held()->folder);
    return !within.empty() && *within.begin() != ".." && *within.begin() != ".";
}

bool IsWaiting(const fs::path& path)
{
    return IsHeld(path) && std::ranges::count(Held()->writes, path.lexically_normal(), &Waiting::path) > 0;
}

} // namespace

UnreadableFile::UnreadableFile(const fs::path& path, int error)
    : FileError(fmt::format("Cannot read {}: {}", path.string(), std::strerror(error))), _path(path), _error(error)
{}

UnreadableFile::UnreadableFile(const fs::path& path, std::string_view reason)
    : FileError(fmt::format("Cannot read {}: {}", path.string(), reason)), _path(path), _error(0)
{}

namespace {

std::string ReadFromDisk(const fs::path& path)
{
    // Without O_NONBLOCK, a pipe in the file's place would hang the game.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.IsOpen())
        throw UnreadableFile(path, file.Error());
    if (fstat(file.Number(), &status) != 0)
        throw UnreadableFile(path, errno);
    if (!S_ISREG(status.st_mode))
        throw UnreadableFile(path, "Not a file");
    if (static_cast<std::uintmax_t>(status.st_size) > Files::LargestFile)
        throw UnreadableFile(path, fmt::format("it is {} bytes, and the game reads no file larger than {} bytes",
                                               status.st_size, Files::LargestFile));

    std::string bytes(static_cast<std::size_t>(status.st_size), '\0');
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = read(file.Number(), bytes.data() + done, bytes.size() - done);
        if (count > 0)
            done += static_cast<std::size_t>(count);
        else if (count == 0)
            bytes.resize(done);
        else if (errno != EINTR)
            throw UnreadableFile(path, errno);
    }
    return bytes;
}

bool IsMissingOnDisk(const fs::path& path)
{
    struct stat status {};
    return stat(path.c_str(), &status) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

void WriteNow(const fs::path& path, std::string_view bytes)
{
    const fs::path folder = CreateFolderFor(path);
    const Draft draft = CreateDraft(path);
    if (!draft.file.IsOpen())
        Fail("write", path, std::strerror(draft.file.Error()));
    int error = WriteAndSync(draft.file, bytes);
    if (error == 0 && rename(draft.path.c_str(), path.c_str()) != 0)
        error = errno;
    if (error != 0) {
        unlink(draft.path.c_str());
        Fail("write", path, std::strerror(error));
    }

    // The rename itself lasts through a power cut only once the folder is synced.
    if (const Descriptor opened(folder, O_RDONLY | O_DIRECTORY); opened.IsOpen())
        fsync(opened.Number());
}

void AppendNow(const fs::path& path, std::string_view bytes)
{
    CreateFolderFor(path);
    const Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND | O_NONBLOCK);
    if (!file.IsOpen())
        Fail("write", path, std::strerror(file.Error()));

    const off_t oldSize = lseek(file.Number(), 0, SEEK_END);
    if (const int error = WriteAll(file, bytes)) {
        // A full disk takes what fits before it refuses the rest.
        std::ignore = ftruncate(file.Number(), oldSize);
        Fail("write", path, std::strerror(error));
    }
}

} // namespace

std::string Files::Read(const fs::path& path)
{
    if (IsWaiting(path)) {
        // A write that waits replaces the file whole, and what is added after it goes on its end.
        const fs::path file = path.lexically_normal();
        std::optional<std::string> bytes;
        for (const Waiting& waiting : Held()->writes) {
            if (waiting.path != file)
                continue;
            if (!waiting.isAddition)
                bytes = waiting.bytes;
            else if (bytes)
                *bytes += waiting.bytes;
            else
                bytes = (IsMissingOnDisk(file) ? std::string() : ReadFromDisk(file)) + waiting.bytes;
        }
        return *bytes;
    }
    return ReadFromDisk(path);
}

void Files::Write(const fs::path& path, std::string_view bytes)
{
    if (!IsHeld(path))
        return WriteNow(path, bytes);
    // What waited for the file is replaced whole.
    const fs::path file = path.lexically_normal();
    std::erase_if(Held()->writes, [&](const Waiting& waiting) { return waiting.path == file; });
    Held()->writes.push_back({file, std::string(bytes), false});
}

void Files::Append(const fs::path& path, std::string_view bytes)
{
    if (!IsHeld(path))
        return AppendNow(path, bytes);
    Held()->writes.push_back({path.lexically_normal(), std::string(bytes), true});
}

void Files::RemoveDraftsOf(const fs::path& file)
{
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    const std::string name = file.filename();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (IsDraftOf(entry->path().filename().native(), name) && entry->is_regular_file(ignored) &&
            !entry->is_symlink(ignored))
            fs::remove(entry->path(), ignored);
    }
}

namespace {

/// The system answers for a link to nothing as for nothing at all, so a modder's link whose target was moved, or never
/// copied, would leave the reader taking another file in its place without a word. The link may be the file itself or
/// a folder on the way to it. Stops at the first place that is there: beyond a link that leads somewhere, a missing
/// file is only missing.
void ThrowAtALinkToNothing(const fs::path& path)
{
    for (fs::path place = path; !place.empty(); place = place.parent_path()) {
        struct stat status {};
        if (lstat(place.c_str(), &status) == 0) {
            if (S_ISLNK(status.st_mode) && stat(place.c_str(), &status) != 0 && errno == ENOENT) {
                std::error_code unknown;
                const fs::path target = fs::read_symlink(place, unknown);
                throw UnreadableFile(place, fmt::format("it is a link to {}, which does not exist", target.string()));
            }
            return;
        }
        if (place == place.parent_path())
            return;
    }
}

} // namespace

bool Files::Exists(const fs::path& path)
{
    if (IsWaiting(path))
        return true;
    std::error_code ignored;
    return fs::exists(path, ignored);
}

bool Files::IsMissing(const fs::path& path)
{
    return !IsWaiting(path) && IsMissingOnDisk(path);
}

bool Files::IsPresent(const fs::path& path)
{
    struct stat status {};
    if (IsWaiting(path) || stat(path.c_str(), &status) == 0)
        return true;
    const int error = errno;
    if (error == ENOENT)
        ThrowAtALinkToNothing(path);
    if (error == ENOENT || error == ENOTDIR)
        return false;
    // The nearest folder that can be looked at is the one that may not be searched, and the one to mend.
    fs::path place = path;
    if (error == EACCES) {
        for (fs::path folder = path.parent_path(); !folder.empty() && folder != place; folder = folder.parent_path()) {
            place = folder;
            if (stat(folder.c_str(), &status) == 0)
                break;
        }
    }
    throw UnreadableFile(place, error);
}

void Files::Hold(const fs::path& folder)
{
    Held() = HeldFolder{folder.lexically_normal(), {}};
}

std::vector<std::string> Files::ReleaseHeld(bool write)
{
    std::vector<std::string> failures;
    const std::optional<HeldFolder> held = std::exchange(Held(), std::nullopt);
    if (!held || !write)
        return failures;
    for (const Waiting& waiting : held->writes) {
        try {
            if (waiting.isAddition)
                AppendNow(waiting.path, waiting.bytes);
            else
                WriteNow(waiting.path, waiting.bytes);
        } catch (const FileError& error) {
            failures.emplace_back(error.what());
        }
    }
    return failures;
}
