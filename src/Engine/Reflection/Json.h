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

/// What `ReadSave` could not take as the file wrote it, each as "place: what was wrong".
struct Salvage {
    /// Values of the wrong kind, such as `true` for a number or `null` in a list of them: each field or list entry
    /// kept what it held before. Also the entries of a list past its most, which only the first are read of.
    std::vector<std::string> lost;
    /// Numbers beyond what their field's type can hold, brought to the nearest that its range allows.
    std::vector<std::string> clamped;

    bool IsWhole() const { return lost.empty(); }
};

/// As `Overwrite`, for a save that another program may have written or touched: a value that cannot be used costs
/// that value alone, and a number too large for its field is brought within it, where `Overwrite` refuses the whole.
/// Throws `std::invalid_argument`, and then has changed nothing, only for text that is no JSON or no value of the type
/// at its top.
Salvage ReadSave(const Type& type, void* value, std::string_view text);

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

template <class T>
Salvage ReadSave(T& value, std::string_view text)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return ReadSave(value.GetType(), InstanceOf(value), text);
    else
        return ReadSave(TypeOf<T>(), &value, text);
}

} // namespace Json
