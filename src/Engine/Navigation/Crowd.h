#pragma once

#include "Engine/Navigation/NavMesh.h"

#include <optional>

class dtCrowd;
struct dtCrowdAgentParams;

/// What a member of a crowd is to do, until it is told otherwise.
struct CrowdOrders {
    /// With none it stands, though others may still shove it aside.
    std::optional<Vec3> goal;
    float speed = 0;
    float acceleration = 0;
    float radius = 0;
};

/// Everyone who walks on one navigation mesh, steered around its walls and each other. It grows as needed.
/// Game code uses `NavAgent` instead.
class Crowd {
public:
    explicit Crowd(NavMesh ground);

    const NavMesh& Ground() const { return _ground; }

    /// Returns the new member's number, which is its own until it is removed.
    int Add(Vec3 position);
    void Remove(int member);
    /// Puts it on the nearest ground, from where it finds its way anew.
    void Place(int member, Vec3 position);
    void Order(int member, const CrowdOrders& orders);

    void Advance(float deltaTime);

    Vec3 Position(int member) const { return _members[member].position; }
    /// How far the last advance took it.
    float LastStep(int member) const { return _members[member].lastStep; }
    /// The level direction in which it is walking; zero when it stands.
    Vec3 Heading(int member) const;

    /// How Detour is set up, for a benchmark that is to do the same work without the engine.
    static void SetUp(dtCrowd& crowd, int capacity, const NavMesh& ground);
    static dtCrowdAgentParams Parameters(const CrowdOrders& orders);

private:
    struct Member {
        Vec3 position;
        float lastStep = 0;
        /// The goal that Detour has been given.
        std::optional<Vec3> goal;
    };

    void Grow();
    void HoldToSpeed(int member, float deltaTime);

    NavMesh _ground;
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _detour;
    /// One for each of Detour's slots, taken or not.
    std::vector<Member> _members;
    int _count = 0;
};
