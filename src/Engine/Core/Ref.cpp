/*
 * Words the error for following a dead Ref, where a default id means it was never set.
 */
#include "Engine/Core/Ref.h"

#include "Engine/Core/Text/TypeName.h"

#include <fmt/core.h>

void MissingReference::Throw(const std::type_info& type, OwnerId id)
{
    const char* state = id == OwnerId{} ? "was never set" : "has been destroyed";
    throw MissingReference(fmt::format("Missing reference: the {} {}", ShortTypeName(type), state));
}
