#include "PlinkardTools/MobileDebugger/Editors/Agent.h"

#include "Engine/Engine.h"
#include "Engine/Reflection/Copy.h"
#include "PlinkardTools/MobileDebugger/Overlay/Minion.h"
#include "PlinkardTools/MobileDebugger/Overlay/MobileDebuggerGUI.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PlinkardTools::MobileDebugger {

namespace {

void Copy(const Type& type, void* to, const void* from)
{
    CopyValue(type, to, from, [](OwnerId id) { return id; });
}

/// The nearest number that the range holds. One that leaves out its lowest is held at the lowest, which is as near
/// as an editor that steps can come.
Value WithinRange(const Value& value, const Range& range)
{
    if (range.excludesMin)
        return value;
    if (const int* whole = As<int>(value)) {
        const Range held = range.Within(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        return Value::Of(static_cast<int>(std::clamp<double>(*whole, std::ceil(held.min), std::floor(held.max))));
    }
    if (const float* number = As<float>(value))
        return Value::Of(static_cast<float>(std::clamp<double>(*number, range.min, range.max)));
    return value;
}

} // namespace

REGISTER_TYPE(Agent);

void Agent::Describe(TypeBuilder<Agent>& type)
{
    // An editor inside another, such as each axis of a vector, goes without both.
    type.Field("Title", &Agent::_title).With(Optional{});
    type.Field("FocusButton", &Agent::_focusButton).With(Optional{});
}

void Agent::SetMinion(Ref<Minion> minion)
{
    _minion = minion;
    if (_focusButton) {
        _focusButton->GetSceneObject().SetActive(true);
        _focusButton->Clicked.Add(this, &Agent::ToggleFocus);
    }
}

void Agent::SetTarget(Ref<Component> target, std::string field)
{
    _target = target;
    _field = std::move(field);
}

void Agent::Link(std::string name, Value value, const Range* range)
{
    _linked = true;
    _field = std::move(name);
    _value = std::move(value);
    _linkedRange = range ? *range : Range();
}

Range Agent::Allowed() const
{
    const ValuePlace field = GetField();
    if (!field)
        return _linkedRange;
    const Range* declared = field.field ? Limits::RangeOf(*field.field) : nullptr;
    return declared ? *declared : Range();
}

void Agent::Load()
{
    ShowName();
}

void Agent::ApplySettings(const Settings& settings)
{
    if (_title)
        _title->SetFontSize(settings.ScaledParagraphFontSize());
}

Value Agent::GetValue() const
{
    const ValuePlace field = GetField();
    if (!field)
        return _value;
    const Value value = field.type->NewValue();
    Copy(*field.type, value.data.get(), field.address);
    return value;
}

void Agent::Edit(const Value& value)
{
    Write(value);
    Edited.Raise();
}

void Agent::Write(const Value& value)
{
    _value = WithinRange(value, Allowed());
    const ValuePlace field = GetField();
    if (!field)
        return;

    if (const float* number = As<float>(_value); number && field.type->Is<int>())
        _value = Value::Of(Math::RoundToInt(*number));
    if (_value.type != field.type)
        throw std::invalid_argument(fmt::format("{} takes only a {}", _field, field.type->name));
    Copy(*field.type, field.address, _value.data.get());
    _target->OnFieldsChanged();
}

void Agent::Watch()
{
    constexpr float Margin = 25;
    constexpr float Height = 200;

    const RectTransform& self = Self();
    _beforeWatch = {self.AnchorMin(), self.AnchorMax(), self.Pivot(), self.OffsetMin(), self.OffsetMax()};
    Place({.anchorMin{0, 0},
           .anchorMax{1, 0},
           .pivot{0.5f, 0},
           .offsetMin{Margin, Margin},
           .offsetMax{-Margin, Margin + Height}});
}

void Agent::UnWatch()
{
    if (const std::optional<Placement> placement = std::exchange(_beforeWatch, {}))
        Place(*placement);
}

void Agent::Tick()
{
    if (Valid())
        ShowName();
    else if (!_linked && _minion)
        _minion->Ui().Destroy(Ref(this));
}

ValuePlace Agent::GetField() const
{
    return Valid() ? FindValue(*_target, _field) : ValuePlace();
}

void Agent::ShowName()
{
    if (_title)
        _title->SetText(_field);
}

void Agent::ToggleFocus()
{
    MobileDebuggerGUI& ui = _minion->Ui();
    if (ui.Focusing())
        ui.UnFocus();
    else
        ui.Focus(Self());
}

void Agent::Place(const Placement& placement)
{
    Self().SetAnchors(placement.anchorMin, placement.anchorMax);
    Self().SetPivot(placement.pivot);
    Self().SetOffsets(placement.offsetMin, placement.offsetMax);
}

} // namespace PlinkardTools::MobileDebugger
