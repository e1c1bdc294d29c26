#pragma once

#include "Engine/Core/Ref.h"

#include <exception>
#include <functional>
#include <utility>

/// Something to call later; may be empty. Make one with `Bind` whenever it touches an object that could end first.
using Action = std::function<void()>;

/// Which handler an exception escaped from, an event's or a callback's, so that the fault is laid at the door of its
/// owner rather than at that of whoever called it. Of handlers within handlers, the innermost is kept.
namespace HandlerFaults {

/// Called as the exception in flight leaves a handler of `owner`.
void Note(const Owner& owner);
/// The owner of the handler that the exception escaped from, while it lives; null when it came from no handler.
Owner* OwnerOf(const std::exception_ptr& exception);

} // namespace HandlerFaults

/// Calls a method of `owner`, or a function that relies on it, with the arguments or with none if it takes none.
template <class T, class Handler, class... Args>
void InvokeHandler(T& owner, Handler& handler, Args&&... args)
{
    [[maybe_unused]] const auto keptAlive = [&] {
        if constexpr (requires { owner.weak_from_this(); })
            return owner.weak_from_this().lock();
        else
            return false;
    }();

    try {
        if constexpr (!std::is_member_function_pointer_v<std::remove_const_t<Handler>>) {
            if constexpr (std::is_invocable_v<Handler&, Args...>)
                handler(std::forward<Args>(args)...);
            else
                handler();
        } else if constexpr (std::is_invocable_v<Handler&, T&, Args...>) {
            (owner.*handler)(std::forward<Args>(args)...);
        } else {
            (owner.*handler)();
        }
    } catch (...) {
        HandlerFaults::Note(owner);
        throw;
    }
}

/// A callback that does nothing once its owner is gone: `Bind(this, &Level::Resume)` or `Bind(this, [this] {...})`.
template <std::derived_from<Owner> T, class Handler>
auto Bind(T* owner, Handler handler)
{
    return [owner = Ref<T>(owner), handler = std::move(handler)](auto&&... args) {
        if (T* alive = owner.Get())
            InvokeHandler(*alive, handler, std::forward<decltype(args)>(args)...);
    };
}
