/*
 * Maps the kinds of C++ type that `TypeOf` meets onto the entries of a `Type`. `TypeOf` calls
 * `NewType`, then `DescribeLifetime` for how values are made and copied, then the `DescribeShape`
 * overload that fits the `std::type_identity` tag; a type that fits none is described as a record.
 * The accessors are lambdas without captures that take `void*` and cast it back, so a caller must
 * pass the address of exactly the type described. Element types go through `TypeOf` in turn, which
 * is how nested containers work.
 */
#pragma once

// The inside of TypeOf: how each kind of C++ type maps onto a Type.

#include "Engine/Core/Math/Color.h"
#include "Engine/Core/Math/Rect.h"
#include "Engine/Reflection/EnumNames.h"

#include <limits>
#include <map>
#include <optional>

// Content writes these as lists of numbers; a rotation as its three Euler angles.
void Describe(TypeBuilder<Vec2>& type);
void Describe(TypeBuilder<Vec3>& type);
void Describe(TypeBuilder<Vec4>& type);
void Describe(TypeBuilder<Vec2Int>& type);
void Describe(TypeBuilder<Vec3Int>& type);
void Describe(TypeBuilder<Quat>& type);
void Describe(TypeBuilder<Rect>& type);
void Describe(TypeBuilder<Color>& type);

namespace TypeShapes {

Type& NewType(const std::type_info& info);
Field& AddField(std::vector<Field>& fields, std::string_view name, const Type& type, std::ptrdiff_t offset,
                void* staticAddress);
Method& AddMethod(Type& type, std::string_view name, bool isStatic, std::initializer_list<const Type*> parameters);
void RequireBase(const Type& type, const std::type_info* describedBase);
void FinishRecord(Type& type, bool isTriviallyCopyable);

// Declared only to be named inside `decltype`. An inherited static `Describe` still has the
// parameter type of the class that wrote it, so deducing `B` finds that class.
template <class B>
B* DescriberOf(void (*)(TypeBuilder<B>&));

/// The class whose `Describe` a `T` has: itself, or the base that it inherits it from.
template <class T>
using Describer = std::remove_pointer_t<decltype(DescriberOf(&T::Describe))>;

template <class... Bases>
struct BaseList {
    static const std::type_info* FirstDescribed()
    {
        // The fold visits the bases in declaration order, and `Consider` keeps the first hit and
        // passes over the rest.
        const std::type_info* found = nullptr;
        (Consider<Bases>(found), ...);
        return found;
    }

    template <class B>
    static void Consider(const std::type_info*& found)
    {
        // Records the class that wrote the `Describe`, not `B` itself. If `B` merely inherits it
        // from `A`, `A` is the one that must appear in the chain of bases.
        if constexpr (requires { &B::Describe; })
            found = found ? found : &typeid(Describer<B>);
    }
};

/// Only g++ can list a class's bases, which is why `Describe` names its base and this merely checks it.
template <class T>
const std::type_info* NearestDescribedBase()
{
#if defined(__GNUC__) && !defined(__clang__)
    return BaseList<__direct_bases(T)...>::FirstDescribed();
#else
    // Null makes `RequireBase` accept the class unchecked, so a forgotten `Base` call only shows
    // up in a g++ build.
    return nullptr;
#endif
}

template <class T>
void DescribeLifetime(Type& type)
{
    // A class that merely lacks a default constructor is marked abstract as well, and gets neither
    // of the two makers.
    if constexpr (!std::is_default_constructible_v<T>)
        type.isAbstract = true;
    else if constexpr (std::is_base_of_v<Object, T>)
        type.newObject = []() -> Object* { return new T; };
    else
        type.newValue = [] {
            // The parentheses in `new T()` matter: they start a plain number at zero, where `new
            // T` would leave it unset.
            return std::shared_ptr<void>(new T(), [](void* value) { delete static_cast<T*>(value); });
        };

    // For other types `assign` stays null, so it may be called only after a test of it or of
    // `isPlain`.
    if constexpr (std::is_trivially_copyable_v<T> || std::is_same_v<T, std::string>)
        type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
}

// `T` is the type as stored and `Number` the one that gives its range; they differ for an
// enumeration, whose range is that of its underlying type and not of its named values.
template <class T, class Number>
void DescribeInteger(Type& type)
{
    // The limits are kept as `std::int64_t`. The largest unsigned 32-bit number, 4294967295, fits
    // there, but the largest unsigned 64-bit one does not.
    static_assert(std::is_signed_v<Number> || sizeof(Number) < sizeof(std::int64_t), "Too wide: use std::int64_t");
    // `set` casts without looking at `min` and `max`: 300 put into an unsigned 8-bit integer would
    // become 44. The comparison has to happen before the call.
    type.integer = {std::numeric_limits<Number>::min(), std::numeric_limits<Number>::max(),
                    [](const void* value) { return static_cast<std::int64_t>(*static_cast<const T*>(value)); },
                    [](void* value, std::int64_t number) { *static_cast<T*>(value) = static_cast<T>(number); }};
}

template <class T>
void DescribeShape(Type& type, std::type_identity<T>) requires std::is_arithmetic_v<T> || std::is_enum_v<T> ||
    std::is_same_v<T, std::string>
{
    type.isPlain = true;
    // Tested first because `bool` is an integral type too and would otherwise be taken for an
    // integer.
    if constexpr (std::is_same_v<T, bool>) {
        type.kind = Type::Kind::Bool;
    } else if constexpr (std::is_floating_point_v<T>) {
        type.kind = std::is_same_v<T, float> ? Type::Kind::Float : Type::Kind::Double;
    } else if constexpr (std::is_integral_v<T>) {
        type.kind = Type::Kind::Integer;
        DescribeInteger<T, T>(type);
    } else if constexpr (std::is_enum_v<T>) {
        // An enumeration without `class` converts to `int` by itself, which is what this tells
        // apart.
        static_assert(!std::is_convertible_v<T, int>, "Only an enum class can be described");
        type.kind = Type::Kind::Enum;
        DescribeInteger<T, std::underlying_type_t<T>>(type);
        EnumNames::Read(type, EnumNames::SpellCandidates<T>(std::make_index_sequence<EnumNames::CandidateCount>{}));
    } else {
        type.kind = Type::Kind::String;
    }
}

template <class T>
void DescribeShape(Type& type, std::type_identity<Ref<T>>)
{
    type.kind = Type::Kind::Reference;
    // A filter and not `TypeOf<T>()`, so a reference does not pull in the description of its
    // target, and two classes may refer to each other. `isPlain` stays false here, which also
    // keeps a record that holds a reference from being plain.
    type.target = ClassFilter::Of<T>();
}

template <class T>
void DescribeShape(Type& type, std::type_identity<std::vector<T>>)
{
    using List = std::vector<T>;
    type.kind = Type::Kind::List;
    // May still be half filled in when a record holds a list of its own kind, so nothing but its
    // address is used here.
    type.element = &TypeOf<T>();
    // `add` ignores the key and returns the new last element. That address holds only until the
    // next `add`, which may move the whole list, so an element must be filled before another is
    // added.
    type.container = {[](void* list) { static_cast<List*>(list)->clear(); },
                      [](void* list, std::string_view) -> void* { return &static_cast<List*>(list)->emplace_back(); },
                      [](const void* list, const Type::ContainerAccess::Visitor& visit) {
                          for (const T& element : *static_cast<const List*>(list))
                              visit({}, &element);
                      }};
}

template <class T>
void DescribeShape(Type& type, std::type_identity<std::map<std::string, T>>)
{
    using Map = std::map<std::string, T>;
    type.kind = Type::Kind::Map;
    type.element = &TypeOf<T>();
    // A key added twice yields the element that is already there, with its earlier content, and
    // the map does not grow. Unlike in a list, the addresses of other elements stay good.
    type.container = {
        [](void* map) { static_cast<Map*>(map)->clear(); },
        [](void* map, std::string_view key) -> void* { return &(*static_cast<Map*>(map))[std::string(key)]; },
        [](const void* map, const Type::ContainerAccess::Visitor& visit) {
            // Runs in the sorted order of the keys, not in the order in which they were added.
            for (const auto& [key, element] : *static_cast<const Map*>(map))
                visit(key, &element);
        }};
}

template <class T>
void DescribeShape(Type& type, std::type_identity<std::optional<T>>)
{
    using Optional = std::optional<T>;
    type.kind = Type::Kind::Optional;
    type.element = &TypeOf<T>();
    // Lets an optional pass for a list of at most one entry. A second `add` replaces the held
    // value with a fresh one and does not add to it.
    type.container = {
        [](void* optional) { static_cast<Optional*>(optional)->reset(); },
        [](void* optional, std::string_view) -> void* { return &static_cast<Optional*>(optional)->emplace(T()); },
        [](const void* optional, const Type::ContainerAccess::Visitor& visit) {
            if (const Optional& held = *static_cast<const Optional*>(optional))
                visit({}, &*held);
        }};
}

template <class T>
void DescribeShape(Type& type, std::type_identity<std::shared_ptr<T>>)
{
    using Pointer = std::shared_ptr<T>;
    type.kind = Type::Kind::Polymorphic;
    type.element = &TypeOf<T>();
    // `container` stays unset, so `IsSaved` answers true without asking the element. `set` casts
    // the `void` pointer back without adjusting it, so it must already point at the `T` part of
    // the record; the ownership is shared as usual.
    type.polymorphic = {[](const void* pointer) -> std::pair<const std::type_info*, const void*> {
                            const T* record = static_cast<const Pointer*>(pointer)->get();
                            // `typeid` gives the class that the record really has, and the cast to
                            // `void` gives the start of the whole object, from which that class's
                            // offsets count. Both need `T` to have a virtual function. A null
                            // pointer yields null for both, since the cast passes null through.
                            return {record ? &typeid(*record) : nullptr, dynamic_cast<const void*>(record)};
                        },
                        [](void* pointer, std::shared_ptr<void> record) {
                            *static_cast<Pointer*>(pointer) = std::static_pointer_cast<T>(record);
                        }};
}

} // namespace TypeShapes
