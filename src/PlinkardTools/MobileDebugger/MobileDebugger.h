#pragma once

#include "Engine/Core/Math/Vector.h"
#include "Engine/Scene/Component.h"

namespace PlinkardTools::MobileDebugger {

/// The registry of the in-game inspector. A component marks members in its `Describe` and subscribes itself:
///
///     type.Method("Heal", &Hero::Heal).Parameter("amount").With(MobileDebugger::Command());
///     type.Field("Speed", &Hero::Speed).With(MobileDebugger::Command(0.0f, 25.0f));
///
/// Nothing more happens until an overlay scans the registry.
class MobileDebugger {
public:
    /// Shows a method or a public field in the inspector. A number reads only the step and range of its own type.
    struct Command {
        explicit Command(std::string text = {}) : description(std::move(text)) {}
        explicit Command(int step) : stepInt(step) {}
        explicit Command(float step) : stepFloat(step) {}
        Command(int min, int max) : rangeInt(min, max) {}
        Command(float min, float max) : rangeFloat(min, max) {}

        /// On a method, its help text. On a field, the name of a method to call after each edit.
        std::string description;
        int stepInt = 0;
        Vec2Int rangeInt;
        std::function<void()> action;
        float stepFloat = 0;
        Vec2 rangeFloat;
    };

    struct FieldReference {
        std::string field;
        Command attribute;
    };

    struct MethodReference {
        /// Descriptions last for the whole run.
        const ::Method* info = nullptr;
        Command attribute;
    };

    /// The commands of one component.
    struct Minion {
        Ref<Component> mono;
        std::vector<FieldReference> fields;
        std::vector<MethodReference> methods;
    };

    /// Subscribing twice, or unsubscribing what is not there, does nothing.
    static void Subscribe(Ref<Component> component);
    static void UnSubscribe(Ref<Component> component);
    static void Clear() { _monos.clear(); }

    /// In subscription order. One that was destroyed without unsubscribing stays, as a dead handle.
    static const std::vector<Ref<Component>>& Monos() { return _monos; }
    /// The result of the last scan.
    static const std::vector<Minion>& Minions() { return _minions; }

    /// Rebuilds `Minions`, with a record for each living component that has a command.
    static void Scan(std::span<const Ref<Component>> components);

    static void Method(Ref<Component> component, const ::Method& method, const Command& command);
    static void Field(Ref<Component> component, std::string field, const Command& command);
    /// Created on demand, and good until the next record is.
    static Minion& GetMinion(Ref<Component> component);

    /// The account that sends log reports. Empty until configuration supplies one: none is built in.
    static inline std::string Address;
    static inline std::string Password;

private:
    static inline std::vector<Ref<Component>> _monos;
    static std::vector<Minion> _minions;
};

} // namespace PlinkardTools::MobileDebugger
