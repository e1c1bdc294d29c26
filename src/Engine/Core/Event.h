#pragma once

#include "Engine/Core/Callback.h"

#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

/// The subscribers of an `Event`, whatever its arguments. Copies share one list until either changes, which is
/// how a raise gets its snapshot without allocating.
class Subscribers {
public:
    /// The bytes of a method or function pointer.
    using Key = std::array<std::uintptr_t, 2>;

    struct Entry {
        OwnerId owner;
        void (*call)();
        Key key;
        std::shared_ptr<void> closure;
    };

    void Add(Entry entry);
    void RemoveLast(OwnerId owner, const Key& key);
    void RemoveAll(OwnerId owner);
    bool Contains(OwnerId owner, const Key& key) const;
    bool AnyAlive() const;

    std::span<const Entry> Entries() const { return _list ? std::span<const Entry>(*_list) : std::span<const Entry>(); }

private:
    std::vector<Entry>& Edit();

    std::shared_ptr<std::vector<Entry>> _list;
};

/// A multicast event. Each subscription has an owner and ends with it. A handler takes the event's arguments or none.
///
/// A raise calls the subscribers as they were when it began, in order, so a handler may subscribe, unsubscribe or
/// end the event itself. For a one-shot event, raise `std::exchange(event, {})`.
template <class... Args>
class Event {
public:
    /// Subscribes a method of `owner`, or a lambda that lives no longer than `owner`. Adding twice calls twice.
    template <std::derived_from<Owner> T, class Handler>
    void Add(T* owner, Handler handler)
    {
        Subscribers::Entry entry{owner->GetOwnerId(), reinterpret_cast<void (*)()>(&Call<T, Handler>), {}, {}};
        if constexpr (IsKey<Handler>)
            entry.key = KeyOf(handler);
        else
            entry.closure = std::make_shared<Handler>(std::move(handler));
        _subscribers.Add(std::move(entry));
    }

    /// Subscribes a static function for the rest of the run.
    template <class... Parameters>
    void Add(void (*function)(Parameters...))
    {
        Add(&Owner::Process(), function);
    }

    /// Ends the latest subscription of that method, if there is one.
    template <class Method>
    void Remove(const Owner* owner, Method method)
    {
        _subscribers.RemoveLast(owner->GetOwnerId(), KeyOf(method));
    }

    template <class... Parameters>
    void Remove(void (*function)(Parameters...))
    {
        Remove(&Owner::Process(), function);
    }

    /// Ends every subscription of `owner`, lambdas included.
    void RemoveAll(const Owner* owner) { _subscribers.RemoveAll(owner->GetOwnerId()); }

    void Clear() { _subscribers = {}; }

    template <class Method>
    bool Contains(const Owner* owner, Method method) const
    {
        return _subscribers.Contains(owner->GetOwnerId(), KeyOf(method));
    }

    bool HasSubscribers() const { return _subscribers.AnyAlive(); }

    void Raise(Args... args) const
    {
        const Subscribers snapshot = _subscribers;
        for (const Subscribers::Entry& entry : snapshot.Entries()) {
            if (Owner* owner = Owner::Find(entry.owner))
                reinterpret_cast<Caller>(entry.call)(*owner, entry, args...);
        }
    }

private:
    using Caller = void (*)(Owner&, const Subscribers::Entry&, Args&...);

    template <class Handler>
    static constexpr bool IsKey = std::is_member_function_pointer_v<Handler> || std::is_pointer_v<Handler>;

    template <class Handler>
    static Subscribers::Key KeyOf(Handler handler)
    {
        static_assert(IsKey<Handler>, "A lambda cannot be found again: subscribe a method, or use RemoveAll");
        Subscribers::Key key{};
        std::memcpy(key.data(), &handler, sizeof handler);
        return key;
    }

    template <class T, class Handler>
    static void Call(Owner& owner, const Subscribers::Entry& entry, Args&... args)
    {
        if constexpr (IsKey<Handler>) {
            Handler handler;
            std::memcpy(&handler, entry.key.data(), sizeof handler);
            InvokeHandler(static_cast<T&>(owner), handler, args...);
        } else {
            InvokeHandler(static_cast<T&>(owner), *static_cast<Handler*>(entry.closure.get()), args...);
        }
    }

    Subscribers _subscribers;
};
