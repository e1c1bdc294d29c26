#include "Engine/Services/Mail.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/FrameLoop.h"
#include "Engine/Services/Smtp.h"

#include <future>

namespace {

using namespace std::string_view_literals;

struct Transfer {
    std::string receiver;
    std::stop_source stop;
    /// Waits for its thread when it is destroyed.
    std::future<void> outcome;

    bool IsOver() const { return outcome.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }
};

std::vector<Transfer> transfers;

/// Such a text could add headers, or commands to the server, of its own.
bool BreaksLine(std::string_view text)
{
    return text.find_first_of("\r\n\0"sv) != std::string_view::npos;
}

bool HasBrokenHeader(const MailMessage& message)
{
    const auto& file = message.attachment;
    return BreaksLine(message.sender) || BreaksLine(message.receiver) || BreaksLine(message.subject) ||
           (file && (BreaksLine(file->fileName) || BreaksLine(file->mediaType)));
}

void Conclude(Transfer transfer, LogType failureType)
{
    try {
        transfer.outcome.get();
    } catch (const std::exception& error) {
        Log::Write(failureType, fmt::format("The mail to {} was not sent: {}", transfer.receiver, error.what()));
    }
}

/// The log belongs to the main thread, so outcomes wait here to be collected.
void ConcludeFinished()
{
    for (Transfer& transfer : std::exchange(transfers, {})) {
        if (transfer.IsOver())
            Conclude(std::move(transfer), LogType::Error);
        else
            transfers.push_back(std::move(transfer));
    }
}

void AbandonAll()
{
    ConcludeFinished();
    for (Transfer& transfer : transfers)
        transfer.stop.request_stop();
    for (Transfer& transfer : std::exchange(transfers, {}))
        Conclude(std::move(transfer), LogType::Warning);
}

const FrameSystem collector(FramePhase::Input, &ConcludeFinished);
const FrameSystem closer(FramePhase::Shutdown, &AbandonAll);

} // namespace

void Mail::Send(MailAccount account, MailMessage message)
{
    if (HasBrokenHeader(message)) {
        Log::Error("The mail was not sent: one of its headers holds a line break");
        return;
    }
    Transfer transfer{message.receiver};
    transfer.outcome = std::async(std::launch::async, &Smtp::Deliver, std::move(account), std::move(message),
                                  transfer.stop.get_token());
    transfers.push_back(std::move(transfer));
}

bool Mail::IsSending()
{
    return !transfers.empty();
}

std::string Mail::EscapeHtml(std::string_view text)
{
    std::string escaped;
    for (const char character : text) {
        switch (character) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += character;
        }
    }
    return escaped;
}
