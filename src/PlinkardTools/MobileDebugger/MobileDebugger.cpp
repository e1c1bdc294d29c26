/*
 * Keeps the list of subscribed components and turns a list of components into records of their
 * marked members. A scan walks the type description of each living component, and `Method` and
 * `Field` file what it finds under that component's record, which `GetMinion` finds or makes. The
 * records are static, so a scan replaces them for every reader at once.
 */
#include "PlinkardTools/MobileDebugger/MobileDebugger.h"

#include <algorithm>

namespace PlinkardTools::MobileDebugger {

namespace {

// A description does not record access, but every private field is named with a leading underscore.
bool IsPublic(const Field& field)
{
    return !field.name.starts_with('_');
}

} // namespace

std::vector<MobileDebugger::Minion> MobileDebugger::_minions;

void MobileDebugger::Subscribe(Ref<Component> component)
{
    if (std::ranges::find(_monos, component) == _monos.end())
        _monos.push_back(component);
}

void MobileDebugger::UnSubscribe(Ref<Component> component)
{
    std::erase(_monos, component);
}

void MobileDebugger::Scan(std::span<const Ref<Component>> components)
{
    // References into the old records end here, so a caller must copy what it wants to keep beyond
    // the next scan.
    _minions.clear();
    for (const Ref<Component> component : components) {
        if (!component)
            continue;
        for (const ::Method& method : component->GetType().methods) {
            if (const auto* command = method.attributes.Find<Command>(); command && !method.isStatic)
                Method(component, method, *command);
        }
        for (const ::Field& field : component->GetType().fields) {
            if (const auto* command = field.attributes.Find<Command>(); command && IsPublic(field))
                Field(component, field.name, *command);
        }
    }
}

void MobileDebugger::Method(Ref<Component> component, const ::Method& method, const Command& command)
{
    GetMinion(component).methods.push_back({&method, command});
}

void MobileDebugger::Field(Ref<Component> component, std::string field, const Command& command)
{
    GetMinion(component).fields.push_back({std::move(field), command});
}

MobileDebugger::Minion& MobileDebugger::GetMinion(Ref<Component> component)
{
    // A component passed twice to one scan shares a single record, but its commands are then filed
    // in it twice.
    const auto found = std::ranges::find(_minions, component, &Minion::mono);
    return found != _minions.end() ? *found : _minions.emplace_back(Minion{component, {}, {}});
}

} // namespace PlinkardTools::MobileDebugger
