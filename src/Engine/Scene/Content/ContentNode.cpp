/*
 * Walks parsed JSON and carries along the file and place of each value, so that a fault can be
 * reported where it lies. `Open` parses a file once per load and leaves the tree in the keeping of
 * `ContentLoad`; nodes only point into that tree. Child nodes get longer places, and `Guard`
 * passes what its work throws to `Fail`, which adds the location.
 */
#include "Engine/Scene/Content/ContentNode.h"

#include "Engine/Core/System/Files.h"
#include "Engine/Scene/Content/ContentLoad.h"

#include <fmt/core.h>

#include <algorithm>

ContentNode::ContentNode(std::string file, std::string place, const JsonValue& json)
    : _file(std::move(file)), _place(std::move(place)), _json(&json)
{}

ContentNode ContentNode::Open(const std::string& file)
{
    if (!ContentLoad::Kept(file)) {
        const std::filesystem::path found = Resources::FindFile(file);
        if (found.empty())
            throw ContentError(file, {}, "there is no such file");
        try {
            ContentLoad::Keep(file, std::make_shared<JsonValue>(ParseJson(Files::Read(found))));
        } catch (const std::exception& fault) {
            throw ContentError(file, {}, fault.what());
        }
    }
    return {file, {}, *static_cast<const JsonValue*>(ContentLoad::Kept(file).get())};
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const
{
    Guard([&] { JsonReader::Expect(_json->is_object(), "an object", *_json); });
    std::vector<std::pair<std::string, ContentNode>> members;
    for (const auto& item : _json->items())
        members.emplace_back(item.key(), At(_place.empty() ? item.key() : _place + '.' + item.key(), item.value()));
    return members;
}

std::optional<ContentNode> ContentNode::Member(const std::string& name) const
{
    // A value that is not an object has no members to find, so asking one for a member gives an
    // empty result and not a fault.
    const auto found = _json->find(name);
    if (found == _json->end())
        return {};
    return At(_place.empty() ? name : _place + '.' + name, *found);
}

std::vector<ContentNode> ContentNode::Items(std::size_t most) const
{
    Guard([&] { JsonReader::Expect(_json->is_array(), "a list", *_json); });
    if (_json->size() > most)
        Fail(fmt::format("holds {} entries, and may hold at most {}", _json->size(), most));
    std::vector<ContentNode> items;
    for (const JsonValue& item : *_json) {
        const auto name = item.find("name");
        // A third entry named "Lamp" gets the place `children[Lamp]`; without a name, or with one
        // that is not a string, it gets `children[2]`.
        const bool isNamed = name != item.end() && name->is_string();
        items.push_back(
            At(fmt::format("{}[{}]", _place, isNamed ? name->get<std::string>() : std::to_string(items.size())), item));
    }
    return items;
}

void ContentNode::AllowOnly(std::initializer_list<std::string_view> memberNames) const
{
    for (const auto& [name, member] : Members()) {
        if (std::ranges::count(memberNames, name) == 0)
            Fail(fmt::format("unknown member \"{}\"", name));
    }
}

void ContentNode::Fail(std::string_view message) const
{
    throw ContentError(_file, _place, std::string(message));
}

void ContentNode::Fail(const std::exception& fault) const
{
    // A `ContentError` already has a place, and `Within` leaves it as it is for the same file.
    // Guards may therefore be nested, and the innermost place is the one reported.
    if (const auto* error = dynamic_cast<const ContentError*>(&fault))
        throw error->Within(_file, _place);
    Fail(fault.what());
}

void ContentNode::Guard(const std::function<void()>& work) const
{
    try {
        work();
    } catch (const std::exception& fault) {
        Fail(fault);
    }
}
