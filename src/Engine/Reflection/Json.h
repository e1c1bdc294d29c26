#pragma once

#include "Engine/Reflection/Type.h"

/// The compact JSON of save files: members in declaration order, enumerations as numbers, floats in their shortest
/// form. References mean nothing outside the run, and are left out.
namespace Json {

/// Marks a field that is written but never read back: `.With(Json::WriteOnly{})`. Content still sets it.
struct WriteOnly {};
/// Marks a list or map that a file may hold as null, for empty: `.With(Json::NullIsEmpty{})`. On any other field
/// it changes nothing.
struct NullIsEmpty {};

std::string Write(const Type& type, const void* value);

/// Replaces the fields that the text names, keeps the others and ignores members that have no field.
/// Throws `std::invalid_argument`, saying where, and then has changed nothing.
void Overwrite(const Type& type, void* value, std::string_view text);

/// The same document as MessagePack, and back. Both throw `std::invalid_argument`.
std::string ToBinary(std::string_view text);
std::string FromBinary(std::string_view bytes);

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
