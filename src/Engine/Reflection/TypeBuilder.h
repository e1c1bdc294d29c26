#pragma once

#include "Engine/Reflection/EnumNames.h"
#include "Engine/Reflection/Limits.h"
#include "Engine/Reflection/TypeShapes.h"
#include "Engine/Reflection/Types.h"

#include <bit>

/// Adds to the field just described.
class FieldBuilder {
public:
    explicit FieldBuilder(Field& field) : _field(field) {}

    FieldBuilder& With(std::any attribute);
    /// For state that the inspector or a clip reaches, but that is not loaded, saved or cloned.
    FieldBuilder& Transient();

private:
    Field& _field;
};

/// Adds to the method just described.
class MethodBuilder {
public:
    explicit MethodBuilder(Method& method) : _method(method) {}

    MethodBuilder& With(std::any attribute);
    /// Names the next parameter. An attribute given here is the parameter's own, such as its `Range`; `With`
    /// adds to the method.
    MethodBuilder& Parameter(std::string_view name, Value defaultValue = {}, std::any attribute = {});

private:
    Method& _method;
    std::size_t _named = 0;
};

/// What a class's `static void Describe(TypeBuilder<Self>& type)` fills in: the one list of its fields, marked
/// methods and attributes. Define `Describe` in the .cpp file, next to `REGISTER_TYPE`.
///
/// A class with nothing to add to its base needs no `Describe`.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// Brings in the description of the base class. `Component` and `Asset` go without saying; forgetting any
    /// other described base is an error as soon as the class is used.
    template <class B>
    void Base()
    {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        const auto start = std::bit_cast<char B::*>(std::ptrdiff_t{0});
        _type.base = &TypeOf<B>();
        _type.baseOffset = OffsetOf<char>(start);
    }

    template <class F, class Holder>
    FieldBuilder Field(std::string_view name, F Holder::*member)
    {
        return FieldBuilder(TypeShapes::AddField(_type.fields, name, TypeOf<F>(), OffsetOf<F>(member), nullptr));
    }

    template <class F>
    FieldBuilder StaticField(std::string_view name, F* address)
    {
        return FieldBuilder(TypeShapes::AddField(_type.staticFields, name, TypeOf<F>(), 0, address));
    }

    /// Makes a method of an object callable by name: from an event list, `Invoke` or the inspector.
    template <class Result, class Holder, class... Args>
    MethodBuilder Method(std::string_view name, Result (Holder::*method)(Args...))
    {
        return AddMethod<Args...>(
            name, false, [method](Object* instance, auto&... args) { (static_cast<T*>(instance)->*method)(args...); });
    }

    template <class Result, class... Args>
    MethodBuilder Method(std::string_view name, Result (*function)(Args...))
    {
        return AddMethod<Args...>(name, true, [function](Object*, auto&... args) { function(args...); });
    }

    /// An attribute of the class, which its subclasses inherit.
    void With(std::any attribute) { _type.attributes.Add(std::move(attribute)); }

    /// Lower orders get each hook first; the default is 0. Inherited.
    void ExecutionOrder(int order) { _type.executionOrder = order; }

    /// A component that is added to the same object first, when it is missing. Inherited.
    template <class C>
    void Requires()
    {
        _type.requiredComponents.push_back(&TypeOf<C>);
    }

    /// Lets content write the record as a `Form`. `convert` may throw `std::invalid_argument`.
    template <class Form>
    void Shorthand(T (*convert)(const Form&))
    {
        _type.shorthands.push_back({&TypeOf<Form>(), [convert](void* record, const void* form) {
                                        *static_cast<T*>(record) = convert(*static_cast<const Form*>(form));
                                    }});
    }

    /// A test of what content has set. It throws `std::invalid_argument`, which the loader reports with the place. A
    /// class may have several, each a rule of its own; they run in the order given.
    void Check(void (T::*check)() const)
    {
        _type.check = [earlier = std::move(_type.check), check](const void* instance) {
            if (earlier)
                earlier(instance);
            (static_cast<const T*>(instance)->*check)();
        };
    }

private:
    // In the C++ ABI of every platform that we build for, a pointer to a data member is its offset.
    template <class F>
    static std::ptrdiff_t OffsetOf(F T::*member)
    {
        return std::bit_cast<std::ptrdiff_t>(member);
    }

    template <class... Args, class Call>
    MethodBuilder AddMethod(std::string_view name, bool isStatic, Call call)
    {
        ::Method& method = TypeShapes::AddMethod(_type, name, isStatic, {&TypeOf<std::decay_t<Args>>()...});
        method.call = [call](Object* instance, [[maybe_unused]] std::span<const Value> arguments) {
            [&]<std::size_t... I>(std::index_sequence<I...>)
            {
                call(instance, *static_cast<std::decay_t<Args>*>(arguments[I].data.get())...);
            }
            (std::index_sequence_for<Args...>{});
        };
        return MethodBuilder(method);
    }

    Type& _type;
};

namespace TypeShapes {

template <class T>
void DescribeRecord(Type& type)
{
    TypeBuilder<T> builder(type);
    if constexpr (!requires { &T::Describe; }) {
        if constexpr (requires { Describe(builder); })
            Describe(builder);
        else
            static_assert(std::is_polymorphic_v<T>, "This type has no Describe");
    } else if constexpr (std::is_same_v<Describer<T>, T>) {
        if constexpr (requires { typename T::RootClass; }) {
            if constexpr (!std::is_same_v<typename T::RootClass, T>)
                builder.template Base<typename T::RootClass>();
        }
        T::Describe(builder);
        RequireBase(type, NearestDescribedBase<T>());
    } else {
        builder.template Base<Describer<T>>();
    }
    FinishRecord(type, std::is_trivially_copyable_v<T>);
}

} // namespace TypeShapes

template <class T>
const Type& TypeOf()
{
    // Set before it is filled in, so that a record may hold a list of its own kind.
    static Type* type = nullptr;
    if (!type) {
        type = &TypeShapes::NewType(typeid(T));
        TypeShapes::DescribeLifetime<T>(*type);
        if constexpr (requires { TypeShapes::DescribeShape(*type, std::type_identity<T>{}); })
            TypeShapes::DescribeShape(*type, std::type_identity<T>{});
        else
            TypeShapes::DescribeRecord<T>(*type);
    }
    return *type;
}
