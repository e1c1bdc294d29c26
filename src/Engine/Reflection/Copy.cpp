/*
 * Copies values by their reflected description, going down through records, containers and
 * polymorphic fields until it meets plain types, which are assigned whole, or references, whose
 * ids go through the map.
 */
#include "Engine/Reflection/Copy.h"

#include "Engine/Core/Text/TypeName.h"
#include "Engine/Reflection/Types.h"

namespace {

void CopyContainer(const Type& type, void* to, const void* from, ReferenceMap map)
{
    const auto copyElement = [&](std::string_view key, const void* element) {
        CopyValue(*type.element, type.container.add(to, key), element, map);
    };
    // The target's old elements would otherwise remain among the new. The source has to be another
    // container, or it would be emptied before it is read.
    type.container.clear(to);
    type.container.forEach(from, std::cref(copyElement));
}

void CopyPolymorphic(const Type& type, void* to, const void* from, ReferenceMap map)
{
    Value copy;
    if (const auto [recordType, record] = GetPolymorphic(type, from); record) {
        copy = recordType->NewValue();
        CopyValue(*recordType, copy.data.get(), record, map);
    }
    // When the source holds no record, the copy is still empty here, and the target's field is set
    // to that.
    SetPolymorphic(type, to, copy);
}

} // namespace

void CopyValue(const Type& type, void* to, const void* from, ReferenceMap map)
{
    if (type.isPlain)
        return type.assign(to, from);

    switch (type.kind) {
    case Type::Kind::Reference: *static_cast<OwnerId*>(to) = map(*static_cast<const OwnerId*>(from)); return;
    case Type::Kind::Polymorphic: return CopyPolymorphic(type, to, from, map);
    case Type::Kind::Record:
        for (const Field& field : type.fields) {
            if (!field.isTransient)
                CopyValue(*field.type, field.In(to), field.In(from), map);
        }
        return;
    default: return CopyContainer(type, to, from, map);
    }
}

std::pair<const Type*, const void*> GetPolymorphic(const Type& fieldType, const void* field)
{
    const auto [info, record] = fieldType.polymorphic.get(field);
    if (!record)
        return {};
    const Type* type = Types::Find(*info);
    if (!type)
        throw std::logic_error(ShortTypeName(*info) + " needs REGISTER_TYPE to be copied or saved");
    return {type, record};
}

void SetPolymorphic(const Type& fieldType, void* field, const Value& record)
{
    auto* basePart = static_cast<std::byte*>(record.data.get());
    // Adds up the offsets on the way to the field's class: steps of 8 and 16 bytes move the
    // pointer by 24.
    for (const Type* type = record.type; type && type != fieldType.element; type = type->base)
        basePart += type->baseOffset;
    // Points at the base part but shares ownership of the whole record, so that is still freed as
    // its own class.
    fieldType.polymorphic.set(field, std::shared_ptr<void>(record.data, basePart));
}
