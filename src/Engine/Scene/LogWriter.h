#pragma once

#include "Engine/Scene/Component.h"

/// Lets content write a line to the log, as the target of an event list: to see whether and when the list is called.
class LogWriter final : public Component {
public:
    static void Describe(TypeBuilder<LogWriter>& type);

    void Write(const std::string& message);
};
