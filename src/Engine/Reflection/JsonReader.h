#pragma once

#include "Engine/Core/Text/JsonDocument.h"
#include "Engine/Reflection/Json.h"
#include "Engine/Reflection/Limits.h"
#include "Engine/Reflection/Type.h"

struct Range;

/// Reads JSON into described values, for saves and for content alike. For the engine's own .cpp files only.
/// Every fault is a `std::invalid_argument`; `Place()` then says where the reader stood.
class JsonReader {
public:
    using Resolver = std::function<Ref<Object>(const JsonValue& reference, ClassFilter filter)>;

    /// For saves, which outlive the fields they were written from: unknown members are ignored.
    JsonReader() = default;

    /// For a save that another program may have touched: a fault in a field or a list entry is noted there and costs
    /// that value alone, and a number beyond its type is brought within it. Only the top can still fail.
    explicit JsonReader(Json::Salvage& salvage) : _salvage(&salvage) {}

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
    /// As `ReadAt`, but a salvaging reader notes a fault and goes on.
    void ReadPart(std::string_view step, const Type& type, void* value, const JsonValue& json);
    std::int64_t ReadInteger(const Type& type, const JsonValue& json);
    bool ReadBool(const JsonValue& json) const;
    float ReadFloat(const JsonValue& json);
    /// The nearest number to `number` that both the field's range and its type's limits hold, noted as clamped; or a
    /// fault for a reader that does not salvage.
    double BringWithin(double number, double lowest, double highest, const JsonValue& json);
    void ReadRecord(const Type& type, void* value, const JsonValue& json);
    void ReadContainer(const Type& type, void* value, const JsonValue& json);
    void ReadPolymorphic(const Type& type, void* value, const JsonValue& json);
    void ExpectInRange(const JsonValue& number) const;
    /// How many entries of the list or map to read: all, or for a save the first that its field may hold. Content
    /// that holds more is refused.
    std::size_t KeptOf(const JsonValue& list);

    std::string _place;
    Resolver _resolver;
    /// That of the field being read, which every number in it must lie within.
    const Range* _range = nullptr;
    /// That of the field being read, which every list in it must keep to.
    std::size_t _mostItems = MostItems::Default;
    Json::Salvage* _salvage = nullptr;
};
