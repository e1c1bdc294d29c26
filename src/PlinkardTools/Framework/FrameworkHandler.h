#pragma once

#include "Engine/Core/Owner.h"

#include <functional>
#include <memory>
#include <string>

class Object;

namespace PlinkardFramework {

/// One step of a `FrameworkSequence`. It does its work in `Execute` and calls `Continue` when that is done, often
/// from a callback. A started sequence keeps its steps alive, so `Bind(this, ...)` is all that a waiting one needs.
class FrameworkHandler : public Owner, public std::enable_shared_from_this<FrameworkHandler> {
public:
    virtual void Execute() = 0;

    /// Executes this step as its sequence does. A step that throws leaves the sequence with no way on, and whoever
    /// waits for its end, such as a loading screen, waiting for ever: the program fails instead
    /// (`Application::Fail`), with the cause. A program that has failed is ending, and takes no further step.
    void Run();

    void SetNext(std::shared_ptr<FrameworkHandler> next) { _nextHandler = std::move(next); }

    /// Ends this step and runs the next inside the call. Ignored after `Interrupt`.
    void Continue();

    /// Disables this step and stops its sequence.
    void Interrupt();

    void OnSequenceInterruptedInternal() { OnSequenceInterrupted(); }

    /// Both are set by the sequence that linked this step last.
    std::function<void(FrameworkHandler&, bool hasNext)> Ended;
    std::function<void(FrameworkHandler&)> Interrupted;

protected:
    /// The sequence was interrupted at this step or an earlier one.
    virtual void OnSequenceInterrupted() {}
    /// What cannot go on when this step throws, for the program's last line.
    virtual std::string Subject() const { return "The game"; }
    /// What the step sets up, whose content file that line names: by default the bootstrapper, since what a step
    /// finds missing is one of the boot scene's objects.
    virtual const Object* Context() const;

private:
    std::shared_ptr<FrameworkHandler> _nextHandler;
    bool _isDisabled = false;
};

} // namespace PlinkardFramework
