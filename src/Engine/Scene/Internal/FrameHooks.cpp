/*
 * Keeps the lists behind the start hook and the per-frame hooks. `Join` queues a component that
 * has not started, and lists one that has; `RunStarts` empties the queue, and `Run` walks the
 * lists in execution order. A component's `_hookPlaces` holds its index plus one for each hook,
 * with 0 for not listed.
 */
#include "Engine/Scene/Internal/FrameHooks.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Internal/Lifecycle.h"
#include "Engine/Scene/SceneObject.h"

#include <map>

namespace {

/// The components of one execution order. A component always leaves before it is freed, so bare pointers are safe
/// here, and spare the hottest loop of the frame a look-up each.
struct Rank {
    std::vector<Component*> components;
    bool hasGaps = false;
};

std::array<std::map<int, Rank>, FrameHooks::HookCount> ranks;
std::vector<Ref<Component>> unstarted;
std::vector<Ref<Component>> starting;

// Looks at the parents too, because destroying an object marks those below it only at the flush.
bool IsDoomed(const Component& component)
{
    bool isDoomed = component.IsBeingDestroyed();
    for (const Transform* above = &component.GetTransform(); above && !isDoomed; above = above->Parent().Get())
        isDoomed = above->GetSceneObject().IsBeingDestroyed();
    return isDoomed;
}

} // namespace

void FrameHooks::Join(Component& component)
{
    if (component._isStarted)
        List(component);
    else
        unstarted.emplace_back(component);
}

void FrameHooks::Leave(Component& component)
{
    for (const Hook hook : {Fixed, Update, Late})
        Unlist(component, hook);
}

void FrameHooks::Decline(Component& component, Hook hook)
{
    // Remembered as a bit, so that enabling the component again does not list it: for `Late`,
    // which is 2, the bit is 4.
    component._unusedHooks |= 1 << hook;
    Unlist(component, hook);
}

void FrameHooks::RunStarts()
{
    // What a start hook creates starts in the same frame.
    while (!unstarted.empty()) {
        std::swap(starting, unstarted);
        // Sorting and starting follow each reference, so those to freed components must go first.
        std::erase(starting, nullptr);
        Lifecycle::SortByExecutionOrder(starting);
        for (const Ref<Component>& component : starting)
            Start(*component);
        starting.clear();
    }
}

void FrameHooks::Run(Hook hook)
{
    constexpr std::array Methods{&Component::OnFixedUpdate, &Component::OnUpdate, &Component::OnLateUpdate};
    const auto method = Methods[hook];

    for (auto& [order, rank] : ranks[hook]) {
        std::vector<Component*>& components = rank.components;
        // Gaps are closed only before the walk. From [A, null, C] comes [A, C], and C's place goes
        // from 3 to 2.
        if (std::exchange(rank.hasGaps, false)) {
            std::erase(components, nullptr);
            for (std::uint32_t i = 0; i < components.size(); ++i)
                components[i]->_hookPlaces[hook] = i + 1;
        }
        // The count is fixed first, so a component that joins during the walk waits for the next
        // run; indexing survives the list's growth.
        for (std::size_t i = 0, count = components.size(); i < count; ++i) {
            if (Component* component = components[i])
                Log::Guard(component, [&] { (component->*method)(); });
        }
    }
}

void FrameHooks::Start(Component& component)
{
    // One that destroyed itself on creation did so because it cannot work.
    if (!component._isLive || component._isStarted || IsDoomed(component))
        return;
    // Marked and listed before the hook, so that a component which disables itself in `OnStart` is
    // properly taken off the lists again.
    component._isStarted = true;
    List(component);
    Lifecycle::Guard(component, [&] { component.OnStart(); });
}

void FrameHooks::List(Component& component)
{
    for (const Hook hook : {Fixed, Update, Late}) {
        if (component._unusedHooks & (1 << hook))
            continue;
        std::vector<Component*>& components = ranks[hook][component.GetType().executionOrder].components;
        components.push_back(&component);
        component._hookPlaces[hook] = static_cast<std::uint32_t>(components.size());
    }
}

void FrameHooks::Unlist(Component& component, Hook hook)
{
    if (const std::uint32_t place = std::exchange(component._hookPlaces[hook], 0)) {
        Rank& rank = ranks[hook][component.GetType().executionOrder];
        // Blanked rather than erased, which keeps every other place valid and a walk under way
        // undisturbed.
        rank.components[place - 1] = nullptr;
        rank.hasGaps = true;
    }
}
