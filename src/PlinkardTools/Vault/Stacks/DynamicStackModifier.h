#pragma once

#include "Engine/Core/Math/Curve.h"
#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

/// Makes the pile beside it lean against its own motion, by bending its objects along an upright chain of nodes.
/// Only the direction of the motion counts, not its speed.
class DynamicStackModifier final : public Component {
public:
    static void Describe(TypeBuilder<DynamicStackModifier>& type);

    /// Straightens the chain and, unless `StopRefresh` is set, ties the pile's objects to it anew.
    void RefreshStack();

    bool Simulate() const { return _simulate; }
    void SetSimulate(bool simulate);
    /// These two leave `Simulate` as it is.
    void Play();
    void Stop() { _loop.Stop(); }

    /// Holds the sway as it is.
    bool StopRefresh = false;

private:
    struct DynamicItemData {
        Ref<Transform> transform;
        /// Its place in the layout.
        Vec3 theoricPos;
        /// The node below it, and how far it is towards the next.
        int index = 0;
        float weight = 0;
        /// From the chain.
        Vec3 offset;
    };

    void OnEnable() override;
    void OnDisable() override;

    float NodeSpaceY() const { return _length / static_cast<float>(_nodeCount - 1); }
    Routine Loop();
    void ProcessSimulation(float deltaTime);
    void BendChain();
    void Follow(const DynamicItemData& item, float share) const;

    bool _simulateAtStart = true;
    float _length = 5;
    /// How much each height leans, from the bottom at 0 to the top at 1.
    Curve _stackVerticalMoveCurve = Curve::EaseInOut();
    float _oscillatingAmplitude = 0.1f;
    float _velocityMultiplicator = 2;
    float _speed = 10;
    int _nodeCount = 10;
    /// Steps in a second.
    float _updateFrequency = 30;

    bool _simulate = false;
    Ref<VaultStack> _stack;
    RoutineHandle _loop;
    Vec3 _lastPosition;
    std::vector<Vec3> _positions;
    std::vector<Vec3> _normals;
    std::vector<DynamicItemData> _itemsData;
};

} // namespace PlinkardTools::Vault
