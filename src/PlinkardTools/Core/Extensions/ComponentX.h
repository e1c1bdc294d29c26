#pragma once

#include "Engine/Scene/Component.h"

namespace PlinkardTools::Core::Extensions::ComponentX {

/// Copies the described fields that the class itself declares, not those of its bases. False, with nothing copied,
/// unless both are of exactly one class.
bool CopyOwnFields(Component& to, const Component& from);

/// `comp` after `CopyOwnFields`, or nothing when the classes differ.
template <class T>
Ref<T> CopyFieldsOf(Ref<T> comp, Ref<Component> other)
{
    return CopyOwnFields(*comp, *other) ? comp : Ref<T>();
}

} // namespace PlinkardTools::Core::Extensions::ComponentX
