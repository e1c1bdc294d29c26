/*
 * Converts between typed values and the numbers, texts and list places that the editors work with,
 * where a value of an unsuitable type gives an empty result and no error.
 */
#include "PlinkardTools/MobileDebugger/Editors/Values.h"

#include "Engine/Core/Text/Format.h"

namespace PlinkardTools::MobileDebugger {

std::optional<float> NumberOf(const Value& value)
{
    // A float is exact only up to 16777216, so 16777217 comes out as 16777216.
    if (const int* whole = As<int>(value))
        return static_cast<float>(*whole);
    if (const float* number = As<float>(value))
        return *number;
    return {};
}

std::string TextOf(const Value& value)
{
    if (const int* whole = As<int>(value))
        return Format::Number(*whole);
    if (const float* number = As<float>(value))
        return Format::Number(*number);
    const auto* text = As<std::string>(value);
    return text ? *text : std::string();
}

Value EnumeratorAt(const Type& enumeration, int index)
{
    const Value value = enumeration.NewValue();
    // The index is a place and not a number: with enumerators 1, 5 and 10, index 1 stores 5. `at`
    // throws for a place outside the list.
    enumeration.integer.set(value.data.get(), enumeration.enumerators.at(index).value);
    return value;
}

} // namespace PlinkardTools::MobileDebugger
