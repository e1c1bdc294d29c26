#include "PlinkardTools/MobileDebugger/Console/LogReport.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Core/System/Diagnostics.h"
#include "Engine/Reflection/TypeBuilder.h"
#include "Engine/Services/Mail.h"

namespace PlinkardTools::MobileDebugger {

namespace {

constexpr std::string_view Rule = "====================";

std::string Line(std::string_view html = {})
{
    return fmt::format("{}<br/>", html);
}

std::string Fact(std::string_view label, std::string_view value)
{
    return Line(fmt::format("<b>{}</b>{}", label, Mail::EscapeHtml(value)));
}

} // namespace

std::string LogReport::Subject()
{
    return "Kelvo Logs report from " + Application::ProductName();
}

std::string LogReport::Body(std::span<const Logs::Log> logs)
{
    std::string body = Line("<b>KELVO LOGS REPORT 🖨</b>") + Line();

    body += Line("INFORMATION");
    body += Fact("ProductName", Application::ProductName());
    body += Fact("ProductVersion", Application::Version());
    body += Fact("ProductID", Application::Identifier());
    body += Fact("Platform", EnumName(Application::GetPlatform()));
    body += Fact("DeviceID", Diagnostics::DeviceId());
    body += Fact("EngineVersion", Application::EngineVersion());
    body += Line("Sent at " + DateTime::UtcNow().ToString()) + Line();

    body += Line(" LOGS") + Line(Rule);
    for (const Logs::Log& log : logs)
        body += log.Build();
    body += Line(Rule) + Line();

    return body + "Thanks for using Kelvo beep boop.. ❤";
}

} // namespace PlinkardTools::MobileDebugger
