#pragma once

#include "Engine/Reflection/JsonReader.h"
#include "Engine/Scene/Content/Resources.h"

/// A value in a content file, which knows where it stands so that any fault in it can say so. Good until the load ends.
class ContentNode {
public:
    /// The whole of the file at that path, with its extension.
    static ContentNode Open(const std::string& file);

    const JsonValue& Json() const { return *_json; }
    const std::string& File() const { return _file; }
    const std::string& Place() const { return _place; }

    /// "Door.template.json: children[Lamp].components.Light".
    std::string Where() const { return _place.empty() ? _file : _file + ": " + _place; }

    ContentNode At(std::string place, const JsonValue& json) const { return {_file, std::move(place), json}; }

    /// The members of an object, in the file's order.
    std::vector<std::pair<std::string, ContentNode>> Members() const;
    std::optional<ContentNode> Member(const std::string& name) const;
    /// The items of a list, which may hold at most `most`. One with a "name" is known by it in messages.
    std::vector<ContentNode> Items(std::size_t most) const;

    void AllowOnly(std::initializer_list<std::string_view> memberNames) const;

    template <class T>
    T As() const
    {
        T value{};
        Guard([&] { JsonReader().Read(TypeOf<T>(), &value, *_json); });
        return value;
    }

    [[noreturn]] void Fail(std::string_view message) const;
    /// Reports a fault as lying here, or, for one in another file, as reached from here.
    [[noreturn]] void Fail(const std::exception& fault) const;

    /// Reports a fault that `work` throws as lying here.
    void Guard(const std::function<void()>& work) const;

private:
    ContentNode(std::string file, std::string place, const JsonValue& json);

    std::string _file;
    std::string _place;
    const JsonValue* _json;
};
