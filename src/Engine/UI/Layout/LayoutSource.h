#pragma once

#include <optional>

/// A component that knows how large its object would like to be.
class LayoutSource {
public:
    /// Along x (0) or y (1). Widths are settled first, so a height may depend on the present width.
    virtual std::optional<float> PreferredSize(int axis) const = 0;

protected:
    ~LayoutSource() = default;
};
