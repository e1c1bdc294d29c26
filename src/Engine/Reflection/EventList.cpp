/*
 * Turns calls written as text into method calls through reflection. MethodOf finds the method by
 * name and ArgumentsOf converts the text to its parameter's type; Check and Invoke both go through
 * the two, so a call that does not fit can be refused before it is made.
 */
#include "Engine/Reflection/EventList.h"

#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <fmt/core.h>

namespace {

const Method& MethodOf(const EventList::Call& call)
{
    const Type& type = call.target->GetType();
    const Method* method = type.FindMethod(call.method);
    if (!method || method->parameters.size() > 1)
        throw std::invalid_argument(fmt::format("{} has no method \"{}\" to call", type.name, call.method));
    return *method;
}

std::vector<Value> ArgumentsOf(const EventList::Call& call, const Method& method)
{
    if (method.parameters.empty()) {
        if (!call.argument.empty())
            throw std::invalid_argument(fmt::format("{} takes no argument", method.name));
        return {};
    }

    const Parameter& parameter = method.parameters.front();
    // The default comes before the text case: an empty argument gives a text parameter its default
    // if it has one, else the empty text.
    if (call.argument.empty() && parameter.defaultValue)
        return {parameter.defaultValue};
    if (parameter.type->kind == Type::Kind::String)
        return {Value::Of(call.argument)};
    if (call.argument.empty())
        throw std::invalid_argument(fmt::format("{} needs an argument", method.name));

    const Value value = parameter.type->NewValue();
    Json::Overwrite(*value.type, value.data.get(), call.argument);
    return {value};
}

} // namespace

void EventList::Call::Describe(TypeBuilder<Call>& type)
{
    type.Field("target", &Call::target).With(Required{});
    type.Field("method", &Call::method);
    type.Field("argument", &Call::argument);
    type.Check(&Call::Check);
}

void EventList::Call::Check() const
{
    if (!target)
        throw std::invalid_argument("a call needs a target");
    // The result is dropped; this runs for what it throws.
    ArgumentsOf(*this, MethodOf(*this));
}

void EventList::Describe(TypeBuilder<EventList>& type)
{
    type.Field("calls", &EventList::calls).With(Optional{});
    type.Shorthand(+[](const std::vector<Call>& calls) { return EventList{calls}; });
}

void EventList::Invoke() const
{
    // A copy, since a call may change the list.
    for (const Call& call : std::vector(calls)) {
        // Looked at only when its turn comes, as an earlier call may have destroyed the target.
        // MethodOf needs one that exists.
        if (!call.target)
            continue;
        const Method& method = MethodOf(call);
        method.Invoke(call.target.Get(), ArgumentsOf(call, method));
    }
}
