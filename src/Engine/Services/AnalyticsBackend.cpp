#include "Engine/Services/AnalyticsBackend.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Services/AnalyticsFile.h"

namespace {

std::unique_ptr<AnalyticsBackend> installed;

} // namespace

AnalyticsBackend& AnalyticsBackend::Current()
{
    if (!installed)
        installed = std::make_unique<AnalyticsFile>(Application::PersistentDataPath() / "analytics.jsonl");
    return *installed;
}

void AnalyticsBackend::Install(std::unique_ptr<AnalyticsBackend> backend)
{
    installed = std::move(backend);
}
