#pragma once

#include "Engine/Reflection/Type.h"

/// The compact JSON of save files: members in declaration order, enumerations as numbers, floats in their shortest
/// form. References mean nothing outside the run, and are left out.
namespace Json {

std::string Write(const Type& type, const void* value);

/// Replaces the fields that the text names, keeps the others and ignores members that have no field.
/// Throws `std::invalid_argument`, saying where, and then has changed nothing.
void Overwrite(const Type& type, void* value, std::string_view text);

template <class T>
std::string Write(const T& value)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return Write(value.GetType(), InstanceOf(value));
    else
        return Write(TypeOf<T>(), &value);
}

template <class T>
void Overwrite(T& value, std::string_view text)
{
    if constexpr (std::is_base_of_v<Object, T>)
        Overwrite(value.GetType(), InstanceOf(value), text);
    else
        Overwrite(TypeOf<T>(), &value, text);
}

} // namespace Json
