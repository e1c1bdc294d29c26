/*
 * Registers a component whose Write method sends a message to the log, passing itself along.
 */
#include "Engine/Scene/LogWriter.h"

#include "Engine/Core/Log.h"

REGISTER_TYPE(LogWriter);

void LogWriter::Describe(TypeBuilder<LogWriter>& type)
{
    type.Method("Write", &LogWriter::Write).Parameter("message");
}

void LogWriter::Write(const std::string& message)
{
    Log::Write(LogType::Log, message, this);
}
