#pragma once

#include "Engine/Core/System/DateTime.h"
#include "Engine/Reflection/TypeBuilder.h"

namespace PlinkardTools::Core::Save {

/// A date in a save file, kept as text to the second.
class SerializedDate {
public:
    static void Describe(TypeBuilder<SerializedDate>& type);

    void Set(DateTime date) { _text = date.ToString(); }

    /// The present moment, with an error logged, when the text is not a date.
    DateTime Get() const;
    std::optional<DateTime> TryGet() const { return DateTime::TryParse(_text); }
    bool IsValid() const { return TryGet().has_value(); }

private:
    std::string _text;
};

} // namespace PlinkardTools::Core::Save
