#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A mail server that offers STARTTLS, and a login on it.
struct MailAccount {
    static constexpr int SubmissionPort = 587;

    std::string host;
    int port = SubmissionPort;
    std::string user;
    std::string password;
    /// The authorities that may vouch for the server, as a PEM file; the system's when empty.
    std::string caFile;
};

struct MailMessage {
    struct Attachment {
        std::string fileName;
        std::string mediaType;
        std::string bytes;
    };

    std::string sender;
    std::string receiver;
    std::string subject;
    /// In UTF-8.
    std::string htmlBody;
    std::optional<Attachment> attachment;
};

/// Sends mail in the background, and only over TLS to a server whose certificate holds.
namespace Mail {

/// Returns at once. A failure is logged as an error, in this frame or a later one; a line break in an address, the
/// subject or a file's name is one. Quitting gives up on what is still under way.
void Send(MailAccount account, MailMessage message);

/// True until the outcome of every send is known.
bool IsSending();

/// Makes any text safe to stand in a body.
std::string EscapeHtml(std::string_view text);

} // namespace Mail
