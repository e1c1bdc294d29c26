#include "Engine/Animation/AnimatorStateMachine.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace {

using Condition = AnimatorStateMachine::Condition;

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
        const auto [stop, fault] = std::from_chars(text.data() + at + sign.size(), end, condition.value);
        if (fault != std::errc() || stop != end)
            throw std::invalid_argument(fmt::format("\"{}\" does not end in a number", text));
        return condition;
    }
    return text.starts_with('!') ? Condition{{text.substr(1)}, Equal} : Condition{{text}, NotEqual};
}

template <class Range, class Name>
int IndexByName(const Range& range, std::string_view name, Name nameOf)
{
    const auto found = std::ranges::find(range, name, nameOf);
    return found == range.end() ? -1 : static_cast<int>(std::distance(range.begin(), found));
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
    return false;
}

int AnimatorStateMachine::IndexOfParameter(std::string_view name) const
{
    return IndexByName(_parameters, name, &decltype(_parameters)::value_type::first);
}

int AnimatorStateMachine::IndexOfState(const Layer& layer, std::string_view name)
{
    return IndexByName(layer.states, name, &State::name);
}

std::vector<Ref<AnimationClip>> AnimatorStateMachine::OwnClips() const
{
    std::vector<Ref<AnimationClip>> clips;
    for (const Layer& layer : _layers) {
        for (const State& state : layer.states) {
            if (state.clip && std::find(clips.begin(), clips.end(), state.clip) == clips.end())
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

void AnimatorStateMachine::Check() const
{
    std::vector<Layer> trial = _layers;
    Connect(trial);
}

void AnimatorStateMachine::Connect(std::vector<Layer>& layers) const
{
    for (Layer& layer : layers) {
        if (layer.states.empty())
            throw std::invalid_argument(fmt::format("the layer \"{}\" has no states", layer.name));
        ConnectTransitions(layer.fromAnyState, layer);
        for (State& state : layer.states) {
            ConnectTransitions(state.transitions, layer);
            for (Link* link : {&state.speedParameter, &state.offsetParameter, &state.timeParameter}) {
                if (!link->name.empty())
                    ConnectParameter(*link);
            }
        }
    }
}

void AnimatorStateMachine::ConnectParameter(Link& link) const
{
    link.index = IndexOfParameter(link.name);
    if (!link)
        throw std::invalid_argument(fmt::format("there is no parameter \"{}\"", link.name));
}

void AnimatorStateMachine::ConnectTransitions(std::vector<Transition>& transitions, const Layer& layer) const
{
    for (Transition& transition : transitions) {
        Link& to = transition.to;
        to.index = IndexOfState(layer, to.name);
        if (!to)
            throw std::invalid_argument(fmt::format("the layer \"{}\" has no state \"{}\"", layer.name, to.name));
        if (transition.when.empty() && !transition.exitTime)
            throw std::invalid_argument(fmt::format("the transition to \"{}\" waits for nothing", to.name));
        for (Condition& condition : transition.when)
            ConnectParameter(condition.parameter);
    }
}
