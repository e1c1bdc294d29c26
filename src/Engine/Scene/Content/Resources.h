#pragma once

#include "Engine/Scene/Asset.h"

#include <filesystem>

/// Faulty or missing content. Its message names the file and the place in it.
class ContentError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Assets and templates by content path: a file's path under a content folder, without its extension, such as
/// "Weapons/Pistol". "Models/Hero#Walk" is a named part of a file. Asking for a component of a template gives the one
/// on its root. Each file is loaded once and stays. docs/content.md describes the formats.
namespace Resources {

/// Later folders win over earlier ones.
void AddFolder(std::filesystem::path folder);

/// Where that file is, for a path with its extension; empty when no content folder has it.
std::filesystem::path FindFile(std::string_view path);

Object* Find(std::string_view path, ClassFilter filter);
Object* Load(std::string_view path, ClassFilter filter);
Object& Require(std::string_view path, ClassFilter filter);

/// Empty when there is no such content; throws `ContentError` when it is faulty. For content that may be left out,
/// but not left damaged.
template <class T>
Ref<T> Find(std::string_view path)
{
    return static_cast<T*>(Find(path, ClassFilter::Of<T>()));
}

/// Empty when there is no such content, silently, and when it is faulty, with an error logged.
template <class T>
Ref<T> Load(std::string_view path)
{
    return static_cast<T*>(Load(path, ClassFilter::Of<T>()));
}

/// Throws `ContentError` in both cases.
template <class T>
Ref<T> Require(std::string_view path)
{
    return static_cast<T&>(Require(path, ClassFilter::Of<T>()));
}

} // namespace Resources
