#pragma once

#include "Engine/Core/Text/JsonDocument.h"
#include "Engine/Reflection/Type.h"

struct Range;

/// Reads JSON into described values, for saves and for content alike. For the engine's own .cpp files only.
/// Every fault is a `std::invalid_argument`; `Place()` then says where the reader stood.
class JsonReader {
public:
    using Resolver = std::function<Ref<Object>(const JsonValue& reference, ClassFilter filter)>;

    /// For saves, which outlive the fields they were written from: unknown members are ignored.
    JsonReader() = default;

    /// For content, where an unknown member is a mistake, and which may hold references.
    JsonReader(std::string place, Resolver resolver) : _place(std::move(place)), _resolver(std::move(resolver)) {}

    /// With a null `value` it only finds the faults.
    void Read(const Type& type, void* value, const JsonValue& json);

    /// Reads the members of an object, but for those that the caller has dealt with.
    void ReadFields(const Type& type, void* value, const JsonValue& json,
                    std::initializer_list<std::string_view> otherMembers = {});

    /// The registered subclass of `base` that the object's "type" member names.
    static const Type& ReadClass(const Type& base, const JsonValue& json);

    /// Throws "expected ..., found ..." unless the condition holds.
    static void Expect(bool condition, std::string_view expected, const JsonValue& found);

    const std::string& Place() const { return _place; }

private:
    bool IsContent() const { return _resolver != nullptr; }

    void ReadField(const Field& field, void* record, std::string_view name, const JsonValue& json);
    void ReadAt(std::string_view step, const Type& type, void* value, const JsonValue& json);
    void ReadRecord(const Type& type, void* value, const JsonValue& json);
    void ReadContainer(const Type& type, void* value, const JsonValue& json);
    void ReadPolymorphic(const Type& type, void* value, const JsonValue& json);
    void ExpectInRange(const JsonValue& number) const;

    std::string _place;
    Resolver _resolver;
    /// That of the field being read, which every number in it must lie within.
    const Range* _range = nullptr;
};
