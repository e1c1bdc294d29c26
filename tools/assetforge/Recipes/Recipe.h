#pragma once

#include "assetforge/Recipes/Node.h"
#include "assetforge/Recipes/Value.h"

#include <filesystem>
#include <set>

namespace Forge {

/// Where the files that recipes name are looked for.
struct Sources {
    /// In the order searched. Names are relative to these.
    std::vector<std::filesystem::path> Folders;
    /// Searched last and at any depth, by file name alone, since every system files its typefaces differently.
    std::filesystem::path Fonts;

    std::optional<std::filesystem::path> Locate(const std::string& name) const;
};

/// A recipe file, laid over the files it includes and with every template written out where it is used.
class Recipe {
public:
    Recipe(const std::string& name, Sources sources);

    /// "Hero" for "Models/Hero.model.json".
    const std::string& Title() const { return _title; }
    Value Root() { return Value(_root); }

    /// The bytes of a file that the recipe names, which thereby becomes one of its inputs.
    std::string Open(const Value& name);
    /// Another recipe, named without its suffix. All its inputs become this one's.
    Recipe OpenRecipe(const Value& name, std::string_view suffix);
    /// The names of the files read so far, its own among them.
    const std::set<std::string>& Inputs() const { return _inputs; }

private:
    std::filesystem::path Locate(const Value& name) const;
    void Load(const std::filesystem::path& path);
    void Absorb(Node file);
    void ExpandTemplates(Node& node, int depth);

    Sources _sources;
    std::string _title;
    std::set<std::string> _inputs;
    Node _root{Node::Type::Object};
    Node _templates;
};

} // namespace Forge
