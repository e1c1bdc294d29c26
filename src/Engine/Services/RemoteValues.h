#pragma once

#include "Engine/Core/Event.h"

#include <map>
#include <string>

/// Settings that can be changed without a new build, and the A/B test that this player is in. A subclass is one
/// source of them: it fetches them and calls `Deliver`.
class RemoteValues {
public:
    struct Delivery {
        std::map<std::string, std::string, std::less<>> values;
        std::string abTestId;
        std::string abVariantId;
    };

    /// After each delivery, by whichever source.
    static inline Event<> Updated;

    /// A `RemoteValuesFile` in the data folder, unless another source has been installed.
    static RemoteValues& Current();
    /// Makes it the source, and asks it to fetch.
    static void Install(std::unique_ptr<RemoteValues> source);

    virtual ~RemoteValues() = default;

    /// Asks for fresh values. They may come inside the call, later or never.
    virtual void Fetch() = 0;

    /// Whether any delivery has come.
    bool IsReady() const { return _isReady; }
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    /// Empty outside a test.
    const std::string& AbTestId() const { return _latest.abTestId; }
    const std::string& AbVariantId() const { return _latest.abVariantId; }

protected:
    void Deliver(Delivery delivery);

private:
    Delivery _latest;
    bool _isReady = false;
};
