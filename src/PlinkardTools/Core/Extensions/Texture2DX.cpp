/*
 * Loads and saves textures as image files, with one table tying each encoding to its extension and
 * image format. The overloads only build a path, and end in one loader or in one writer of encoded
 * bytes. When no encoding is passed, the path's extension decides it. Failures come back as an
 * empty handle, an empty optional or false, so callers need not catch file or image errors.
 */
#include "PlinkardTools/Core/Extensions/Texture2DX.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"

#include <algorithm>

namespace PlinkardTools::Texture2DX {

namespace {

struct Encoding {
    EEncodingType type;
    std::string_view extension;
    ImageFormat format;
};

// `None` has no row, so looking it up finds nothing. Extensions are compared exactly, with the dot
// and in lower case: ".PNG" matches no row.
constexpr std::array<Encoding, 4> Encodings{{
    {EEncodingType::EXR, ".exr", ImageFormat::Exr},
    {EEncodingType::JPG, ".jpg", ImageFormat::Jpg},
    {EEncodingType::PNG, ".png", ImageFormat::Png},
    {EEncodingType::TGA, ".tga", ImageFormat::Tga},
}};

const Encoding* FindEncoding(EEncodingType type)
{
    const auto found = std::ranges::find(Encodings, type, &Encoding::type);
    return found != Encodings.end() ? &*found : nullptr;
}

EEncodingType EncodingOf(const Path& path)
{
    return ToEncodingExt(path.extension().string());
}

// Appends and does not replace: "a.b" with `PNG` becomes "a.b.png".
Path WithExtension(Path path, EEncodingType type)
{
    return path += ToExtStr(type);
}

} // namespace

// An encoding without a row gives an empty string, which the byte-writing `SaveTexture2D` refuses.
std::string EncodeTo(const Texture& texture2D, EEncodingType encodingType)
{
    const Encoding* encoding = FindEncoding(encodingType);
    return encoding ? texture2D.GetImage().Encode(encoding->format) : std::string();
}

EEncodingType ToEncodingExt(std::string_view extStr)
{
    const auto found = std::ranges::find(Encodings, extStr, &Encoding::extension);
    return found != Encodings.end() ? found->type : EEncodingType::None;
}

std::string_view ToExtStr(EEncodingType encodingType)
{
    const Encoding* encoding = FindEncoding(encodingType);
    return encoding ? encoding->extension : std::string_view();
}

// The format comes from the extension alone, not from the file's content. The texture is named
// after the file without its extension. An extension that isn't in the table gives an empty handle
// before the file is read.
Ref<Texture> LoadTexture2D(const Path& fullPath)
{
    const Encoding* encoding = FindEncoding(EncodingOf(fullPath));
    if (!encoding)
        return {};
    try {
        return Texture::FromImage(Image::Decode(Files::Read(fullPath), encoding->format), fullPath.stem().string());
    } catch (const FileError&) {
        return {};
    } catch (const ImageError&) {
        return {};
    }
}

Ref<Texture> LoadTexture2D(const Path& fullPath, EEncodingType encodingType)
{
    return LoadTexture2D(WithExtension(fullPath, encodingType));
}

Ref<Texture> LoadTexture2D(const Path& directoryPath, const std::string& fileName)
{
    return LoadTexture2D(directoryPath / fileName);
}

Ref<Texture> LoadTexture2D(const Path& directoryPath, const std::string& fileName, EEncodingType encodingType)
{
    return LoadTexture2D(directoryPath / fileName, encodingType);
}

// An empty optional means that the directory could not be opened; an empty list means that it was
// opened but held no image that loads.
std::optional<std::vector<Ref<Texture>>> LoadAllTexture2D(const Path& directoryPath,
                                                          std::string_view /*fileNamePattern*/)
{
    std::error_code error;
    const std::filesystem::directory_iterator entries(directoryPath, error);
    if (error)
        return std::nullopt;
    std::vector<Path> paths(begin(entries), end(entries));
    // Directory iteration has no specified order, so sorting by path keeps the order of the result
    // repeatable.
    std::ranges::sort(paths);

    std::vector<Ref<Texture>> textures;
    for (const Path& path : paths) {
        // Entries with other extensions, and images that can't be read or decoded, give an empty
        // handle and are left out without ending the loop.
        if (const Ref<Texture> texture = LoadTexture2D(path))
            textures.push_back(texture);
    }
    return textures;
}

bool SaveTexture2D(std::string_view texture2DAsBytes, const Path& fullPath, EraseIfExist erase)
{
    // Checked before anything is written, so a failed encoding can't replace an existing file with
    // an empty one.
    if (texture2DAsBytes.empty() || (erase == EraseIfExist::No && Files::Exists(fullPath)))
        return false;
    try {
        Files::Write(fullPath, texture2DAsBytes);
        return true;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& fullPath, EEncodingType encodingType, EraseIfExist erase)
{
    // The extension added here is the one that the overload without an encoding reads back to
    // choose the format. `None` would add nothing, so it is refused first.
    return encodingType != EEncodingType::None &&
           SaveTexture2D(texture2D, WithExtension(fullPath, encodingType), erase);
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileName,
                   EEncodingType encodingType, EraseIfExist erase)
{
    return SaveTexture2D(texture2D, directoryPath / fileName, encodingType, erase);
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileNamePrefix,
                   const std::string& fileName, const std::string& fileNameSuffix, EEncodingType encodingType,
                   EraseIfExist erase)
{
    return SaveTexture2D(texture2D, directoryPath, fileNamePrefix + fileName + fileNameSuffix, encodingType, erase);
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& fullPath, EraseIfExist erase)
{
    // The handle is tested before it is dereferenced. An unlisted extension encodes to nothing,
    // which makes the call below return false.
    return texture2D && SaveTexture2D(EncodeTo(*texture2D, EncodingOf(fullPath)), fullPath, erase);
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileName, EraseIfExist erase)
{
    return SaveTexture2D(texture2D, directoryPath / fileName, erase);
}

bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileNamePrefix,
                   const std::string& fileName, const std::string& fileNameSuffix, EraseIfExist erase)
{
    // The suffix belongs before the extension, whichever of the two parts brings that.
    const bool nameHasExtension = EncodingOf(fileName) != EEncodingType::None;
    // With the suffix "_1", "a.png" splits at 1 and becomes "a_1.png". For the name "a" and the
    // suffix "_1.png" the split is at the end, which gives the same name.
    const std::size_t split = nameHasExtension ? fileName.rfind('.') : fileName.size();
    return SaveTexture2D(texture2D, directoryPath, fileNamePrefix + std::string(fileName).insert(split, fileNameSuffix),
                         erase);
}

} // namespace PlinkardTools::Texture2DX
