/*
 * Stores the date as a single string field and parses it anew at each request, so bad text
 * surfaces only then.
 */
#include "PlinkardTools/Core/Save/SerializedDate.h"

#include "Engine/Core/Log.h"

namespace PlinkardTools::Core::Save {

void SerializedDate::Describe(TypeBuilder<SerializedDate>& type)
{
    type.Field("sDate", &SerializedDate::_text);
}

DateTime SerializedDate::Get() const
{
    if (const auto date = TryGet())
        return *date;
    Log::Error("cant parse {}", _text);
    return DateTime::Now();
}

} // namespace PlinkardTools::Core::Save
