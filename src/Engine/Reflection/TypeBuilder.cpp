/*
 * Holds the parts of building a `Type` that need no template. `NewType` makes the empty entry, the
 * `Add` functions and the builders fill it while a `Describe` runs, and `FinishRecord` then merges
 * in the base. That merge comes last, so that the class's own methods and attributes are already
 * there to take precedence.
 */
#include "Engine/Reflection/TypeBuilder.h"

#include "Engine/Core/Text/TypeName.h"

#include <fmt/core.h>

#include <algorithm>
#include <deque>

FieldBuilder& FieldBuilder::With(std::any attribute)
{
    _field.attributes.Add(std::move(attribute));
    return *this;
}

FieldBuilder& FieldBuilder::Transient()
{
    _field.isTransient = true;
    return *this;
}

MethodBuilder& MethodBuilder::With(std::any attribute)
{
    _method.attributes.Add(std::move(attribute));
    return *this;
}

MethodBuilder& MethodBuilder::Parameter(std::string_view name, Value defaultValue, std::any attribute)
{
    ::Parameter& parameter = _method.parameters.at(_named++);
    // `at` throws `std::out_of_range` when more names are given than the method has parameters.
    // The position is kept in this builder, so names must be chained in the method's own order.
    parameter.name = name;
    parameter.defaultValue = std::move(defaultValue);
    if (attribute.has_value())
        parameter.attributes.Add(std::move(attribute));
    return *this;
}

namespace {

void InheritFromBase(Type& type)
{
    const Type& base = *type.base;
    std::vector<Field> inherited = base.fields;
    // The base's offsets count from the base's start: a field at 8 in a base that sits at 16 ends
    // up at 24.
    for (Field& field : inherited)
        field.offset += type.baseOffset;
    type.fields.insert(type.fields.begin(), inherited.begin(), inherited.end());

    for (const Method& method : base.methods) {
        // A method of the same name in the class hides the base's, whatever its parameters are.
        // Static ones stay with the class that declared them.
        if (!method.isStatic && !type.FindMethod(method.name))
            type.methods.push_back(method);
    }
    type.attributes.Inherit(base.attributes);
    type.requiredComponents.insert(type.requiredComponents.begin(), base.requiredComponents.begin(),
                                   base.requiredComponents.end());
    // 0 counts as not set, so a class cannot return to 0 under a base that has another order.
    if (type.executionOrder == 0)
        type.executionOrder = base.executionOrder;
}

} // namespace

namespace TypeShapes {

Type& NewType(const std::type_info& info)
{
    // Never freed: statics that end after this one would may still hold described values.
    static auto& types = *new std::deque<Type>;
    // A deque keeps its entries in place as it grows. `TypeOf` holds on to this address, and
    // describing a field may add further types while this one is still being filled in.
    Type& type = types.emplace_back();
    type.info = &info;
    type.fullName = FullTypeName(info);
    type.name = info == typeid(std::string) ? "string" : Unqualified(type.fullName);
    return type;
}

Field& AddField(std::vector<Field>& fields, std::string_view name, const Type& type, std::ptrdiff_t offset,
                void* staticAddress)
{
    // The reference holds only until the next field is added, since the vector may then move its
    // entries.
    return fields.emplace_back(Field{std::string(name), &type, offset, staticAddress});
}

Method& AddMethod(Type& type, std::string_view name, bool isStatic, std::initializer_list<const Type*> parameters)
{
    Method& method = type.methods.emplace_back(Method{std::string(name), isStatic});
    for (const Type* parameter : parameters)
        method.parameters.push_back({{}, parameter, {}});
    return method;
}

void RequireBase(const Type& type, const std::type_info* describedBase)
{
    // Null means that no described base was found or that the compiler cannot list bases, so there
    // is nothing to compare.
    if (!describedBase)
        return;
    // Walks the whole chain, so naming a class further down that itself derives from the expected
    // base passes too.
    for (const Type* base = type.base; base; base = base->base) {
        if (*base->info == *describedBase)
            return;
    }
    throw std::logic_error(
        fmt::format("{}::Describe must call type.Base<{}>()", type.name, ShortTypeName(*describedBase)));
}

void FinishRecord(Type& type, bool isTriviallyCopyable)
{
    if (type.base)
        InheritFromBase(type);
    // A transient field rules out a plain copy, because `assign` would copy it along with the
    // rest. The inherited fields are already in the list and count as well.
    const auto isPlain = [](const Field& field) { return field.type->isPlain && !field.isTransient; };
    type.isPlain = isTriviallyCopyable && std::ranges::all_of(type.fields, isPlain);
}

} // namespace TypeShapes
