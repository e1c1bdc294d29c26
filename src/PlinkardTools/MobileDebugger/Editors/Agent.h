#pragma once

#include "Engine/UI/Controls/Button.h"
#include "Engine/UI/Text/Text.h"
#include "PlinkardTools/MobileDebugger/Editors/Values.h"
#include "PlinkardTools/MobileDebugger/Overlay/Settings.h"

namespace PlinkardTools::MobileDebugger {

class Minion;

/// The base of the inspector's editors. One with a target reads and writes a field of that component, and removes
/// itself once the component is gone. A linked one only holds a value, for the editor that it is part of.
class Agent : public Component {
public:
    static void Describe(TypeBuilder<Agent>& type);

    /// Call one of these two, and then `Load`. A linked value may be given the range of the parameter that it is for.
    void SetTarget(Ref<Component> target, std::string field);
    void Link(std::string name, Value value, const Range* range = nullptr);

    virtual void Load();
    virtual void ApplySettings(const Settings& settings);

    RectTransform& Self() const { return RectTransform::Of(*this); }
    const std::string& FieldName() const { return _field; }
    Ref<Minion> GetMinion() const { return _minion; }
    /// Call it once. Only an editor in a group shows its focus button.
    void SetMinion(Ref<Minion> minion);

    /// Whether it has a living target.
    bool Valid() const { return static_cast<bool>(_target); }
    /// A copy of the field's value, or with no target the value that it holds.
    virtual Value GetValue() const;
    /// Writes the value and raises `Edited`.
    virtual void Edit(const Value& value);
    /// An integer field takes a float rounded, halves to the even neighbour. A number is brought within `Allowed`.
    virtual void Write(const Value& value);
    /// The numbers that the field or the parameter may hold, as its description declares.
    Range Allowed() const;
    /// What has been typed into it that its value cannot take, and why, as in `"12ab" is not a whole number`; empty
    /// when there is nothing of the kind.
    virtual std::string Unreadable() const { return {}; }

    /// Docks it as a strip along the bottom of its parent, and puts it back.
    virtual void Watch();
    virtual void UnWatch();

    Event<> Edited;

protected:
    /// Every frame while it is active.
    virtual void Tick();

    Ref<Component> Target() const { return _target; }
    Ref<Text> Title() const { return _title; }

private:
    struct Placement {
        Vec2 anchorMin;
        Vec2 anchorMax;
        Vec2 pivot;
        Vec2 offsetMin;
        Vec2 offsetMax;
    };

    void OnUpdate() final { Tick(); }

    ValuePlace GetField() const;
    void ShowName();
    void ToggleFocus();
    void Place(const Placement& placement);

    Ref<Text> _title;
    /// Floats the editor over the game, and brings it back.
    Ref<Button> _focusButton;

    Ref<Minion> _minion;
    Ref<Component> _target;
    std::string _field;
    bool _linked = false;
    Value _value;
    Range _linkedRange;
    std::optional<Placement> _beforeWatch;
};

} // namespace PlinkardTools::MobileDebugger
