#include "Engine/Services/RemoteValues.h"

#include "Engine/Core/System/Application.h"
#include "Engine/Services/RemoteValuesFile.h"

namespace {

std::unique_ptr<RemoteValues> installed;

} // namespace

RemoteValues& RemoteValues::Current()
{
    if (!installed)
        Install(std::make_unique<RemoteValuesFile>(Application::PersistentDataPath() / "remote-values.json"));
    return *installed;
}

void RemoteValues::Install(std::unique_ptr<RemoteValues> source)
{
    installed = std::move(source);
    if (installed)
        installed->Fetch();
}

std::string RemoteValues::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = _latest.values.find(key);
    return std::string(found != _latest.values.end() ? found->second : fallback);
}

void RemoteValues::Deliver(Delivery delivery)
{
    _latest = std::move(delivery);
    _isReady = true;
    Updated.Raise();
}
