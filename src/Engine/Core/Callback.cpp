#include "Engine/Core/Callback.h"

namespace {

/// The last exception that left a handler, and whose handler it was.
std::exception_ptr lastFault;
OwnerId lastFaultOwner;

} // namespace

void HandlerFaults::Note(const Owner& owner)
{
    // An outer handler sees the same exception after the inner one, which is the one at fault.
    std::exception_ptr exception = std::current_exception();
    if (exception == lastFault)
        return;
    lastFault = std::move(exception);
    lastFaultOwner = owner.GetOwnerId();
}

Owner* HandlerFaults::OwnerOf(const std::exception_ptr& exception)
{
    return exception && exception == lastFault ? Owner::Find(lastFaultOwner) : nullptr;
}
