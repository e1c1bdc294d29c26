/*
 * Finds the marked static fields and methods by reflection, then brings the fields to their saved
 * and remote values. Initialize builds the records, applies the texts kept in the preferences and
 * subscribes to remote updates, taking the values at once if they are ready. An update writes the
 * fields, reports them to analytics, calls the marked methods and last runs the actions that were
 * waiting. The records have to be built first, since the other steps loop over them.
 */
#include "PlinkardTools/RemoteConfigs/RemoteConfigMaster.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/Services/AnalyticsBackend.h"
#include "Engine/Services/RemoteValues.h"
#include "PlinkardTools/Core/Attributes.h"
#include "PlinkardTools/RemoteConfigs/RemoteConfigAttribute.h"

namespace PlinkardTools::RemoteConfigs {

REGISTER_TYPE(RemoteConfigMaster);

namespace {

/// Text that parses back to the field's present value; empty for a type that cannot be tuned.
std::string TextOf(const Field& field)
{
    const void* address = field.staticAddress;
    if (field.type->Is<int>())
        return std::to_string(*static_cast<const int*>(address));
    // The fmt library writes the shortest text that reads back as the same float, so 0.1f becomes
    // "0.1".
    if (field.type->Is<float>())
        return fmt::format("{}", *static_cast<const float*>(address));
    if (field.type->Is<bool>())
        return Format::Composite("{0}", *static_cast<const bool*>(address));
    return field.type->Is<std::string>() ? *static_cast<const std::string*>(address) : "";
}

} // namespace

void RemoteConfigMaster::Describe(TypeBuilder<RemoteConfigMaster>& type)
{
    type.Base<Singleton>();
    type.With(Core::Attributes::ScriptingSymbolAttribute("EASYREMOTECONFIG"));
    type.Field("initializeAtStart", &RemoteConfigMaster::_initializeAtStart);
    type.Field("backend", &RemoteConfigMaster::_backend);
    // Shown in the inspector only.
    type.Field("debugRemoteConfigs", &RemoteConfigMaster::_debugRemoteConfigs).With(Optional{});
}

void RemoteConfigMaster::OnStart()
{
    // A duplicate, on its way out, would report everything a second time.
    if (_initializeAtStart && Instance() == this)
        Initialize();
}

void RemoteConfigMaster::Initialize()
{
    RegisterRemoteConfigsAttributes();
    // Comes before the remote values, because the text restored here is the fallback for a key
    // that has no remote value.
    ResetRemoteConfigsToLastKnownValue();
    if (_backend != Backends::AnalyticsService)
        return;

    if (RemoteValues::Current().IsReady())
        OnRemoteConfigsUpdatedEvent();
    // Dropping the earlier subscription keeps a second Initialize from having an update handled
    // twice.
    RemoteValues::Updated.RemoveAll(this);
    RemoteValues::Updated.Add(this, &RemoteConfigMaster::OnRemoteConfigsUpdatedEvent);
}

void RemoteConfigMaster::WhenRemoteConfigFetched(Action action)
{
    if (!action)
        return;
    if (_isRemoteConfigFetched)
        action();
    else
        _whenRemoteConfigFetched.Add(this, std::move(action));
}

void RemoteConfigMaster::RegisterRemoteConfigsAttributes()
{
    // Emptied so that a repeated call does not list the same field or method twice.
    _remoteConfigs.clear();
    _onRemoteConfigsUpdateds.clear();
    for (const Type* type : Types::All()) {
        for (const Field& field : type->staticFields) {
            if (const auto* mark = field.attributes.Find<RemoteConfigAttribute>())
                _remoteConfigs.emplace_back(mark->Key, mark->Description, field, TextOf(field));
        }
        for (const Method& method : type->methods) {
            // Invoke gets no object and no arguments, so a marked method that is not static, or
            // that has parameters, is passed over.
            if (method.isStatic && method.parameters.empty() &&
                method.attributes.Find<OnRemoteConfigsUpdatedAttribute>())
                _onRemoteConfigsUpdateds.emplace_back([&method] { method.Invoke(nullptr); });
        }
    }
}

void RemoteConfigMaster::ResetRemoteConfigsToLastKnownValue()
{
    for (RemoteConfig& config : _remoteConfigs)
        config.ResetToPlayerPrefValue();
}

void RemoteConfigMaster::OnRemoteConfigsUpdatedEvent()
{
    const RemoteValues& remote = RemoteValues::Current();
    AnalyticsBackend& analytics = AnalyticsBackend::Current();
    for (RemoteConfig& config : _remoteConfigs) {
        // The present text is the default, so a key without a remote value is written back
        // unchanged.
        config.SetValue(remote.GetString(config.Key(), config.GetValue()));
        analytics.Send({fmt::format("RemoteConfig:RemoteConfigs:{}:{}", config.Key(), config.GetValue())});
    }
    analytics.Send({fmt::format("RemoteConfig:ABTesting:{}:{}", remote.AbTestId(), remote.AbVariantId())});
    RemoteConfigFetched();
}

void RemoteConfigMaster::RemoteConfigFetched()
{
    // If one of these methods registers an action during the first update, the action is queued
    // and still runs below.
    for (const Action& notify : _onRemoteConfigsUpdateds)
        notify();
    // Set before the raise, so that an action registering another one has it run at once. The
    // exchange empties the event beforehand, so the next update does not run the same actions
    // again.
    _isRemoteConfigFetched = true;
    std::exchange(_whenRemoteConfigFetched, {}).Raise();
}

} // namespace PlinkardTools::RemoteConfigs
