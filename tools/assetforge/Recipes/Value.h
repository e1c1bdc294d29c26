#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Forge {

struct Node;

/// The limits of a number, both included.
struct Range {
    float Min = -1e5f;
    float Max = 1e5f;
};

constexpr Range Positive{1e-5f};
constexpr Range NotNegative{0};
constexpr Range Fraction{0, 1};

/// A word that a recipe may use, and what it stands for.
template <class T>
struct Option {
    std::string_view Name;
    T Meaning;
};

/// A view of one value of a `Recipe`, good for as long as the recipe is. Whatever is not as asked for throws an error
/// that names the file and the place. Reading a key is what makes it a known one, so no baker lists its keys.
class Value {
public:
    explicit Value(Node& node) : _node(&node) {}

    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;

    float Number(Range range = {}) const;
    int Integer(Range range = {}) const;
    bool Flag() const;
    const std::string& Text() const;
    /// A single number stands for the same on every axis.
    glm::vec2 Vec2(Range range = {}) const;
    glm::vec3 Vec3(Range range = {}) const;
    std::vector<Value> Items(std::size_t atLeast = 0) const;
    /// A list's items, or else this value alone.
    std::vector<Value> OneOrMany() const;
    /// The items of a list that must have just so many.
    std::vector<Value> Tuple(std::size_t count) const;

    template <class T, std::size_t Count>
    T Choose(const Option<T> (&options)[Count]) const
    {
        std::string_view names[Count];
        for (std::size_t i = 0; i < Count; ++i)
            names[i] = options[i].Name;
        return options[IndexAmong(names)].Meaning;
    }

    /// A member that must be there. A null counts as left out, which is how a recipe removes what it included.
    Value operator[](std::string_view key) const;
    std::optional<Value> Find(std::string_view key) const;
    std::vector<Value> Members() const;
    /// Its name in the object that holds it.
    const std::string& Key() const;

    // Members that may be left out.
    float Number(std::string_view key, float fallback, Range range = {}) const;
    int Integer(std::string_view key, int fallback, Range range = {}) const;
    bool Flag(std::string_view key, bool fallback = false) const;
    glm::vec2 Vec2(std::string_view key, glm::vec2 fallback, Range range = {}) const;
    glm::vec3 Vec3(std::string_view key, glm::vec3 fallback, Range range = {}) const;
    std::vector<Value> OneOrMany(std::string_view key) const;
    std::vector<Value> Members(std::string_view key) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    /// Fails at the first key, at any depth, that nobody has asked for.
    void RejectUnreadKeys() const;

private:
    std::size_t IndexAmong(std::span<const std::string_view> names) const;

    Node* _node;
};

} // namespace Forge
