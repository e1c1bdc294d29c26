#pragma once

#include "PlinkardTools/Vault/Collectibles/XorShift.h"
#include "PlinkardTools/Vault/Stacks/StackSettings.h"

namespace PlinkardTools::Vault {

class VaultStack;

/// Places strewn on the ground. Once the pile is full, any index means a place picked at random: asking for a
/// rotation picks it, and a position is that of the last pick.
class MessyStackSettings : public StackSettings {
public:
    enum class StackingZoneType { Square, Circle };

    /// Tries to find a place far enough from the others, of which the last is taken anyway.
    static constexpr int MAX_ITERATION_DISTANCE = 5;

    static void Describe(TypeBuilder<MessyStackSettings>& type);

    int Max() const override { return _max; }
    Vec3 GetCenter() const override;
    Vec3 GetLocalPosition(int index) const override;
    Vec3 GetRestPosition(int index) const override { return _allPositions.at(index); }
    Quat GetLocalRotation(int index) override;

    /// Draws the places.
    virtual void PreprocessStackData();

private:
    void OnCreate() override;
    bool IsFull() const;
    Vec3 DrawCandidate();
    Vec3 DrawPlace();

    StackingZoneType _stackingZone = StackingZoneType::Square;
    Vec3 _offset;
    float _radius = 1;
    /// From the pile's origin, along x and z.
    Vec2 _squareBound{1, 1};
    int _max = 20;
    float _minDistance = 0.25f;
    bool _randomRotation = true;

    std::vector<Vec3> _allPositions;
    std::vector<Quat> _allRotations;
    XorShift _rand;
    Ref<VaultStack> _stack;
    int _randomIndex = 0;
};

} // namespace PlinkardTools::Vault
