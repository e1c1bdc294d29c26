#pragma once

#include "Engine/Graphics/Effects/Shape.h"

/// Which way a disc runs from its start colour to its end colour.
enum class DiscGradient { Outwards, AlongArc };

/// A ring or a filled disc around its object, in the xy plane, or the part of one between two angles.
///
/// Angles run from the x axis towards the y axis. Content writes them in degrees, as "startAngle" and "endAngle".
class DiscShape final : public Shape {
public:
    static void Describe(TypeBuilder<DiscShape>& type);

    float StartRadians() const { return glm::radians(_startAngle); }
    float EndRadians() const { return glm::radians(_endAngle); }
    void SetStartRadians(float radians) { _startAngle = glm::degrees(radians); }
    /// An end before the start draws the arc backwards. No arc is longer than one turn.
    void SetEndRadians(float radians) { _endAngle = glm::degrees(radians); }

    void Draw(DrawList& list, const DrawView& view) override;

    /// To the middle of a ring's thickness, or to a filled disc's edge.
    float radius = 1;
    /// A filled disc ignores its thickness and has no caps.
    bool filled = false;
    DiscGradient gradient = DiscGradient::Outwards;

private:
    float _startAngle = 0;
    float _endAngle = 360;
};
