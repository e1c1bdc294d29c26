#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace PlinkardTools::Menus {

/// The tag names that authoring tools keep in a file, one a line. While it is loaded, it stands in for the manager's.
class MenuTags {
public:
    /// A name, and what it stands for in `Menu::Tags`.
    using Choice = std::pair<std::string, int>;

    static const MenuTags* Instance() { return _instance ? &*_instance : nullptr; }
    static bool Exists() { return _instance.has_value(); }
    static std::filesystem::path SaveMenuTagsPath();

    /// Writes the file. These two throw `FileError`.
    static void Create(std::vector<std::string> tags);
    /// Reads the file, or starts one with the defaults.
    static void CreateFromLoad(std::vector<std::string> defaultTags);

    /// What a tool offers for `Menu::Tags`: nothing, everything, and the bit of each tag that a mask has room for.
    static std::vector<Choice> Choices();

    std::vector<std::string> Tags;

private:
    static std::optional<MenuTags> _instance;
};

} // namespace PlinkardTools::Menus
