#pragma once

#include "Engine/Reflection/TypeBuilder.h"

namespace PlinkardTools::Core {

/// A component class's place in the order of hooks, which its subclasses inherit. Lower orders come first.
struct ScriptExecutionOrderAttribute {
    int ExecutionOrder = 0;

    /// Marks the class and tells the engine: `ScriptExecutionOrderAttribute{-1000}.ApplyTo(type);`.
    template <class T>
    void ApplyTo(TypeBuilder<T>& type) const
    {
        type.With(*this);
        type.ExecutionOrder(ExecutionOrder);
    }
};

} // namespace PlinkardTools::Core
