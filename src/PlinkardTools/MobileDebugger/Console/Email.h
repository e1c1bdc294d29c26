#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Services/Mail.h"

#include <filesystem>

namespace PlinkardTools::MobileDebugger {

/// Sends mail from the `MobileDebugger`'s account, through the server that `MailVariables` name. Whatever keeps a mail
/// from going is logged as an error.
class Email final : public Component {
public:
    /// Returns at once.
    void Send(std::string receiver, std::string subject, std::string body, bool withScreenshot);

    static MailMessage Build(std::string receiver, std::string subject, std::string body);

    /// The path of today's screenshot in the data folder, which is written at the end of this frame.
    std::filesystem::path Screenshot();

private:
    void OnCreate() override;

    Routine Throw(MailMessage mail, bool withScreenshot);
};

} // namespace PlinkardTools::MobileDebugger
