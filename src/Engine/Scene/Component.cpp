/*
 * Answers naming questions from the scene object and passes timing on: enabling goes to
 * `Lifecycle`, routines to the component's own host. The base per-frame hooks tell `FrameHooks`
 * that the subclass does not override them.
 */
#include "Engine/Scene/Component.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Internal/FrameHooks.h"
#include "Engine/Scene/Internal/Lifecycle.h"

namespace {

Routine InvokeAfter(Ref<Component> component, const Method* method, float delay)
{
    co_await Seconds{delay};
    // Tested after the wait, since the component may have gone during the delay.
    if (component)
        method->Invoke(component.Get());
}

} // namespace

void Component::Describe(TypeBuilder<Component>& type)
{
    type.Field("enabled", &Component::_enabled);
    type.Method("SetEnabled", &Component::SetEnabled).Parameter("enabled");
}

const std::string& Component::Name() const
{
    return _sceneObject->Name();
}

std::string Component::Path() const
{
    return _sceneObject->Path();
}

std::string_view Component::ContentFile() const
{
    return _sceneObject->ContentFile();
}

void Component::SetEnabled(bool enabled)
{
    _enabled = enabled;
    // Before creation only the flag is kept. Afterwards, disabling a live component syncs, while
    // disabling one that is not live changes nothing more.
    if (_isCreated && enabled != _isLive)
        Lifecycle::Sync(*this);
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    // A finished component gets an empty handle without an error, unlike one on an inactive
    // object.
    if (_isFinished)
        return {};
    if (!_sceneObject->IsActiveInHierarchy()) {
        Log::Write(LogType::Error, "A routine cannot start on an inactive object", this);
        return {};
    }
    return _routines.Start(std::move(routine), this);
}

void Component::Invoke(std::string_view methodName, float delay)
{
    // Uses the host in `Lifecycle`, not `_routines`, so `StopAllRoutines` does not cancel the
    // call.
    if (const Method* method = GetType().FindMethod(methodName))
        Lifecycle::Delays().Start(InvokeAfter(this, method, delay), this);
    else
        Log::Write(LogType::Error, fmt::format("{} has no method \"{}\" to invoke", GetType().name, methodName), this);
}

// Being private, these three can be overridden but never called by a subclass: reaching one proves it is unwanted.

void Component::OnFixedUpdate()
{
    FrameHooks::Decline(*this, FrameHooks::Fixed);
}

void Component::OnUpdate()
{
    FrameHooks::Decline(*this, FrameHooks::Update);
}

void Component::OnLateUpdate()
{
    FrameHooks::Decline(*this, FrameHooks::Late);
}
