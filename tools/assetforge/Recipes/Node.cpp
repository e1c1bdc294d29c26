/*
 * Reads JSON into a tree of nodes and merges such trees. Parse runs ParseStrictly, which refuses
 * deep nesting and repeated keys, and then Convert, which gives each node its kind, value and
 * place. Find, Take and Overlay then let a loaded tree be searched, stripped of members and laid
 * over another. Errors leave as exceptions that begin with the file or place they concern.
 */
#include "assetforge/Recipes/Node.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <set>

namespace Forge {
namespace {

using Json = nlohmann::ordered_json;

/// The parser's values, and ours, are copied and destroyed recursively.
constexpr int MaxDepth = 48;

Json ParseStrictly(const std::string& text)
{
    // One set for each object still open, innermost last, so the same key may occur in different
    // objects.
    std::vector<std::set<std::string>> keysOfOpenObjects;
    return Json::parse(text, [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (depth > MaxDepth)
            throw std::runtime_error("nested too deeply");
        if (event == Json::parse_event_t::object_start)
            keysOfOpenObjects.emplace_back();
        else if (event == Json::parse_event_t::object_end)
            keysOfOpenObjects.pop_back();
        else if (event == Json::parse_event_t::key &&
                 !keysOfOpenObjects.back().insert(parsed.get<std::string>()).second)
            throw std::runtime_error(fmt::format("the key {} is written twice", parsed.dump()));
        // Keeps the value; false would discard it.
        return true;
    });
}

// Only the root gets ": " as its separator: "a.json" leads to "a.json: parts", then "a.json:
// parts[2]" and "a.json: parts[2].size". A JSON null matches no branch and keeps the default kind.
Node Convert(const Json& json, const std::string& place, std::string_view separator = ".")
{
    Node node{.Place = place};
    if (json.is_boolean()) {
        node.Kind = Node::Type::Flag;
        node.Number = json.get<bool>();
    } else if (json.is_number()) {
        node.Kind = Node::Type::Number;
        node.Number = json.get<double>();
    } else if (json.is_string()) {
        node.Kind = Node::Type::Text;
        node.Text = json.get<std::string>();
    } else if (json.is_array()) {
        node.Kind = Node::Type::List;
        for (const auto& item : json)
            node.Children.push_back(Convert(item, fmt::format("{}[{}]", place, node.Children.size())));
    } else if (json.is_object()) {
        node.Kind = Node::Type::Object;
        for (const auto& [key, member] : json.items())
            if (key != "note")
                node.Children.emplace_back(Convert(member, fmt::format("{}{}{}", place, separator, key))).Key = key;
    }
    return node;
}

} // namespace

Node Node::Parse(const std::string& json, const std::string& fileName)
{
    try {
        return Convert(ParseStrictly(json), fileName, ": ");
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", fileName, error.what()));
    }
}

Node* Node::Find(std::string_view key)
{
    const auto member = std::ranges::find(Children, key, &Node::Key);
    return member == Children.end() ? nullptr : &*member;
}

Node Node::Take(std::string_view key)
{
    const auto member = std::ranges::find(Children, key, &Node::Key);
    if (member == Children.end())
        return {};
    // Moved out first, since erasing shifts the later members down over it.
    auto taken = std::move(*member);
    Children.erase(member);
    return taken;
}

void Node::Overlay(Node other)
{
    // A null replaces too, so an overlaying file can blank out what it inherits.
    if (Kind != Type::Object || other.Kind != Type::Object) {
        *this = std::move(other);
        return;
    }
    Key = other.Key;
    Place = other.Place;
    // Known members keep their position and new ones follow: {a: 1, b: 2} overlaid with {b: 3, c:
    // 4} gives a 1, b 3, c 4.
    for (auto& member : other.Children) {
        if (auto* own = Find(member.Key))
            own->Overlay(std::move(member));
        else
            Children.push_back(std::move(member));
    }
}

void Node::Fail(std::string_view problem) const
{
    throw std::runtime_error(fmt::format("{}: {}", Place, problem));
}

std::string QuoteJson(const std::string& text)
{
    return Json(text).dump();
}

} // namespace Forge
