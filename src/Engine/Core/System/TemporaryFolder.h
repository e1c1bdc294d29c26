#pragma once

#include <filesystem>

/// A new, empty folder that goes, with all that is in it, when this does. Throws `FileError`.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};
