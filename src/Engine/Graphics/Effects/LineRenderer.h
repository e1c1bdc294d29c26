#pragma once

#include "Engine/Graphics/Effects/Ribbon.h"

/// A ribbon through fixed points: a bolt of lightning, a rope. One straight stroke is a `LineShape`.
class LineRenderer final : public Ribbon {
public:
    static void Describe(TypeBuilder<LineRenderer>& type);

    /// Local, the head first.
    std::vector<Vec3> points;

private:
    void AppendKnots(std::vector<Knot>& knots) const override;
};
