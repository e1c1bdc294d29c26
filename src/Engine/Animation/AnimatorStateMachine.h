#pragma once

#include "Engine/Animation/AnimatorController.h"

#include <map>
#include <optional>
#include <unordered_map>

/// The parameters, layers, states and transitions that animators run, as content; see docs/animation.md.
/// It is shared, and holds nothing of any one animator.
class AnimatorStateMachine final : public AnimatorController {
public:
    enum class ParameterKind { Float, Int, Bool, Trigger };

    /// Content writes just the kind when it starts at 0.
    struct Parameter {
        static void Describe(TypeBuilder<Parameter>& type);

        ParameterKind kind = ParameterKind::Float;
        float value = 0;
    };

    /// A name in content, and its place among the parameters or its layer's states once the machine is loaded.
    struct Link {
        static void Describe(TypeBuilder<Link>& type);

        explicit operator bool() const { return index >= 0; }

        std::string name;
        int index = -1;
    };

    /// Content writes "Move", "!Move" or "Angle > 30".
    struct Condition {
        enum class Test { NotEqual, Equal, Less, Greater };

        static void Describe(TypeBuilder<Condition>& type);

        bool HoldsFor(float parameterValue) const;

        Link parameter;
        Test test = Test::NotEqual;
        float value = 0;
    };

    struct Transition {
        static void Describe(TypeBuilder<Transition>& type);

        Link to;
        /// All must hold. The triggers among them are used up.
        std::vector<Condition> when;
        /// How much of the state must have been played first: 1 is its clip, once.
        std::optional<float> exitTime;
        /// Of the cross-fade, in seconds.
        float duration = 0.1f;
    };

    struct State {
        static void Describe(TypeBuilder<State>& type);

        std::string name;
        /// With none, the state shows the layers below.
        Ref<AnimationClip> clip;
        float speed = 1;
        /// Multiplies the speed.
        Link speedParameter;
        /// Shifts a looping clip by a fraction of its length.
        Link offsetParameter;
        /// Holds the clip at a fraction of its length, in place of playing it.
        Link timeParameter;
        std::vector<Transition> transitions;
    };

    struct Layer {
        static void Describe(TypeBuilder<Layer>& type);

        std::string name = "Base Layer";
        float weight = 1;
        /// The path of the only branch that it moves; empty for everything.
        std::string mask;
        /// It starts in the first.
        std::vector<State> states;
        /// Tried before the present state's own. One that leads to the present state needs a trigger, and restarts it.
        std::vector<Transition> fromAnyState;
    };

    static void Describe(TypeBuilder<AnimatorStateMachine>& type);

    const std::vector<Layer>& Layers() const { return _layers; }
    const std::map<std::string, Parameter>& Parameters() const { return _parameters; }

    /// These give -1 when there is none.
    int IndexOfParameter(std::string_view name) const;
    static int IndexOfState(const Layer& layer, std::string_view name);

    /// Each once, in the order of the states.
    std::vector<Ref<AnimationClip>> OwnClips() const;
    Ref<AnimationClip> FindClip(std::string_view name) const;
    /// The same answers as `FindClip`, for a caller that looks up many names: it is made in one pass over the states.
    std::unordered_map<std::string_view, Ref<AnimationClip>> ClipsByName() const;

    const AnimatorStateMachine& Machine() const override { return *this; }
    Ref<AnimationClip> ClipFor(Ref<AnimationClip> original) const override { return original; }
    int Revision() const override { return 0; }

private:
    /// Places by name, of the parameters or of one layer's states: the first of a name, as the searches above give.
    using Places = std::unordered_map<std::string_view, int>;

    void Check() const;
    void OnLoaded() override { Connect(_layers); }
    /// Fills in the links. Throws `std::invalid_argument` for one that leads nowhere. Each name is looked up in a map
    /// made once, since a modder's machine may hold a thousand parameters and a million conditions.
    void Connect(std::vector<Layer>& layers) const;
    static void ConnectParameter(Link& link, const Places& parameters);
    static void ConnectTransitions(std::vector<Transition>& transitions, const Layer& layer, const Places& states,
                                   const Places& parameters);

    std::map<std::string, Parameter> _parameters;
    std::vector<Layer> _layers;
};
