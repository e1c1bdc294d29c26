/*
 * Links steps so that each one's Continue runs the next, and ends the sequence when a step without
 * a successor reports back. LastSequence lets a new sequence stop the one started before it, while
 * _unfinished holds the reference that keeps a started sequence alive. A sequence must be owned by
 * a shared_ptr, because adding steps, starting and stopping all call shared_from_this.
 */
#include "PlinkardTools/Framework/FrameworkSequence.h"

#include "Engine/Core/Log.h"

#include <algorithm>

namespace PlinkardFramework {

FrameworkSequence::FrameworkSequence(std::string name) : _name(name.empty() ? "Default" : std::move(name))
{
    if (!ALLOW_MULTIPLE_SEQUENCE && LastSequence) {
        Log::Warning(
            "[Framework] Interrupt previous sequence because another one has started, current = {}, previous = {}",
            _name, LastSequence->Name());
        LastSequence->Stop();
    }
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Next(Handler handler)
{
    return Insert(static_cast<int>(_handlers.size()), std::move(handler));
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Insert(int index, Handler handler)
{
    if (!handler)
        throw std::invalid_argument(fmt::format("Sequence {} was given an empty step", _name));
    // An index equal to the size is valid and appends: with two steps 0, 1 and 2 are accepted and
    // 3 throws.
    if (index < 0 || index > std::ssize(_handlers))
        throw std::out_of_range(fmt::format("Sequence {} has no position {}", _name, index));
    _handlers.insert(_handlers.begin() + index, std::move(handler));
    Link();
    return shared_from_this();
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::Concat(const FrameworkSequence& sequence)
{
    // Iterates over a copy, since Next changes _handlers and a sequence may be joined to itself.
    // The steps are shared, not cloned, so linking them here makes them report to this sequence.
    for (const Handler& handler : std::vector(sequence._handlers))
        Next(handler);
    return shared_from_this();
}

void FrameworkSequence::Start()
{
    const auto self = shared_from_this();
    LastSequence = self;
    if (_handlers.empty())
        return;
    // Must come before Run. If every step finishes inside that call, Finish has already erased the
    // entry, and adding it afterwards would keep the sequence for good.
    _unfinished.push_back(self);
    _handlers.front()->Run();
}

void FrameworkSequence::Stop()
{
    // Clearing LastSequence below may drop the last other reference to this object.
    const auto self = shared_from_this();
    // A listener that builds the next sequence comes back here through its constructor.
    if (std::exchange(_isStopping, true))
        return;
    Log::Guard(nullptr, [this] { End.Raise(); });
    _isStopping = false;
    LastSequence = nullptr;
}

void FrameworkSequence::Interrupt(FrameworkHandler& interruptedHandler)
{
    // If the step is not in the chain, the range is empty: no step is told, but the sequence still
    // finishes.
    const auto first = std::ranges::find(_handlers, &interruptedHandler, &Handler::get);
    for (const Handler& handler : std::vector(first, _handlers.end()))
        handler->OnSequenceInterruptedInternal();
    Log::Info("Sequence {} has been interrupted", _name);
    Finish();
}

std::shared_ptr<FrameworkSequence> FrameworkSequence::InsertBeside(const std::type_info& type, int offset,
                                                                   Handler handler)
{
    for (int index = 0; index < std::ssize(_handlers); ++index) {
        const FrameworkHandler& step = *_handlers[index];
        // Compares the dynamic type, so a subclass does not match. For a match at position 1,
        // offset 1 inserts at 2, and offset 0 inserts at 1 and moves the match to 2.
        if (typeid(step) == type)
            return Insert(index + offset, std::move(handler));
    }
    Log::Error("[Framework] Cant insert handler because specified type is not found");
    return shared_from_this();
}

void FrameworkSequence::Link()
{
    for (std::size_t i = 0; i < _handlers.size(); ++i) {
        FrameworkHandler& handler = *_handlers[i];
        if (i + 1 < _handlers.size())
            handler.SetNext(_handlers[i + 1]);
        handler.Ended = Bind(this, &FrameworkSequence::OnHandlerEnded);
        handler.Interrupted = Bind(this, &FrameworkSequence::Interrupt);
    }
}

void FrameworkSequence::OnHandlerEnded(FrameworkHandler& /*handler*/, bool hasNext)
{
    if (!hasNext)
        Finish();
}

void FrameworkSequence::Finish()
{
    // Holds the sequence through Stop, as the erase may release the reference that kept it alive.
    // For a sequence that was never started the erase finds nothing.
    const auto self = shared_from_this();
    std::erase(_unfinished, self);
    Stop();
}

} // namespace PlinkardFramework
