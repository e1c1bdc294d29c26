#include "Engine/Services/RemoteValuesFile.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/System/Files.h"
#include "Engine/Core/Text/JsonDocument.h"

namespace {

RemoteValues::Delivery ReadDelivery(const std::filesystem::path& path)
{
    const JsonValue file = ParseJson(Files::Read(path));
    const JsonValue values = file.value("values", JsonValue::object());
    if (!values.is_object())
        throw std::invalid_argument("\"values\" must be an object");

    RemoteValues::Delivery delivery{{}, file.value("abTestId", ""), file.value("abVariantId", "")};
    for (const auto& [key, value] : values.items())
        delivery.values[key] = value.is_string() ? value.get<std::string>() : ToJsonText(value);
    return delivery;
}

} // namespace

void RemoteValuesFile::Fetch()
{
    if (!Files::Exists(_path))
        return;

    Delivery delivery;
    try {
        delivery = ReadDelivery(_path);
    } catch (const std::exception& error) {
        if (!std::exchange(_hasWarned, true))
            Log::Warning("Ignoring the damaged remote values in {}: {}", _path.string(), error.what());
        return;
    }
    Deliver(std::move(delivery));
}
