#pragma once

#include "Engine/Scene/Asset.h"

#include <filesystem>
#include <span>

/// Faulty or missing content. Its message names the file and the place in it, and, for a file that was reached from
/// another, the place there that led to it: "Levels/Level7.asset.json: Arenas[0].Waves[1]:
/// Levels/Waves/Pack.asset.json: Mobs[0].Position: expected ...". That is all that a modder needs to find it, so each
/// file is named once, at its innermost place, and what led to the one that led to it is left out.
class ContentError : public std::runtime_error {
public:
    /// A fault that says itself where it is, if anywhere.
    explicit ContentError(const std::string& message) : ContentError({}, message) {}
    /// A fault at `place` in `file`, such as "Mobs[0].Position"; the place may be empty.
    ContentError(std::string file, std::string place, std::string message);

    /// The same fault, met at `place` in `file` on the way to it. In the same file the fault's own place is nearer.
    ContentError Within(const std::string& file, const std::string& place) const;

private:
    struct Step {
        std::string file;
        std::string place;
    };

    ContentError(std::vector<Step> steps, std::string message);
    static std::string Describe(std::span<const Step> steps, const std::string& message);

    /// The outermost first.
    std::vector<Step> _steps;
    std::string _message;
};

/// Assets and templates by content path: a file's path under a content folder, without its extension, such as
/// "Weapons/Pistol". "Models/Hero#Walk" is a named part of a file. Asking for a component of a template gives the one
/// on its root. Each file is loaded once and stays. docs/content.md describes the formats.
namespace Resources {

/// Later folders win over earlier ones.
void AddFolder(std::filesystem::path folder);

/// Where that file is, for a path with its extension; empty when no content folder has it. Throws `ContentError`,
/// naming the place, when a folder cannot tell whether it has it, as one that may not be searched.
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
