/*
 * Turns changes of state into create, enable, disable and destroy hooks. `Refresh` spreads the
 * active state down from the given objects, collects the components affected and passes each to
 * `Sync`, which creates it if need be and lets `SetLive` enable or disable it. `Finish` is the way
 * out, after which `Sync` does nothing more. Apart from that, the notices go straight to the
 * components, and `starting` serves only to word the report of a failed hook.
 */
#include "Engine/Scene/Internal/Lifecycle.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Internal/FrameHooks.h"
#include "Engine/Scene/Scene.h"

#include <algorithm>

namespace {

/// Components whose objects have changed state. Hooks change more of them, so each refresh works on its own stretch
/// at the end.
std::vector<Ref<Component>> affected;

/// The components of each scene whose start is under way, by the scene's path. A component is counted in the scene
/// that it started with, wherever it has moved since, such as a service that keeps itself across loads.
std::vector<std::pair<std::string, std::vector<Ref<Component>>>> starting;

void Collect(const Transform& top, std::vector<Ref<Component>>& components)
{
    for (const auto& component : top.GetSceneObject().Components())
        components.emplace_back(*component);
    for (const Ref<Transform>& child : top.Children())
        Collect(*child, components);
}

} // namespace

void Lifecycle::BeginStart(const Scene& scene)
{
    // Taken once, from the objects that the scene has now. A component made later is in no list,
    // and its failure is reported without a scene.
    auto& [path, components] = starting.emplace_back(scene.Path(), std::vector<Ref<Component>>());
    for (const Ref<Transform>& root : scene.Roots())
        Collect(*root, components);
}

void Lifecycle::EndStarts()
{
    starting.clear();
}

void Lifecycle::HookFailed(Component& component, std::exception_ptr exception)
{
    for (const auto& [scene, components] : starting) {
        if (std::ranges::count(components, Ref(component)) > 0)
            return Log::Fault(exception, &component, fmt::format("{} cannot be started", scene));
    }
    Log::Fault(exception, &component);
}

void Lifecycle::LoadFailed(const Scene& scene, std::exception_ptr exception)
{
    Log::Fault(exception, nullptr, fmt::format("{} cannot be started", scene.Path()));
}

void Lifecycle::Refresh(std::span<const Ref<Transform>> tops)
{
    // Where this call's stretch begins. If the outer call holds entries 0 to 4 and a hook switches
    // off an object of two components, the inner call works on 5 and 6 and cuts the list back to
    // five, leaving the outer one's entries in place.
    const std::size_t begin = affected.size();
    for (const Ref<Transform>& top : tops) {
        SceneObject& object = top->GetSceneObject();
        const Transform* parent = top->Parent().Get();
        // A top without a parent counts as under an active one, unless it is a template, which
        // therefore stays inactive with all below it.
        SpreadActive(object, parent ? parent->GetSceneObject().IsActiveInHierarchy() : !object.IsTemplate());
    }

    const std::size_t end = affected.size();
    SortByExecutionOrder(std::span(affected).subspan(begin));
    // Routines of inactive objects stop before any hook below runs. Disabling only the component
    // does not stop them.
    for (std::size_t i = begin; i < end; ++i) {
        if (Component& component = *affected[i]; !component.GetSceneObject().IsActiveInHierarchy())
            component.StopAllRoutines();
    }
    // By index, since a hook may make the list grow and move.
    for (std::size_t i = begin; i < end; ++i)
        Sync(*affected[i]);
    affected.resize(begin);
}

void Lifecycle::Refresh(SceneObject& top)
{
    const Ref<Transform> transform = top.GetTransform();
    Refresh({&transform, 1});
}

void Lifecycle::Sync(Component& component)
{
    if (component._isFinished)
        return;
    const SceneObject& object = component.GetSceneObject();
    // Created once, when its object is first active, even if the component itself is disabled.
    if (object.IsActiveInHierarchy() && !std::exchange(component._isCreated, true))
        Guard(component, [&] { component.OnCreate(); });
    // Reads the state anew, as `OnCreate` may have changed it. If a nested refresh has already
    // applied it, `SetLive` finds no change.
    SetLive(component, object.IsActiveInHierarchy() && component._enabled);
}

bool Lifecycle::Finish(Component& component)
{
    // Set before the hooks, so that a call from within one returns at once. The result tells
    // `Destruction::Flush` whether another sweep is needed.
    if (std::exchange(component._isFinished, true))
        return false;
    component.StopAllRoutines();
    SetLive(component, false);
    // A component whose object was never active had no `OnCreate`, and so gets no `OnDestroy`.
    if (component._isCreated)
        Log::Guard(&component, [&] { component.OnDestroy(); });
    return true;
}

void Lifecycle::NotifyParentChanged(SceneObject& top)
{
    if (!top.IsActiveInHierarchy())
        return;
    // Both loops read the count each time, since a hook may add or remove components and children.
    for (std::size_t i = 0; i < top.Components().size(); ++i) {
        if (Component& component = *top.Components()[i]; component._isLive)
            Log::Guard(&component, [&] { component.OnParentChanged(); });
    }
    for (int i = 0; i < top.GetTransform().ChildCount(); ++i)
        NotifyParentChanged(top.GetTransform().Child(i).GetSceneObject());
}

void Lifecycle::NotifyFocus(bool hasFocus)
{
    Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void Lifecycle::NotifyPause(bool isPaused)
{
    Broadcast([&](Component& component) { component.OnApplicationPause(isPaused); });
}

void Lifecycle::NotifyQuit()
{
    Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void Lifecycle::SortByExecutionOrder(std::span<Ref<Component>> components)
{
    const auto order = [](const Ref<Component>& component) { return component->GetType().executionOrder; };
    // Nearly always so, and a stable sort would allocate.
    if (!std::ranges::is_sorted(components, {}, order))
        std::ranges::stable_sort(components, {}, order);
}

// Holds the waits of delayed `Destroy` calls, until `FrameLoop::Shutdown` stops them.
RoutineHost& Lifecycle::Delays()
{
    static RoutineHost host;
    return host;
}

void Lifecycle::SpreadActive(SceneObject& object, bool isParentActive)
{
    const bool isActive = isParentActive && object._isActiveSelf;
    // What lies below depends on this state, so if it has not changed, nothing below has either.
    // Switching off a parent thus skips a child that was already off by itself.
    if (isActive == object._isActiveInHierarchy)
        return;
    object._isActiveInHierarchy = isActive;
    for (const auto& component : object._components)
        affected.emplace_back(*component);
    for (const Ref<Transform>& child : object.GetTransform().Children())
        SpreadActive(child->GetSceneObject(), isActive);
}

void Lifecycle::SetLive(Component& component, bool isLive)
{
    if (std::exchange(component._isLive, isLive) == isLive)
        return;
    if (isLive) {
        // Joins before the hook, so that if `OnEnable` disables the component, the nested call to
        // `Leave` undoes it.
        FrameHooks::Join(component);
        Guard(component, [&] { component.OnEnable(); });
    } else {
        FrameHooks::Leave(component);
        Log::Guard(&component, [&] { component.OnDisable(); });
    }
}

void Lifecycle::Broadcast(const std::function<void(Component&)>& notify)
{
    std::vector<Ref<Component>> components = FindComponents<Component>();
    SortByExecutionOrder(components);
    for (const Ref<Component>& component : components) {
        // Checked at each turn, since an earlier component's notice may have finished this one.
        if (component->_isCreated && !component->_isFinished)
            Log::Guard(component.Get(), [&] { notify(*component); });
    }
}
