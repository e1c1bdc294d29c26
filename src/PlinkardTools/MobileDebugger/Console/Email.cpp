#include "PlinkardTools/MobileDebugger/Console/Email.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/DateTime.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/Graphics/Images/ScreenCapture.h"
#include "PlinkardTools/MobileDebugger/Console/MailVariables.h"
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

namespace PlinkardTools::MobileDebugger {

namespace {

/// Nothing, with an error for each setting at fault, unless they are all there.
std::optional<MailAccount> AccountFor(const MailMessage& mail)
{
    constexpr int MaxPort = 65535;

    MailAccount account{.host = Application::EnvironmentVariable(MailVariables::Host),
                        .user = MobileDebugger::Address,
                        .password = MobileDebugger::Password,
                        .caFile = Application::EnvironmentVariable(MailVariables::CaFile)};
    if (const std::string port = Application::EnvironmentVariable(MailVariables::Port); !port.empty())
        account.port = Parse::Int(port).value_or(0);

    bool isComplete = true;
    const auto require = [&](bool condition, const char* variable, const char* fault = "is not set") {
        if (!condition)
            Log::Error("The mail was not sent: {} {}", variable, fault);
        isComplete &= condition;
    };
    require(!account.host.empty(), MailVariables::Host);
    require(account.port > 0 && account.port <= MaxPort, MailVariables::Port, "is not a port's number");
    require(!account.user.empty(), MailVariables::Address);
    require(!account.password.empty(), MailVariables::Password);
    require(!mail.receiver.empty(), MailVariables::Receiver);
    return isComplete ? std::optional(account) : std::nullopt;
}

bool TryAttach(MailMessage& mail, const std::filesystem::path& png)
{
    try {
        mail.attachment = {png.filename(), "image/png", Files::Read(png)};
        return true;
    } catch (const FileError& error) {
        Log::Error("The mail was not sent, for want of its screenshot: {}", error.what());
        return false;
    }
}

Routine CaptureAtEndOfFrame(std::filesystem::path file)
{
    co_await EndOfFrame{};
    // Should the capture fail, an earlier one must not pass for it.
    std::filesystem::remove(file);
    ScreenCapture::Save(file);
}

} // namespace

REGISTER_TYPE(Email);

void Email::Send(std::string receiver, std::string subject, std::string body, bool withScreenshot)
{
    StartRoutine(Throw(Build(std::move(receiver), std::move(subject), std::move(body)), withScreenshot));
}

MailMessage Email::Build(std::string receiver, std::string subject, std::string body)
{
    return {MobileDebugger::Address, std::move(receiver), std::move(subject), std::move(body)};
}

std::filesystem::path Email::Screenshot()
{
    const std::string name = fmt::format("screenshot_{}.png", DateTime::Now().ToString("_yyyy-MM-dd"));
    const std::filesystem::path file = Application::PersistentDataPath() / name;
    StartRoutine(CaptureAtEndOfFrame(file));
    return file;
}

void Email::OnCreate()
{
    if (MobileDebugger::Address.empty())
        MobileDebugger::Address = Application::EnvironmentVariable(MailVariables::Address);
    if (MobileDebugger::Password.empty())
        MobileDebugger::Password = Application::EnvironmentVariable(MailVariables::Password);
}

Routine Email::Throw(MailMessage mail, bool withScreenshot)
{
    const std::optional<MailAccount> account = AccountFor(mail);
    if (!account)
        co_return;
    if (withScreenshot) {
        const std::filesystem::path file = Screenshot();
        co_await NextFrame{};
        if (!TryAttach(mail, file))
            co_return;
    }
    Mail::Send(*account, std::move(mail));
}

} // namespace PlinkardTools::MobileDebugger
