/*
 * Creates a uniquely named folder with mkdtemp, which writes the name over the X's in place, and
 * deletes it without throwing.
 */
#include "Engine/Core/System/TemporaryFolder.h"

#include "Engine/Core/System/Files.h"

#include <cstdlib>

TemporaryFolder::TemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "hollowmere-XXXXXX";
    if (!mkdtemp(path.data()))
        throw FileError("Cannot make the folder " + path);
    _path = path;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
