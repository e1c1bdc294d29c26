// The hit queries of `Pawn`. An arena holds few enough pawns that each query simply looks at them all.

#include "_Game/Actors/Pawns/Pawn.h"

#include <algorithm>

// The search behind every query: it tests each enabled pawn with `touches`, given its centre and
// radius, and inserts a hit by its distance from `position`. The list is therefore sorted at each
// step, which the binary search for the next place depends on.
template <class Touches>
void Pawn::Find(Vec2 position, int sparedFaction, Pawns& found, Touches touches)
{
    const auto distanceTo = [position](const Ref<Pawn>& pawn) {
        return glm::distance(position, pawn->PlanePosition());
    };

    found.clear();
    for (const Ref<Pawn>& pawn : Instances()) {
        const bool isCandidate = pawn->IsHittable() && !pawn->_isDead && pawn->_faction != sparedFaction;
        // After any that are as near, so that ties keep the order in which the pawns were enabled.
        if (isCandidate && touches(pawn->PlanePosition(), pawn->_radius))
            found.insert(std::ranges::upper_bound(found, distanceTo(pawn), {}, distanceTo), pawn);
    }
}

void Pawn::Hitscan(Vec2 position, Vec2 direction, float range, float thickness, int faction, Pawns& found)
{
    const Vec2 end = position + Normalized(direction) * range;
    // Half the thickness lies on each side of the ray, so a thin line against a circle widened by
    // that much gives the same answer.
    Find(position, faction, found, [&](Vec2 centre, float radius) {
        return IsLineIntersectingCircle(position, end, centre, radius + thickness / 2);
    });
}

void Pawn::Cleave(Vec2 position, Vec2 direction, float range, float angle, int faction, Pawns& found)
{
    // Only the range allows for the radius: at range 5 a pawn of radius 1 counts up to 6 away, but
    // with an angle of 45 its centre must lie within 22.5 degrees of the direction.
    Find(position, faction, found, [&](Vec2 centre, float radius) {
        return glm::distance(position, centre) <= range + radius &&
               AngleBetween(direction, centre - position) <= angle / 2;
    });
}

void Pawn::Circle(Vec2 position, float range, int faction, Pawns& found)
{
    Find(position, faction, found,
         [&](Vec2 centre, float radius) { return glm::distance(position, centre) <= range + radius; });
}

Pawn::Pawns Pawn::Hitscan(Vec2 position, Vec2 direction, float range, float thickness, int faction)
{
    Pawns found;
    Hitscan(position, direction, range, thickness, faction, found);
    return found;
}

Pawn::Pawns Pawn::Cleave(Vec2 position, Vec2 direction, float range, float angle, int faction)
{
    Pawns found;
    Cleave(position, direction, range, angle, faction, found);
    return found;
}

Pawn::Pawns Pawn::Circle(Vec2 position, float range, int faction)
{
    Pawns found;
    Circle(position, range, faction, found);
    return found;
}

bool Pawn::IsLineIntersectingCircle(Vec2 start, Vec2 end, Vec2 centre, float radius)
{
    const Vec2 direction = Normalized(end - start);
    // Clamped to the segment, so that a circle past the end is measured from the end. From (0, 0)
    // to (10, 0), a centre at (12, 1) gives 10 instead of 12 and lies about 2.24 away, so a radius
    // of 2 misses.
    const float along = std::clamp(glm::dot(centre - start, direction), 0.0f, glm::distance(start, end));
    return glm::distance(start + direction * along, centre) <= radius;
}
