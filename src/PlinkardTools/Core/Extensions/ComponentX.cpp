/*
 * Copies reflected fields between two components of one class, then tells the target that its
 * fields have changed.
 */
#include "PlinkardTools/Core/Extensions/ComponentX.h"

#include "Engine/Core/Log.h"
#include "Engine/Reflection/Copy.h"

namespace PlinkardTools::Core::Extensions::ComponentX {

bool CopyOwnFields(Component& to, const Component& from)
{
    const Type& type = to.GetType();
    if (&type != &from.GetType())
        return false;
    if (&to == &from)
        return true;

    // The field list starts with the inherited ones: with 3 inherited out of 5, only the last 2
    // are copied.
    const std::size_t inherited = type.base ? type.base->fields.size() : 0;
    for (const Field& field : std::span(type.fields).subspan(inherited)) {
        try {
            CopyValue(*field.type, field.In(InstanceOf(to)), field.In(InstanceOf(from)), [](OwnerId id) { return id; });
        } catch (const std::exception&) {
            // A field that fails is logged and skipped, and the result is still true.
            Log::Write(LogType::Error, "GetCopyOf error", &to);
        }
    }
    to.OnFieldsChanged();
    return true;
}

} // namespace PlinkardTools::Core::Extensions::ComponentX
