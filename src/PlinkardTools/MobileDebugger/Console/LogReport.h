#pragma once

#include "PlinkardTools/MobileDebugger/Console/Logs.h"

/// The words of the mail that carries the log.
namespace PlinkardTools::MobileDebugger::LogReport {

std::string Subject();

/// In HTML: a few facts about the device, then the messages.
std::string Body(std::span<const Logs::Log> logs);

} // namespace PlinkardTools::MobileDebugger::LogReport
