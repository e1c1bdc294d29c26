#pragma once

#include "Engine/Reflection/Type.h"

namespace PlinkardTools::RemoteConfigs {

/// One remotely tuned static field, and the text that was last applied to it.
class RemoteConfig {
public:
    static void Describe(TypeBuilder<RemoteConfig>& type);

    RemoteConfig() = default;
    RemoteConfig(std::string key, std::string description, const Field& field, std::string value);

    const std::string& Key() const { return _key; }
    const std::string& Description() const { return _description; }
    /// For display: "Int", "Float", "Bool", "String" or the name of another type.
    const std::string& GetType() const { return _type; }
    const std::string& GetValue() const { return _value; }
    /// Null in a record that was read from content.
    const Field* GetField() const { return _field; }

    /// Writes the field if the text parses as its type, and keeps the text in the preferences either way.
    void SetValue(std::string value);
    /// Applies the text that an earlier run kept. False when there is none.
    bool ResetToPlayerPrefValue();

private:
    void WriteField() const;

    std::string _key;
    std::string _description;
    std::string _type;
    std::string _value;
    /// Descriptions last for the whole run.
    const Field* _field = nullptr;
};

} // namespace PlinkardTools::RemoteConfigs
