#pragma once

#include "Engine/Reflection/Type.h"

/// Calls that content wires up: `[{"target": "../Door#Door", "method": "Open", "argument": "2.5"}]`.
/// The method is one that the target's class describes, with one parameter at most.
class EventList {
public:
    struct Call {
        Ref<Object> target;
        std::string method;
        /// The text itself for a text parameter, else JSON. Left out, the parameter takes its default.
        std::string argument;

        static void Describe(TypeBuilder<Call>& type);
        void Check() const;
    };

    static void Describe(TypeBuilder<EventList>& type);

    /// Makes the calls in order, passing over targets that are gone.
    void Invoke() const;

    std::vector<Call> calls;
};
