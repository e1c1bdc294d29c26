#pragma once

#include <string>

/// Marks for build and editor tooling, put on a class or a member with `With` in its `Describe`.
namespace PlinkardTools::Core::Attributes {

/// Names a scripting symbol that the class needs.
class ScriptingSymbolAttribute {
public:
    /// The one that the toolkit's core itself needs.
    static constexpr std::string_view CoreSymbol = "PLINKARDCORE";

    explicit ScriptingSymbolAttribute(std::string value) : _value(std::move(value)) {}

    const std::string& Value() const { return _value; }

private:
    std::string _value;
};

/// On a method that sets up the build settings.
struct SetupBuildSettingAttribute {};
/// On a method that sets them up from a `BuildSettingJSON`.
struct SetupBuildSettingJSONAttribute {};

/// On a field that the normal inspector leaves out.
struct HideInNormalInspectorAttribute {};
/// On a field that is edited as a choice of layer.
struct LayerDropdownAttribute {};
/// On a field that is edited as a choice of tag.
struct TagDropdownAttribute {};

} // namespace PlinkardTools::Core::Attributes
