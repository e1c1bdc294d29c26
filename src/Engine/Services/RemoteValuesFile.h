#pragma once

#include "Engine/Services/RemoteValues.h"

#include <filesystem>

/// Remote values from a file: `{ "values": { "InterEvery": 45 }, "abTestId": "ads", "abVariantId": "B" }`.
/// A value that is not a string is given as its JSON text. A missing or damaged file delivers nothing, as a server
/// out of reach would; the damage is logged once.
class RemoteValuesFile final : public RemoteValues {
public:
    explicit RemoteValuesFile(std::filesystem::path path) : _path(std::move(path)) {}

    void Fetch() override;

private:
    std::filesystem::path _path;
    bool _hasWarned = false;
};
