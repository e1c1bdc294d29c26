#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Core/Text/TypeName.h"

#include <typeindex>
#include <unordered_map>

namespace PlinkardTools::Core::DesignPatterns {

/// What all channels have in common.
class BaseEventBusAction {
public:
    virtual ~BaseEventBusAction() = default;
};

/// Channels that anyone can reach by their class, so that sender and listener need not know each other:
///
///     class CoinsGained final : public EventBus::EventBusAction<int> {};
///     EventBus::Get<CoinsGained>().AddListener(this, &Purse::OnCoins);
class EventBus {
public:
    /// The base of a channel. Listeners are given as to `Event::Add`, and end with their owners.
    template <class... Args>
    class EventBusAction : public BaseEventBusAction {
    public:
        void AddListener(auto... listener) { _callback.Add(listener...); }
        void RemoveListener(auto... listener) { _callback.Remove(listener...); }
        void RemoveAllListener() { _callback.Clear(); }

        void Invoke(Args... args) const { _callback.Raise(args...); }

    protected:
        EventBusAction() = default;

    private:
        Event<Args...> _callback;
    };

    /// Holds one channel of each class, for as long as it lives.
    class EventBusHub {
    public:
        template <std::derived_from<BaseEventBusAction> T>
        T& Get()
        {
            std::unique_ptr<BaseEventBusAction>& channel = _eventBusActions[typeid(T)];
            if (!channel)
                channel = std::make_unique<T>();
            return static_cast<T&>(*channel);
        }

        /// Like `Get`, but it is an error when the channel exists already.
        template <std::derived_from<BaseEventBusAction> T>
        T& Bind()
        {
            if (_eventBusActions.contains(typeid(T)))
                Log::Error("EventBusAction already registered for type {}", FullTypeName(typeid(T)));
            return Get<T>();
        }

    private:
        std::unordered_map<std::type_index, std::unique_ptr<BaseEventBusAction>> _eventBusActions;
    };

    template <class T>
    static T& Get()
    {
        return Hub().Get<T>();
    }

    static EventBusHub& Hub()
    {
        static EventBusHub hub;
        return hub;
    }
};

} // namespace PlinkardTools::Core::DesignPatterns
