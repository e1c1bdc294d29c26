#pragma once

#include "Engine/Core/Event.h"
#include "PlinkardTools/Framework/FrameworkHandler.h"

#include <string>
#include <typeinfo>

namespace PlinkardFramework {

/// A chain of steps that run one after another: the start of the game, or the loading of a scene.
///
///     std::make_shared<FrameworkSequence>("Hub")->Next(load)->Next(reveal)->Start();
///
/// One runs at a time: making a new one stops the last one started. Stopping cancels nothing, though. A step that
/// is waiting still continues later, so a started sequence keeps itself alive until its last step is done.
class FrameworkSequence final : public Owner, public std::enable_shared_from_this<FrameworkSequence> {
public:
    using Handler = std::shared_ptr<FrameworkHandler>;

    static constexpr bool ALLOW_MULTIPLE_SEQUENCE = false;

    /// The last one started, until any sequence stops.
    static inline std::shared_ptr<FrameworkSequence> LastSequence;

    explicit FrameworkSequence(std::string name = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// These add steps and return this sequence. An index beyond the end throws `std::out_of_range`.
    std::shared_ptr<FrameworkSequence> Next(Handler handler);
    std::shared_ptr<FrameworkSequence> Insert(int index, Handler handler);
    std::shared_ptr<FrameworkSequence> Concat(const FrameworkSequence& sequence);

    /// Beside the first step whose class is exactly `T`; an error when there is none.
    template <class T>
    std::shared_ptr<FrameworkSequence> InsertAfter(Handler handler)
    {
        return InsertBeside(typeid(T), 1, std::move(handler));
    }

    template <class T>
    std::shared_ptr<FrameworkSequence> InsertBefore(Handler handler)
    {
        return InsertBeside(typeid(T), 0, std::move(handler));
    }

    void Start();
    void Stop();

    /// Tells that step and all after it, then stops.
    void Interrupt(FrameworkHandler& interruptedHandler);

    /// Raised at every stop.
    Event<> End;

private:
    std::shared_ptr<FrameworkSequence> InsertBeside(const std::type_info& type, int offset, Handler handler);
    void Link();
    void OnHandlerEnded(FrameworkHandler& handler, bool hasNext);
    void Finish();

    /// The started sequences that still have a step to come.
    static inline std::vector<std::shared_ptr<FrameworkSequence>> _unfinished;

    std::vector<Handler> _handlers;
    std::string _name;
    bool _isStopping = false;
};

} // namespace PlinkardFramework
