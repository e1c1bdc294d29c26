#pragma once

#include "Engine/Reflection/TypeBuilder.h"

namespace PlinkardTools::MobileDebugger {

/// What the value holds, when that is a `T`; else null.
template <class T>
const T* As(const Value& value)
{
    return value && value.type->Is<T>() ? static_cast<const T*>(value.data.get()) : nullptr;
}

/// A float or an integer; nothing for any other value.
std::optional<float> NumberOf(const Value& value);

/// Of a number or a text; empty for any other value.
std::string TextOf(const Value& value);

/// The value of an enumeration that has that place in ascending order.
Value EnumeratorAt(const Type& enumeration, int index);

} // namespace PlinkardTools::MobileDebugger
