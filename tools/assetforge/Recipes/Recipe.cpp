/*
 * Builds a recipe's tree from its files and keeps the names of those read. The constructor runs
 * Load, which takes a file's includes first and then lets Absorb lay the file itself over them, so
 * the including file wins. Once these are in, the templates are lifted out of the root and
 * ExpandTemplates writes them in wherever a "use" stands. Open and OpenRecipe add further files to
 * the inputs later.
 */
#include "assetforge/Recipes/Recipe.h"

#include "assetforge/Files.h"

#include <fmt/core.h>

namespace Forge {
namespace {

namespace fs = std::filesystem;

constexpr int MaxTemplateDepth = 16;

} // namespace

std::optional<fs::path> Sources::Locate(const std::string& name) const
{
    for (const auto& folder : Folders)
        if (fs::is_regular_file(folder / name))
            return folder / name;
    if (fs::is_directory(Fonts))
        for (const auto& file : fs::recursive_directory_iterator(Fonts, fs::directory_options::skip_permission_denied))
            if (file.path().filename() == name)
                return file.path();
    return std::nullopt;
}

Recipe::Recipe(const std::string& name, Sources sources)
    : _sources(std::move(sources)), _title(fs::path(name).stem().stem().string()), _inputs{name}
{
    // The name is already among the inputs, so an include of it is not loaded again. A name that
    // Locate can't find is tried as a path.
    Load(_sources.Locate(name).value_or(name));
    _templates = _root.Take("templates");
    ExpandTemplates(_root, 0);
}

std::string Recipe::Open(const Value& name)
{
    _inputs.insert(name.Text());
    return ReadFile(Locate(name));
}

Recipe Recipe::OpenRecipe(const Value& name, std::string_view suffix)
{
    const auto file = name.Text() + std::string(suffix);
    // Checked here so that the error points at the place that names the file.
    if (!_sources.Locate(file))
        name.Fail(fmt::format("there is no file \"{}\"", file));
    Recipe other(file, _sources);
    _inputs.insert(other.Inputs().begin(), other.Inputs().end());
    return other;
}

fs::path Recipe::Locate(const Value& name) const
{
    const auto path = _sources.Locate(name.Text());
    if (!path)
        name.Fail(fmt::format("there is no file \"{}\"", name.Text()));
    return *path;
}

void Recipe::Load(const fs::path& path)
{
    auto file = Node::Parse(ReadFile(path), path.string());
    // Each file is taken once, however many others include it, which also ends a circle of includes.
    for (const auto& name : Value(file).OneOrMany("include"))
        if (_inputs.insert(name.Text()).second)
            Load(Locate(name));
    file.Take("include");
    Absorb(std::move(file));
}

// A list [a, b] in the root and [c] in the file give [a, b, c]. The inherited items are copied
// into the file first, because Overlay replaces lists.
void Recipe::Absorb(Node file)
{
    // The outermost lists grow rather than being replaced: a character adds its parts to those of the body it includes.
    for (auto& member : file.Children)
        if (const auto* own = _root.Find(member.Key); own && own->Kind == Node::Type::List && Value(member).IsList())
            member.Children.insert(member.Children.begin(), own->Children.begin(), own->Children.end());
    _root.Overlay(std::move(file));
}

void Recipe::ExpandTemplates(Node& node, int depth)
{
    auto use = node.Take("use");
    for (auto& child : node.Children)
        ExpandTemplates(child, depth);
    if (use.Kind == Node::Type::Null)
        return;
    // Depth grows from template to template, not from node to child, so ordinary nesting doesn't
    // count.
    if (depth == MaxTemplateDepth)
        use.Fail("this template uses itself");

    // Still null, so the first template replaces it whole. Later ones are merged over that, and
    // the node's own members come last and win.
    Node merged;
    for (const auto& name : Value(use).OneOrMany()) {
        const auto* original = _templates.Find(name.Text());
        if (!original || original->Kind != Node::Type::Object)
            name.Fail(fmt::format("there is no template \"{}\"", name.Text()));
        // Expansion changes the node, and the template may be used again elsewhere.
        auto copy = *original;
        ExpandTemplates(copy, depth + 1);
        merged.Overlay(std::move(copy));
    }
    merged.Overlay(std::move(node));
    node = std::move(merged);
}

} // namespace Forge
