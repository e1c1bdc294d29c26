#include "PlinkardTools/Framework/FrameworkHandler.h"

namespace PlinkardFramework {

void FrameworkHandler::Continue()
{
    if (_isDisabled)
        return;
    // The sequence may end here and let go of its steps.
    const auto self = shared_from_this();
    if (Ended)
        Ended(*this, _nextHandler != nullptr);
    if (const auto next = _nextHandler)
        next->Execute();
}

void FrameworkHandler::Interrupt()
{
    const auto self = shared_from_this();
    _isDisabled = true;
    if (Interrupted)
        Interrupted(*this);
}

} // namespace PlinkardFramework
