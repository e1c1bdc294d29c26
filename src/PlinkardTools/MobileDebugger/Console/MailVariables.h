#pragma once

/// The environment variables that set up the report mail. None of their values is built in, but for the port.
namespace PlinkardTools::MobileDebugger::MailVariables {

inline constexpr const char* Host = "HOLLOWMERE_MAIL_HOST";
inline constexpr const char* Address = "HOLLOWMERE_MAIL_ADDRESS";
inline constexpr const char* Password = "HOLLOWMERE_MAIL_PASSWORD";
inline constexpr const char* Receiver = "HOLLOWMERE_MAIL_RECEIVER";

// These two may be left out.
inline constexpr const char* Port = "HOLLOWMERE_MAIL_PORT";
inline constexpr const char* CaFile = "HOLLOWMERE_MAIL_CA_FILE";

} // namespace PlinkardTools::MobileDebugger::MailVariables
