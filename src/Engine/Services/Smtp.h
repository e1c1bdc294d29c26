#pragma once

#include "Engine/Services/Mail.h"

#include <stop_token>

/// The inside of `Mail`: one conversation with a server.
namespace Smtp {

/// Blocks until the server has taken the message, or for about a second after a stop is requested. It touches nothing
/// of the engine, so any thread may call it. Throws `std::runtime_error`, whose text never holds the password.
void Deliver(const MailAccount& account, const MailMessage& message, std::stop_token stop);

} // namespace Smtp
