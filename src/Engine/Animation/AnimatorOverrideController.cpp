/*
 * Swaps clips of a state machine by name, and can be stacked on another controller that does the
 * same. Overrides are keyed by the name of the machine's own clip, so lookups by name first find
 * that clip through `Machine()` and then ask `ReplacementOf`, which sees this controller's map
 * alone. `ClipFor` goes on to the base when the map has no replacement. `Machine()` and
 * `Revision()` also go down the chain, so the chain must end in a state machine.
 */
#include "Engine/Animation/AnimatorOverrideController.h"

#include "Engine/Animation/AnimatorStateMachine.h"

#include <fmt/core.h>

#include <unordered_set>

REGISTER_TYPE(AnimatorOverrideController);

void AnimatorOverrideController::Describe(TypeBuilder<AnimatorOverrideController>& type)
{
    type.Field("controller", &AnimatorOverrideController::_base).With(Required{});
    type.Field("overrides", &AnimatorOverrideController::_overrides).With(Optional{});
    type.Check(&AnimatorOverrideController::Check);
}

void AnimatorOverrideController::Check() const
{
    // Remembers each link, so that a chain such as A over B over A is an error and not an endless
    // loop. It must come before the names are checked, since `Machine()` follows the same chain
    // with no guard.
    std::unordered_set<const AnimatorOverrideController*> chain;
    for (const auto* link = this; link; link = link->_base.As<AnimatorOverrideController>().Get()) {
        if (!link->_base || !chain.insert(link).second)
            throw std::invalid_argument("its \"controller\" must lead to a state machine");
    }
    const auto clips = Machine().ClipsByName();
    for (const auto& [name, clip] : _overrides) {
        if (!clips.contains(name))
            throw std::invalid_argument(fmt::format("{} has no clip \"{}\"", Machine().Path(), name));
    }
}

Ref<AnimatorOverrideController> AnimatorOverrideController::Over(Ref<AnimatorController> base)
{
    const auto controller = Asset::Create<AnimatorOverrideController>(base->Name());
    controller->_base = base;
    return controller;
}

std::vector<AnimatorOverrideController::Pair> AnimatorOverrideController::Overrides() const
{
    std::vector<Pair> pairs;
    for (const Ref<AnimationClip>& original : Machine().OwnClips())
        pairs.push_back({original, ReplacementOf(*original)});
    return pairs;
}

void AnimatorOverrideController::ApplyOverrides(std::span<const Pair> pairs)
{
    for (const Pair& pair : pairs)
        SetOverride(pair.original->Name(), pair.replacement);
}

std::optional<AnimatorOverrideController::Pair>
AnimatorOverrideController::FindOverride(std::string_view originalName) const
{
    if (const Ref<AnimationClip> original = Machine().FindClip(originalName))
        return Pair{original, ReplacementOf(*original)};
    return {};
}

bool AnimatorOverrideController::SetOverride(std::string_view originalName, Ref<AnimationClip> replacement)
{
    const Ref<AnimationClip> original = Machine().FindClip(originalName);
    if (!original)
        return false;
    // An empty replacement stays in the map as an entry, which `ReplacementOf` reports just like a
    // missing one.
    _overrides[original->Name()] = replacement;
    ++_revision;
    return true;
}

Ref<AnimationClip> AnimatorOverrideController::ClipFor(Ref<AnimationClip> original) const
{
    const Ref<AnimationClip> replacement = original ? ReplacementOf(*original) : nullptr;
    // The base is asked about the original, never about a replacement, so swaps do not add up. If
    // this controller turns Walk into Limp and its base turns Limp into Crawl, Walk gives Limp.
    return replacement ? replacement : _base->ClipFor(original);
}

Ref<AnimationClip> AnimatorOverrideController::ReplacementOf(const AnimationClip& original) const
{
    const auto found = _overrides.find(original.Name());
    return found != _overrides.end() ? found->second : nullptr;
}
