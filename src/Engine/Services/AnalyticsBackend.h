#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsField {
    std::string key;
    std::variant<int, float, std::string> value;

    bool operator==(const AnalyticsField&) const = default;
};

struct AnalyticsEvent {
    /// The game's own events are design events; the rest come from the publisher's SDK.
    enum class Kind { Design, Custom, LevelStart, LevelComplete, LevelFail };

    std::string name;
    /// Kept in this order.
    std::vector<AnalyticsField> fields = {};
    float value = 0;
    Kind kind = Kind::Design;
};

/// Where analytics events go: `AnalyticsBackend::Current().Send({"level_start", {{"index", 3}}})`.
class AnalyticsBackend {
public:
    /// An `AnalyticsFile` in the data folder, unless another has been installed.
    static AnalyticsBackend& Current();
    static void Install(std::unique_ptr<AnalyticsBackend> backend);

    virtual ~AnalyticsBackend() = default;

    /// Never throws: a lost event is no reason to stop a game.
    virtual void Send(const AnalyticsEvent& event) = 0;
};
