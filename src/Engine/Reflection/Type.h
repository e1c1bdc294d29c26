#pragma once

#include "Engine/Core/Object.h"

#include <any>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

/// The description of `T`. Defined in TypeBuilder.h.
template <class T>
const Type& TypeOf();

/// Marks of any type, put on a class, a field or a method for other code to find.
class Attributes {
public:
    void Add(std::any attribute);
    void Inherit(const Attributes& base);

    /// The first of that type, a class's own before its bases'; null when there is none.
    template <class A>
    const A* Find() const
    {
        return std::any_cast<A>(Find(typeid(A)));
    }

private:
    const std::any* Find(const std::type_info& type) const;

    std::vector<std::any> _items;
};

/// A value of any described type. Copies share it.
struct Value {
    const Type* type = nullptr;
    std::shared_ptr<void> data;

    template <class T>
    static Value Of(T value)
    {
        return {&TypeOf<T>(), std::make_shared<T>(std::move(value))};
    }

    explicit operator bool() const { return data != nullptr; }
};

struct Field {
    std::string name;
    const Type* type = nullptr;
    /// From the start of the described class.
    std::ptrdiff_t offset = 0;
    /// Only for a static field.
    void* staticAddress = nullptr;
    /// Reachable by name, but never loaded, saved or cloned.
    bool isTransient = false;
    Attributes attributes;

    void* In(void* instance) const { return static_cast<std::byte*>(instance) + offset; }
    const void* In(const void* instance) const { return static_cast<const std::byte*>(instance) + offset; }
};

struct Parameter {
    std::string name;
    const Type* type = nullptr;
    /// Empty when it has none.
    Value defaultValue;
    Attributes attributes;
};

struct Method {
    std::string name;
    bool isStatic = false;
    std::vector<Parameter> parameters;
    Attributes attributes;
    std::function<void(Object* instance, std::span<const Value> arguments)> call;

    /// An argument that is empty or left out takes its default. Throws `std::invalid_argument` when it has none,
    /// is of the wrong type or lies outside the parameter's `Range`. `instance` is null for a static method.
    void Invoke(Object* instance, std::span<const Value> arguments = {}) const;
};

/// Recognises the objects of one class and its subclasses, without needing the class's description.
struct ClassFilter {
    const std::type_info* info = nullptr;
    const void* (*cast)(const Object*) = nullptr;

    bool Matches(const Object& object) const { return cast(&object) != nullptr; }

    template <class T>
    static constexpr ClassFilter Of()
    {
        return {&typeid(T), [](const Object* object) -> const void* { return dynamic_cast<const T*>(object); }};
    }
};

/// Everything that the engine knows of one C++ type. Classes fill theirs in through `TypeBuilder`.
struct Type {
    enum class Kind {
        Bool,
        Integer,
        Float,
        Double,
        String,
        Enum,
        Record,      ///< a class with described fields; objects are records too
        Reference,   ///< `Ref<T>`
        List,        ///< `std::vector<T>`
        Map,         ///< `std::map<std::string, T>`
        Optional,    ///< `std::optional<T>`
        Polymorphic, ///< `std::shared_ptr<T>`, owning a record of any registered subclass of `T`
    };

    struct Enumerator {
        std::string name;
        std::int64_t value = 0;
    };

    /// A shorter way for content to write a record, such as a colour as text.
    struct Shorthand {
        const Type* form = nullptr;
        std::function<void(void* record, const void* form)> convert;
    };

    /// For integers and enumerations.
    struct IntegerAccess {
        std::int64_t min = 0;
        std::int64_t max = 0;
        std::int64_t (*get)(const void*) = nullptr;
        void (*set)(void*, std::int64_t) = nullptr;
    };

    /// For lists, maps and optionals, which differ only in their keys and in how many they hold.
    struct ContainerAccess {
        using Visitor = std::function<void(std::string_view key, const void* element)>;

        void (*clear)(void*) = nullptr;
        void* (*add)(void*, std::string_view key) = nullptr;
        void (*forEach)(const void*, const Visitor&) = nullptr;
    };

    struct PolymorphicAccess {
        /// The class and the start of the record held; null for both when there is none.
        std::pair<const std::type_info*, const void*> (*get)(const void*) = nullptr;
        /// Takes a pointer to the `element` part of a record, or null.
        void (*set)(void*, std::shared_ptr<void>) = nullptr;
    };

    bool DerivesFrom(const Type& other) const;
    /// False for references and containers of them, which mean nothing outside the run.
    bool IsSaved() const { return kind != Kind::Reference && (!container.add || element->IsSaved()); }
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// A default value of a type that is not an `Object`.
    Value NewValue() const;
    /// A bare object of this class, for the engine to take charge of.
    std::unique_ptr<Object> NewObject() const;

    /// Runs the checks of this class and its bases, after finding every `Required` field there. Throws
    /// `std::invalid_argument`.
    void Check(const void* instance) const;

    template <class T>
    bool Is() const
    {
        return *info == typeid(T);
    }

    Kind kind = Kind::Record;
    const std::type_info* info = nullptr;
    std::string name;
    std::string fullName;
    /// Holds no reference and nothing polymorphic, so that `assign` is a full copy.
    bool isPlain = false;
    bool isAbstract = false;
    std::shared_ptr<void> (*newValue)() = nullptr;
    Object* (*newObject)() = nullptr;
    void (*assign)(void* to, const void* from) = nullptr;

    // Records
    const Type* base = nullptr;
    std::ptrdiff_t baseOffset = 0;
    /// The bases' first, each in declaration order.
    std::vector<Field> fields;
    /// The class's own only.
    std::vector<Field> staticFields;
    /// The class's own first, then the instance methods of its bases.
    std::vector<Method> methods;
    Attributes attributes;
    std::vector<Shorthand> shorthands;
    std::function<void(const void*)> check;

    // Components
    int executionOrder = 0;
    std::vector<const Type& (*)()> requiredComponents;

    // The other kinds
    const Type* element = nullptr;
    ClassFilter target;
    std::vector<Enumerator> enumerators;
    IntegerAccess integer;
    ContainerAccess container;
    PolymorphicAccess polymorphic;

private:
    void RunOwnChecks(const void* instance) const;
};

/// The start of the whole object, which the offsets of `object.GetType()` count from.
inline void* InstanceOf(Object& object)
{
    return dynamic_cast<void*>(&object);
}

inline const void* InstanceOf(const Object& object)
{
    return dynamic_cast<const void*>(&object);
}

/// A value found inside another one.
struct ValuePlace {
    const Type* type = nullptr;
    void* address = nullptr;
    /// The field that holds it, whose attributes say what it may hold.
    const Field* field = nullptr;

    explicit operator bool() const { return address != nullptr; }
};

/// Follows a path of field names such as "color.a". Whoever writes there calls `OnFieldsChanged` afterwards.
ValuePlace FindValue(Object& object, std::string_view path);
