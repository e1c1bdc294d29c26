/*
 * Applies a text to a static field through the field's reflected type and address, and stores the
 * text in the preferences for a later run. New and restored texts both go through SetValue. A
 * record without a field just keeps its text.
 */
#include "PlinkardTools/RemoteConfigs/RemoteConfig.h"

#include "Engine/Core/System/Preferences.h"
#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"

namespace PlinkardTools::RemoteConfigs {

namespace {

std::string DisplayName(const Type& type)
{
    if (type.Is<int>())
        return "Int";
    if (type.Is<float>())
        return "Float";
    if (type.Is<bool>())
        return "Bool";
    return type.Is<std::string>() ? "String" : type.name;
}

template <class T>
void WriteIfOfType(const Field& field, std::optional<T> value)
{
    // The type check is what makes the cast valid. On a failed parse or another type, the field
    // keeps its value.
    if (value && field.type->Is<T>())
        *static_cast<T*>(field.staticAddress) = std::move(*value);
}

} // namespace

void RemoteConfig::Describe(TypeBuilder<RemoteConfig>& type)
{
    type.Field("key", &RemoteConfig::_key);
    type.Field("description", &RemoteConfig::_description);
    type.Field("type", &RemoteConfig::_type);
    type.Field("value", &RemoteConfig::_value);
}

RemoteConfig::RemoteConfig(std::string key, std::string description, const Field& field, std::string value)
    : _key(std::move(key)), _description(std::move(description)), _type(DisplayName(*field.type)),
      _value(std::move(value)), _field(&field)
{}

void RemoteConfig::SetValue(std::string value)
{
    _value = std::move(value);
    if (_field)
        WriteField();
    Preferences::SetString(_key, _value);
}

void RemoteConfig::WriteField() const
{
    // The field's type decides which of the four calls writes, not the look of the text: "1" may
    // parse as an int too, but a float field takes it from the float call.
    WriteIfOfType(*_field, Parse::Bool(_value));
    WriteIfOfType(*_field, Parse::Int(_value));
    WriteIfOfType(*_field, Parse::Float(_value));
    WriteIfOfType(*_field, std::optional(_value));
}

bool RemoteConfig::ResetToPlayerPrefValue()
{
    // Asked first, so that a stored empty text is told apart from none.
    if (!Preferences::HasKey(_key))
        return false;
    SetValue(Preferences::GetString(_key));
    Log::Info("[RemoteConfig] Set last known value to {} at {} ", _key, _value);
    return true;
}

} // namespace PlinkardTools::RemoteConfigs
