/*
 * Typed and checked reading of node trees. The readers without a key fail, with the node's place,
 * when the kind, count or range is wrong. Those with a key look the member up through Find and
 * return a fallback, or an empty list, when there is none. Find also marks what it touches, and
 * RejectUnreadKeys relies on those marks, so it must run after everything of interest has been
 * read.
 */
#include "assetforge/Recipes/Value.h"

#include "assetforge/Recipes/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Forge {
namespace {

Node& Expect(Node& node, Node::Type kind, std::string_view description)
{
    if (node.Kind != kind)
        node.Fail(fmt::format("expected {}", description));
    return node;
}

} // namespace

bool Value::IsNumber() const
{
    return _node->Kind == Node::Type::Number;
}

bool Value::IsText() const
{
    return _node->Kind == Node::Type::Text;
}

bool Value::IsList() const
{
    return _node->Kind == Node::Type::List;
}

float Value::Number(Range range) const
{
    const auto number = static_cast<float>(Expect(*_node, Node::Type::Number, "a number").Number);
    // Both limits are allowed, and they are compared after rounding to float.
    if (number < range.Min || number > range.Max)
        Fail(fmt::format("expected a number from {} to {}", range.Min, range.Max));
    return number;
}

int Value::Integer(Range range) const
{
    const auto number = Number(range);
    if (number != std::floor(number))
        Fail("expected a whole number");
    return static_cast<int>(number);
}

bool Value::Flag() const
{
    // Convert stores true as 1 and false as 0.
    return Expect(*_node, Node::Type::Flag, "true or false").Number != 0;
}

const std::string& Value::Text() const
{
    return Expect(*_node, Node::Type::Text, "a text").Text;
}

glm::vec2 Value::Vec2(Range range) const
{
    // A lone number fills both components: 2 reads as (2, 2).
    if (IsNumber())
        return glm::vec2(Number(range));
    const auto items = Tuple(2);
    return {items[0].Number(range), items[1].Number(range)};
}

glm::vec3 Value::Vec3(Range range) const
{
    if (IsNumber())
        return glm::vec3(Number(range));
    const auto items = Tuple(3);
    return {items[0].Number(range), items[1].Number(range), items[2].Number(range)};
}

std::vector<Value> Value::Items(std::size_t atLeast) const
{
    auto& items = Expect(*_node, Node::Type::List, "a list").Children;
    if (items.size() < atLeast)
        Fail(fmt::format("expected a list of at least {}", atLeast));
    return {items.begin(), items.end()};
}

std::vector<Value> Value::OneOrMany() const
{
    // Lets "a" be written for ["a"]. An empty list gives an empty result.
    return IsList() ? Items() : std::vector{*this};
}

std::vector<Value> Value::Tuple(std::size_t count) const
{
    if (!IsList() || _node->Children.size() != count)
        Fail(fmt::format("expected a list of {}", count));
    return Items();
}

Value Value::operator[](std::string_view key) const
{
    const auto member = Find(key);
    if (!member)
        Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::optional<Value> Value::Find(std::string_view key) const
{
    auto* member = Expect(*_node, Node::Type::Object, "an object").Find(key);
    if (!member)
        return std::nullopt;
    member->WasRead = true;
    // A written null counts as missing, so a file can cancel an inherited member and bring back
    // the fallback. It is marked as read all the same.
    return member->Kind == Node::Type::Null ? std::nullopt : std::optional(Value(*member));
}

std::vector<Value> Value::Members() const
{
    std::vector<Value> members;
    // Going through Find marks the members as read and leaves out nulls. The lookup by key reaches
    // this same child because keys are unique within an object.
    for (const auto& child : Expect(*_node, Node::Type::Object, "an object").Children)
        if (const auto member = Find(child.Key))
            members.push_back(*member);
    return members;
}

const std::string& Value::Key() const
{
    return _node->Key;
}

float Value::Number(std::string_view key, float fallback, Range range) const
{
    const auto member = Find(key);
    // The range applies only to what is written; the fallback is returned unchecked.
    return member ? member->Number(range) : fallback;
}

int Value::Integer(std::string_view key, int fallback, Range range) const
{
    const auto member = Find(key);
    return member ? member->Integer(range) : fallback;
}

bool Value::Flag(std::string_view key, bool fallback) const
{
    const auto member = Find(key);
    return member ? member->Flag() : fallback;
}

glm::vec2 Value::Vec2(std::string_view key, glm::vec2 fallback, Range range) const
{
    const auto member = Find(key);
    return member ? member->Vec2(range) : fallback;
}

glm::vec3 Value::Vec3(std::string_view key, glm::vec3 fallback, Range range) const
{
    const auto member = Find(key);
    return member ? member->Vec3(range) : fallback;
}

std::vector<Value> Value::OneOrMany(std::string_view key) const
{
    const auto member = Find(key);
    return member ? member->OneOrMany() : std::vector<Value>{};
}

std::vector<Value> Value::Members(std::string_view key) const
{
    const auto member = Find(key);
    return member ? member->Members() : std::vector<Value>{};
}

void Value::Fail(std::string_view problem) const
{
    _node->Fail(problem);
}

void Value::RejectUnreadKeys() const
{
    for (auto& child : _node->Children) {
        // List items have no key that could be unknown, but the walk still goes into them. Nulls
        // pass, since readers treat them as missing anyway.
        if (!IsList() && !child.WasRead && child.Kind != Node::Type::Null)
            child.Fail("unknown key");
        Value(child).RejectUnreadKeys();
    }
}

std::size_t Value::IndexAmong(std::span<const std::string_view> names) const
{
    // The result follows the order of the names: "b" among {"a", "b"} gives 1, so reordering them
    // changes what the caller gets.
    const auto found = std::ranges::find(names, Text());
    if (found == names.end())
        Fail(fmt::format("\"{}\" is not one of: {}", Text(), fmt::join(names, ", ")));
    return found - names.begin();
}

} // namespace Forge
