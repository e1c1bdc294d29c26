#include "PlinkardTools/Framework/FrameworkHandler.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Application.h"
#include "Engine/Scene/Content/Resources.h"
#include "PlinkardTools/Framework/Boot/Bootstrapper.h"

namespace PlinkardFramework {

void FrameworkHandler::Run()
{
    // Such as the loading of the tutorial's level by a game whose boot has just failed, which would only delay its end.
    if (!Application::Failure().empty())
        return;
    const auto self = shared_from_this();
    try {
        Execute();
    } catch (const ContentError&) {
        // It names its own file, which is no fault of what the step sets up.
        Log::Fault(std::current_exception(), nullptr, Subject() + " cannot go on");
    } catch (...) {
        Log::Fault(std::current_exception(), Context(), Subject() + " cannot go on");
    }
}

const Object* FrameworkHandler::Context() const
{
    return Bootstrapper::Running().Get();
}

void FrameworkHandler::Continue()
{
    if (_isDisabled)
        return;
    // The sequence may end here and let go of its steps.
    const auto self = shared_from_this();
    if (Ended)
        Ended(*this, _nextHandler != nullptr);
    if (const auto next = _nextHandler)
        next->Run();
}

void FrameworkHandler::Interrupt()
{
    const auto self = shared_from_this();
    _isDisabled = true;
    if (Interrupted)
        Interrupted(*this);
}

} // namespace PlinkardFramework
