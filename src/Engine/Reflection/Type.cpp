/*
 * Carries out the lookups, calls, creation and checks that work on a filled-in `Type`, without
 * knowing the C++ type behind it. Addresses travel as `void*` beside the `Type` that explains
 * them, and each step into a base or a field adds that part's offset. Failed lookups return null
 * or an empty place, while calls, creation and checks throw `std::invalid_argument`.
 */
#include "Engine/Reflection/Type.h"

#include "Engine/Reflection/Limits.h"

#include <fmt/core.h>

#include <algorithm>

void Attributes::Add(std::any attribute)
{
    _items.push_back(std::move(attribute));
}

void Attributes::Inherit(const Attributes& base)
{
    // Appended at the end, because `Find` returns the first match: a class's own mark then hides
    // its base's of the same type. This relies on the class's own being added first.
    _items.insert(_items.end(), base._items.begin(), base._items.end());
}

const std::any* Attributes::Find(const std::type_info& type) const
{
    const auto found = std::ranges::find_if(_items, [&](const std::any& item) { return item.type() == type; });
    return found != _items.end() ? &*found : nullptr;
}

void Method::Invoke(Object* instance, std::span<const Value> arguments) const
{
    if (arguments.size() > parameters.size())
        throw std::invalid_argument(fmt::format("Too many arguments for {}", name));

    std::vector<Value> complete;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        const Parameter& parameter = parameters[i];
        // With parameters a and b, where b defaults to 2, the single argument 5 gives 5 and 2. An
        // empty `Value` in the middle takes its default in the same way.
        const Value& value = i < arguments.size() && arguments[i] ? arguments[i] : parameter.defaultValue;
        // Types are compared by address and nothing is converted, so an int is refused where a
        // float is expected.
        if (!value || value.type != parameter.type)
            throw std::invalid_argument(fmt::format("{} needs a {} as argument {}", name, parameter.type->name, i + 1));
        if (const Range* range = parameter.attributes.Find<Range>()) {
            if (const auto outside = range->FirstOutside(*value.type, value.data.get()))
                throw std::invalid_argument(
                    fmt::format("{} takes a {} {}, not {}", name, parameter.name, range->Describe(), *outside));
        }
        complete.push_back(value);
    }
    // `call` indexes the list without checking it, so it must get exactly one value of the right
    // type for each parameter.
    call(instance, complete);
}

bool Type::DerivesFrom(const Type& other) const
{
    return this == &other || (base && base->DerivesFrom(other));
}

const Field* Type::FindField(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    return found != fields.end() ? &*found : nullptr;
}

const Method* Type::FindMethod(std::string_view methodName) const
{
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    return found != methods.end() ? &*found : nullptr;
}

Value Type::NewValue() const
{
    // `newValue` stays null for classes derived from `Object`, which go through `NewObject`, and
    // for types that cannot be default constructed.
    if (!newValue)
        throw std::invalid_argument(fmt::format("{} cannot be created as a value", name));
    return {this, newValue()};
}

std::unique_ptr<Object> Type::NewObject() const
{
    if (!newObject)
        throw std::invalid_argument(fmt::format("{} is abstract", name));
    std::unique_ptr<Object> object(newObject());
    object->_type = this;
    return object;
}

void Type::Check(const void* instance) const
{
    // The fields hold the bases' too, so what is required is checked once, before the checks that rely on it.
    Limits::CheckRequired(*this, instance);
    RunOwnChecks(instance);
}

void Type::RunOwnChecks(const void* instance) const
{
    // Bases run first. Each check casts the address straight to its own class, so the address must
    // move to the base's part before it is handed on.
    if (base)
        base->RunOwnChecks(static_cast<const std::byte*>(instance) + baseOffset);
    if (check)
        check(instance);
}

ValuePlace FindValue(Object& object, std::string_view path)
{
    ValuePlace place{&object.GetType(), InstanceOf(object)};
    for (;;) {
        const std::size_t dot = path.find('.');
        // For "color.a" the first round looks up "color" and the second "a". With no dot left,
        // `npos` makes `substr` take all that remains.
        const Field* field = place.type->FindField(path.substr(0, dot));
        // Also ends a path that tries to go on inside a number, a list or another type without
        // fields.
        if (!field)
            return {};
        // The right side is built in full from the old address before `place` is overwritten.
        place = {field->type, field->In(place.address), field};
        if (dot == std::string_view::npos)
            return place;
        path.remove_prefix(dot + 1);
    }
}
