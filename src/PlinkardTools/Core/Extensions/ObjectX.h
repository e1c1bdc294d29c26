#pragma once

#include "Engine/Core/Object.h"

namespace PlinkardTools::Core::Extensions::ObjectX {

/// Destroys it at the end of the frame, never sooner, and gives an empty handle: `_bar = SafeDestroy(_bar);`.
template <class T>
Ref<T> SafeDestroy(Ref<T> obj, bool /*forceImmediate*/ = false)
{
    Destroy(obj);
    return {};
}

} // namespace PlinkardTools::Core::Extensions::ObjectX
