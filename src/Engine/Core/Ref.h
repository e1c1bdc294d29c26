#pragma once

#include "Engine/Core/Owner.h"

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

/// Thrown on following a `Ref` that is empty or whose object has been destroyed.
class MissingReference : public std::runtime_error {
public:
    using runtime_error::runtime_error;

    [[noreturn]] static void Throw(const std::type_info& type, OwnerId id);
};

/// A checked handle to something that is owned elsewhere. It tests false once its object is gone.
/// `T` may be incomplete where the handle is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Ref(U* object) : _id(object ? object->GetOwnerId() : OwnerId{})
    {}

    template <std::derived_from<Owner> U>
    Ref(U& object) requires std::derived_from<U, T> : _id(object.GetOwnerId())
    {}

    template <class U>
    Ref(const Ref<U>& other) requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) : _id(other.Id())
    {}

    /// For code that has checked the type by other means, such as reflection.
    static Ref FromId(OwnerId id)
    {
        Ref ref;
        ref._id = id;
        return ref;
    }

    explicit operator bool() const { return Owner::Find(_id) != nullptr; }

    /// The object, or null. Never store the result.
    T* Get() const { return static_cast<T*>(Owner::Find(_id)); }

    T* operator->() const { return &**this; }

    T& operator*() const
    {
        T* object = Get();
        if (!object) [[unlikely]]
            MissingReference::Throw(typeid(T), _id);
        return *object;
    }

    /// The same object as a `U`, or an empty handle when it is something else.
    template <class U>
    Ref<U> As() const
    {
        return dynamic_cast<U*>(Get());
    }

    /// Stays the same after the object's end, so it can serve as a key.
    OwnerId Id() const { return _id; }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _id == other.Id();
    }

    bool operator==(const Owner* object) const { return Owner::Find(_id) == object; }

private:
    OwnerId _id;
};

template <std::derived_from<Owner> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Owner> T>
Ref(T&) -> Ref<T>;
