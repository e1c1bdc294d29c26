#pragma once

#include "Engine/Graphics/Images/Texture.h"

#include <filesystem>
#include <optional>

/// Textures to and from image files outside the content. Where a function takes a type, it appends that type's
/// extension to the name; where it takes none, the name's own extension decides.
namespace PlinkardTools::Texture2DX {

enum class EEncodingType : std::uint8_t { EXR, JPG, PNG, TGA, None };

using Path = std::filesystem::path;

/// The bytes of a file; none for `None`.
std::string EncodeTo(const Texture& texture2D, EEncodingType encodingType);

/// Of ".exr", ".jpg", ".png" or ".tga", in lower case; `None` for anything else.
EEncodingType ToEncodingExt(std::string_view extStr);
std::string_view ToExtStr(EEncodingType encodingType);

/// Nothing when the file is missing, has another extension or holds no image.
Ref<Texture> LoadTexture2D(const Path& fullPath);
Ref<Texture> LoadTexture2D(const Path& fullPath, EEncodingType encodingType);
Ref<Texture> LoadTexture2D(const Path& directoryPath, const std::string& fileName);
Ref<Texture> LoadTexture2D(const Path& directoryPath, const std::string& fileName, EEncodingType encodingType);

/// Every file there that loads, by name and whatever the pattern; nothing when there is no such directory.
std::optional<std::vector<Ref<Texture>>> LoadAllTexture2D(const Path& directoryPath,
                                                          std::string_view fileNamePattern = {});

/// Whether a save may replace a file. Not a `bool`, which a file name in quotes would silently convert to.
enum class EraseIfExist { No, Yes };

// These return whether the file was written. A write that fails is logged, and leaves the old file whole.
bool SaveTexture2D(std::string_view texture2DAsBytes, const Path& fullPath, EraseIfExist erase = EraseIfExist::Yes);

bool SaveTexture2D(Ref<Texture> texture2D, const Path& fullPath, EEncodingType encodingType,
                   EraseIfExist erase = EraseIfExist::Yes);
bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileName,
                   EEncodingType encodingType, EraseIfExist erase = EraseIfExist::Yes);
bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileNamePrefix,
                   const std::string& fileName, const std::string& fileNameSuffix, EEncodingType encodingType,
                   EraseIfExist erase = EraseIfExist::Yes);

bool SaveTexture2D(Ref<Texture> texture2D, const Path& fullPath, EraseIfExist erase = EraseIfExist::Yes);
bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileName,
                   EraseIfExist erase = EraseIfExist::Yes);
bool SaveTexture2D(Ref<Texture> texture2D, const Path& directoryPath, const std::string& fileNamePrefix,
                   const std::string& fileName, const std::string& fileNameSuffix,
                   EraseIfExist erase = EraseIfExist::Yes);

} // namespace PlinkardTools::Texture2DX
