#pragma once

namespace PlinkardTools::TouchInput {

/// An attribute that notes where a class wants its hooks to run. `Core::ScriptExecutionOrderAttribute` is the one
/// that the engine obeys.
struct ScriptOrder {
    int order = 0;
};

} // namespace PlinkardTools::TouchInput
