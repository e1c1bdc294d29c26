#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Forge {

/// A JSON value that remembers where it was written, so that an error can still point there after includes and
/// templates have been merged. Bakers read it through `Value`.
struct Node {
    enum class Type { Null, Flag, Number, Text, List, Object };

    /// Parses a whole file, whose name is for the errors. Keys called "note" are comments, and are dropped.
    static Node Parse(const std::string& json, const std::string& fileName);

    Node* Find(std::string_view key);
    /// Removes a member and returns it; a null when there was none.
    Node Take(std::string_view key);
    /// Lays another value over this one: objects are merged key by key, and anything else is replaced.
    void Overlay(Node other);
    [[noreturn]] void Fail(std::string_view problem) const;

    Type Kind = Type::Null;
    /// Its name in the object that holds it.
    std::string Key;
    /// "Hero.model.json: parts[2].size"
    std::string Place;
    double Number = 0;
    std::string Text;
    /// A list's items or an object's members, in the order written.
    std::vector<Node> Children;
    bool WasRead = false;
};

/// The text as a JSON string, with its quotes.
std::string QuoteJson(const std::string& text);

} // namespace Forge
