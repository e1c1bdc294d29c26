#pragma once

#include "Engine/Services/AnalyticsBackend.h"

#include <filesystem>
#include <optional>

/// Keeps analytics on the machine, one JSON object to a line. When the file would outgrow its cap, the older half
/// goes. Only the first trouble with the file is logged. Nothing is kept once a file of the data folder could not be
/// read (`Application::MayWritePersistentData`).
class AnalyticsFile final : public AnalyticsBackend {
public:
    static constexpr std::size_t DefaultMaxBytes = 1 << 20;

    explicit AnalyticsFile(std::filesystem::path path, std::size_t maxBytes = DefaultMaxBytes);

    void Send(const AnalyticsEvent& event) override;

private:
    void Append(const std::string& line);
    /// Cuts the file down to its newest whole lines within that size, and returns the size that it then has.
    std::size_t Trim(std::size_t maxBytes);
    void WarnOnce(std::string_view trouble);

    std::filesystem::path _path;
    std::size_t _maxBytes;
    /// Empty until the file has been looked at, and again after a failure.
    std::optional<std::size_t> _size;
    bool _hasWarned = false;
};
