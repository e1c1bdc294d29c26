/*
 * Describes a state machine's content and turns the names in it into indices, so that running it
 * needs no search by name. `Connect` does that work in two settings: `Check` runs it on a copy
 * just to learn whether it throws, and `OnLoaded` runs it on the real layers. Until then the links
 * hold -1. Where a name occurs twice, the single searches and the maps made in one pass both
 * settle on the first, and they have to stay in agreement.
 */
#include "Engine/Animation/AnimatorStateMachine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <functional>
#include <unordered_set>

namespace {

using Condition = AnimatorStateMachine::Condition;

// Looks for a comparison sign with its spaces, and falls back to a plain flag. The spaces count:
// "Angle > 30" is a comparison, while "Angle>30" is taken whole as the name of a parameter, which
// `Connect` then has to find.
Condition ParseCondition(const std::string& text)
{
    using enum Condition::Test;
    constexpr std::pair<std::string_view, Condition::Test> Comparisons[] = {
        {" != ", NotEqual}, {" == ", Equal}, {" < ", Less}, {" > ", Greater}};

    for (const auto& [sign, test] : Comparisons) {
        const std::size_t at = text.find(sign);
        if (at == std::string::npos)
            continue;
        Condition condition{{text.substr(0, at)}, test};
        const char* end = text.data() + text.size();
        // The number must reach to the end of the text. "Angle > 30x" stops at the x and throws,
        // and so does a second space before the number, since `from_chars` skips none.
        const auto [stop, fault] = std::from_chars(text.data() + at + sign.size(), end, condition.value);
        if (fault != std::errc() || stop != end)
            throw std::invalid_argument(fmt::format("\"{}\" does not end in a number", text));
        return condition;
    }
    // The value stays at its default of 0, so "Move" means "is not 0" and "!Move" means "is 0".
    return text.starts_with('!') ? Condition{{text.substr(1)}, Equal} : Condition{{text}, NotEqual};
}

template <class Range, class Name>
int IndexByName(const Range& range, std::string_view name, Name nameOf)
{
    const auto found = std::ranges::find(range, name, nameOf);
    return found == range.end() ? -1 : static_cast<int>(std::distance(range.begin(), found));
}

/// What `IndexByName` would give for every name in the range, in one pass; the names stay in the range.
template <class Range, class Name>
std::unordered_map<std::string_view, int> PlacesByName(const Range& range, Name nameOf)
{
    std::unordered_map<std::string_view, int> places;
    int place = 0;
    // `try_emplace` keeps the first of a name, but the count goes on past a duplicate, so places
    // still match the range: A, B, A, C gives A 0, B 1 and C 3. `nameOf` must give a reference to
    // the stored name, as a view of a temporary would dangle.
    for (const auto& each : range)
        places.try_emplace(std::invoke(nameOf, each), place++);
    return places;
}

int PlaceOf(const std::unordered_map<std::string_view, int>& places, std::string_view name)
{
    const auto found = places.find(name);
    return found == places.end() ? -1 : found->second;
}

/// How much of a state a transition waits for, in plays of its clip. Progress counts on through a loop, so a wait of
/// many plays is a choice, but one beyond this would leave the state for good.
constexpr Range PlaysOfTheClip{0, 100};

} // namespace

REGISTER_TYPE(AnimatorStateMachine);

void AnimatorStateMachine::Parameter::Describe(TypeBuilder<Parameter>& type)
{
    type.Field("kind", &Parameter::kind);
    type.Field("value", &Parameter::value).With(Ranges::Free);
    type.Shorthand(+[](const ParameterKind& kind) { return Parameter{kind}; });
}

void AnimatorStateMachine::Link::Describe(TypeBuilder<Link>& type)
{
    type.Field("name", &Link::name);
    type.Shorthand(+[](const std::string& name) { return Link{name}; });
}

void AnimatorStateMachine::Condition::Describe(TypeBuilder<Condition>& type)
{
    type.Field("parameter", &Condition::parameter);
    type.Field("test", &Condition::test);
    type.Field("value", &Condition::value).With(Ranges::Free);
    type.Shorthand(&ParseCondition);
}

void AnimatorStateMachine::Transition::Describe(TypeBuilder<Transition>& type)
{
    type.Field("to", &Transition::to);
    type.Field("when", &Transition::when).With(Optional{});
    type.Field("exitTime", &Transition::exitTime).With(Optional{}).With(PlaysOfTheClip);
    type.Field("duration", &Transition::duration).With(Ranges::Duration);
}

void AnimatorStateMachine::State::Describe(TypeBuilder<State>& type)
{
    type.Field("name", &State::name);
    type.Field("clip", &State::clip).With(Optional{});
    type.Field("speed", &State::speed).With(Ranges::Rate);
    type.Field("speedParameter", &State::speedParameter);
    type.Field("offsetParameter", &State::offsetParameter);
    type.Field("timeParameter", &State::timeParameter);
    type.Field("transitions", &State::transitions).With(Optional{});
}

void AnimatorStateMachine::Layer::Describe(TypeBuilder<Layer>& type)
{
    type.Field("name", &Layer::name);
    type.Field("weight", &Layer::weight).With(Ranges::Fraction);
    type.Field("mask", &Layer::mask);
    type.Field("states", &Layer::states).With(Required{});
    type.Field("fromAnyState", &Layer::fromAnyState).With(Optional{});
}

void AnimatorStateMachine::Describe(TypeBuilder<AnimatorStateMachine>& type)
{
    type.Field("parameters", &AnimatorStateMachine::_parameters).With(Optional{});
    type.Field("layers", &AnimatorStateMachine::_layers).With(Required{});
    type.Check(&AnimatorStateMachine::Check);
}

bool AnimatorStateMachine::Condition::HoldsFor(float parameterValue) const
{
    switch (test) {
    case Test::NotEqual: return parameterValue != value;
    case Test::Equal: return parameterValue == value;
    case Test::Less: return parameterValue < value;
    case Test::Greater: return parameterValue > value;
    }
    // Reached only with a value outside the enum, and such a test does not hold.
    return false;
}

int AnimatorStateMachine::IndexOfParameter(std::string_view name) const
{
    // The parameters are in a sorted map, so an index is a place in the order of names, not the
    // order in content. With "Angle" and "Move", Angle is 0; adding "Aim" makes it 1. Values kept
    // by index must follow the same order.
    return IndexByName(_parameters, name, &decltype(_parameters)::value_type::first);
}

int AnimatorStateMachine::IndexOfState(const Layer& layer, std::string_view name)
{
    return IndexByName(layer.states, name, &State::name);
}

std::vector<Ref<AnimationClip>> AnimatorStateMachine::OwnClips() const
{
    std::vector<Ref<AnimationClip>> clips;
    // Clips are told apart by address, so two different clips that share a name are both listed,
    // though `FindClip` gives just the first. The vector keeps the order, which the set alone
    // would lose.
    std::unordered_set<const AnimationClip*> seen;
    for (const Layer& layer : _layers) {
        for (const State& state : layer.states) {
            if (state.clip && seen.insert(state.clip.Get()).second)
                clips.push_back(state.clip);
        }
    }
    return clips;
}

Ref<AnimationClip> AnimatorStateMachine::FindClip(std::string_view name) const
{
    for (const Layer& layer : _layers) {
        for (const State& state : layer.states) {
            if (state.clip && state.clip->IsNamed(name))
                return state.clip;
        }
    }
    return {};
}

std::unordered_map<std::string_view, Ref<AnimationClip>> AnimatorStateMachine::ClipsByName() const
{
    std::unordered_map<std::string_view, Ref<AnimationClip>> clips;
    for (const Layer& layer : _layers) {
        for (const State& state : layer.states) {
            // The first clip of a name stays, and the loops run in the same order as in
            // `FindClip`, which keeps the two in agreement. The keys are views that hold no text
            // of their own, so the map is best used at once and not stored.
            if (state.clip)
                clips.try_emplace(state.clip->GivenName(), state.clip);
        }
    }
    return clips;
}

void AnimatorStateMachine::Check() const
{
    // `Connect` writes indices and this method is const, so it works on a copy that is then
    // dropped. Just the exception matters here.
    std::vector<Layer> trial = _layers;
    Connect(trial);
}

void AnimatorStateMachine::Connect(std::vector<Layer>& layers) const
{
    // One map of parameters serves all layers, while the states get a new map for each layer, so a
    // transition can lead only to a state of its own layer. The maps hold views into the names,
    // which stay valid because connecting changes nothing but indices.
    const Places parameters = PlacesByName(_parameters, &decltype(_parameters)::value_type::first);
    for (Layer& layer : layers) {
        // A layer starts in state 0, so there has to be one.
        if (layer.states.empty())
            throw std::invalid_argument(fmt::format("the layer \"{}\" has no states", layer.name));
        const Places states = PlacesByName(layer.states, &State::name);
        ConnectTransitions(layer.fromAnyState, layer, states, parameters);
        for (State& state : layer.states) {
            ConnectTransitions(state.transitions, layer, states, parameters);
            for (Link* link : {&state.speedParameter, &state.offsetParameter, &state.timeParameter}) {
                // An empty name means that the state does not use this parameter; its index stays
                // -1 and the link tests false. Conditions and the targets of transitions have no
                // such exemption.
                if (!link->name.empty())
                    ConnectParameter(*link, parameters);
            }
        }
    }
}

void AnimatorStateMachine::ConnectParameter(Link& link, const Places& parameters)
{
    // A failed search stores -1, which is what makes the link false on the next line.
    link.index = PlaceOf(parameters, link.name);
    if (!link)
        throw std::invalid_argument(fmt::format("there is no parameter \"{}\"", link.name));
}

void AnimatorStateMachine::ConnectTransitions(std::vector<Transition>& transitions, const Layer& layer,
                                              const Places& states, const Places& parameters)
{
    for (Transition& transition : transitions) {
        Link& to = transition.to;
        to.index = PlaceOf(states, to.name);
        if (!to)
            throw std::invalid_argument(fmt::format("the layer \"{}\" has no state \"{}\"", layer.name, to.name));
        // An exit time of 0 passes, because the test is whether one was given and not how large it
        // is. With neither that nor a condition, nothing would say when the transition is due.
        if (transition.when.empty() && !transition.exitTime)
            throw std::invalid_argument(fmt::format("the transition to \"{}\" waits for nothing", to.name));
        for (Condition& condition : transition.when)
            ConnectParameter(condition.parameter, parameters);
    }
}
