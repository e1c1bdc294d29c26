// The hit queries of `Pawn`. An arena holds few enough pawns that each query simply looks at them all.

#include "_Game/Actors/Pawns/Pawn.h"

#include <algorithm>

template <class Touches>
std::vector<Ref<Pawn>> Pawn::Find(Vec2 position, int sparedFaction, Touches touches)
{
    const auto distanceTo = [position](const Ref<Pawn>& pawn) { return glm::distance(position, pawn->PlanePosition()); };

    std::vector<Ref<Pawn>> found;
    for (const Ref<Pawn>& pawn : Instances()) {
        const bool isCandidate =
            pawn->_isHittable && !pawn->_isDead && !pawn->_isDoomed && pawn->_faction != sparedFaction;
        // After any that are as near, so that ties keep the order in which the pawns were enabled.
        if (isCandidate && touches(pawn->PlanePosition(), pawn->_radius))
            found.insert(std::ranges::upper_bound(found, distanceTo(pawn), {}, distanceTo), pawn);
    }
    return found;
}

std::vector<Ref<Pawn>> Pawn::Hitscan(Vec2 position, Vec2 direction, float range, float thickness, int faction)
{
    const Vec2 end = position + Normalized(direction) * range;
    return Find(position, faction, [&](Vec2 centre, float radius) {
        return IsLineIntersectingCircle(position, end, centre, radius + thickness / 2);
    });
}

std::vector<Ref<Pawn>> Pawn::Cleave(Vec2 position, Vec2 direction, float range, float angle, int faction)
{
    return Find(position, faction, [&](Vec2 centre, float radius) {
        return glm::distance(position, centre) <= range + radius &&
               AngleBetween(direction, centre - position) <= angle / 2;
    });
}

std::vector<Ref<Pawn>> Pawn::Circle(Vec2 position, float range, int faction)
{
    return Find(position, faction,
                [&](Vec2 centre, float radius) { return glm::distance(position, centre) <= range + radius; });
}

bool Pawn::IsLineIntersectingCircle(Vec2 start, Vec2 end, Vec2 centre, float radius)
{
    const Vec2 direction = Normalized(end - start);
    const float along = std::clamp(glm::dot(centre - start, direction), 0.0f, glm::distance(start, end));
    return glm::distance(start + direction * along, centre) <= radius;
}
