/*
 * Keeps one shared set of tag names, backed by a text file, and pairs tag names with mask bits.
 * Create writes the file before it replaces the instance, so a write that throws leaves the
 * earlier tags in place. CreateFromLoad goes through Create when there is no file yet.
 */
#include "PlinkardTools/MenuManager/Authoring/MenuTags.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Files.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

#include <limits>
#include <sstream>

namespace PlinkardTools::Menus {

std::optional<MenuTags> MenuTags::_instance;

std::filesystem::path MenuTags::SaveMenuTagsPath()
{
    return Application::PersistentDataPath() / "PlinkardTools/MenuManager/Tags.txt";
}

void MenuTags::Create(std::vector<std::string> tags)
{
    std::string lines;
    for (const std::string& tag : tags)
        lines += tag + '\n';
    Files::Write(SaveMenuTagsPath(), lines);
    _instance = MenuTags{std::move(tags)};
}

void MenuTags::CreateFromLoad(std::vector<std::string> defaultTags)
{
    if (!Files::Exists(SaveMenuTagsPath())) {
        Create(std::move(defaultTags));
        return;
    }
    std::istringstream lines(Files::Read(SaveMenuTagsPath()));
    _instance.emplace();
    for (std::string tag; std::getline(lines, tag);)
        _instance->Tags.push_back(tag);
}

std::vector<MenuTags::Choice> MenuTags::Choices()
{
    const auto& tags = MenuManager::Exists() ? MenuManager::Instance()->MenusTags() : MenuManager::DefaultMenusTags;
    std::vector<Choice> choices{{"Nothing", 0}, {"Everything", Menu::EveryTag}};
    // A tag's place decides its bit: index 0 gives 1 and index 3 gives 8, so reordering tags
    // changes what stored masks mean. The limit keeps the shift clear of the sign bit.
    for (int index = 0; index < std::ssize(tags) && index < std::numeric_limits<int>::digits; ++index)
        choices.emplace_back(tags[index], 1 << index);
    return choices;
}

} // namespace PlinkardTools::Menus
