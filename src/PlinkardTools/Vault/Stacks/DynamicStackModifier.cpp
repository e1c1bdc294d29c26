/*
 * Sways a pile by bending a chain of nodes against the pile's motion and easing each tied item
 * towards its place on the chain. A refresh, run on enabling and whenever the stack changes,
 * straightens the chain and records between which nodes each item sits. A routine then steps at a
 * fixed rate: it bends the chain first and moves the items after. The refresh must come before the
 * first step, because it sizes the node lists that the bending writes into.
 */
#include "PlinkardTools/Vault/Stacks/DynamicStackModifier.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(DynamicStackModifier);

namespace {

/// The chain is split into nodes, two at least, each of which every step bends.
constexpr Range NodeCounts{2, Ranges::Count.max};
/// Metres, which the chain's height is divided by: a centimetre at least, or an item's place along it overflows.
constexpr Range Lengths{0.01, Ranges::Distance.max};
/// Steps a second. A step waits a frame at least, so more change nothing; fewer than one, the pile stands still.
constexpr Range UpdateFrequencies{1, 1000};

} // namespace

void DynamicStackModifier::Describe(TypeBuilder<DynamicStackModifier>& type)
{
    type.Field("_simulateAtStart", &DynamicStackModifier::_simulateAtStart);
    type.Field("_length", &DynamicStackModifier::_length).With(Lengths);
    type.Field("_stackVerticalMoveCurve", &DynamicStackModifier::_stackVerticalMoveCurve);
    type.Field("_oscillatingAmplitude", &DynamicStackModifier::_oscillatingAmplitude).With(Ranges::Rate);
    type.Field("_velocityMultiplicator", &DynamicStackModifier::_velocityMultiplicator).With(Ranges::Rate);
    type.Field("_speed", &DynamicStackModifier::_speed).With(Ranges::Rate);
    type.Field("_nodeCount", &DynamicStackModifier::_nodeCount).With(NodeCounts);
    type.Field("_updateFrequency", &DynamicStackModifier::_updateFrequency).With(UpdateFrequencies);
}

void DynamicStackModifier::RefreshStack()
{
    // The node lists are rebuilt even when the refresh is held, so they always match `_nodeCount`
    // afterwards; the items' records then stay as they were.
    _normals.assign(_nodeCount, Axis::Up);
    _positions.resize(_nodeCount);
    for (int node = 0; node < _nodeCount; ++node)
        _positions[node] = Axis::Up * (static_cast<float>(node) * NodeSpaceY());
    if (StopRefresh || !_stack)
        return;

    _itemsData.clear();
    for (int i = 0; i < std::ssize(_stack->Items()); ++i) {
        const Vec3 place = _stack->GetStackSettings().GetRestPosition(i);
        // Height in node spacings. With a length of 5 and 10 nodes the spacing is 5/9, so an item
        // at y = 1.25 has height 2.25: node 2, weight 0.25.
        const float height = std::max(place.y / NodeSpaceY(), 0.0f);
        const int node = Math::FloorToInt(height);
        // The first item a full spacing or more above the top node ends the loop, so neither it
        // nor those after it in the list are swayed.
        if (node >= _nodeCount)
            break;
        // The top node has no neighbour above to blend with, so its weight is zero.
        const float weight = node + 1 < _nodeCount ? height - static_cast<float>(node) : 0;
        if (const Ref<SceneObject> item = _stack->Items()[i])
            _itemsData.push_back({item->GetTransform(), place, node, weight, Vec3(place.x, 0, place.z)});
    }
}

void DynamicStackModifier::SetSimulate(bool simulate)
{
    // Setting the same value again must not restart a running loop.
    if (std::exchange(_simulate, simulate) == simulate)
        return;
    if (simulate)
        Play();
    else
        Stop();
}

void DynamicStackModifier::Play()
{
    // Keeps a second call from leaving two loops stepping the same items.
    Stop();
    _loop = StartRoutine(Loop());
}

void DynamicStackModifier::OnEnable()
{
    _stack = GetComponent<VaultStack>();
    if (!_stack) {
        Log::Error("{} has no VaultStack to sway", Path());
        return;
    }
    _stack->StackChanged.Add(this, &DynamicStackModifier::RefreshStack);
    RefreshStack();
    // Before the first step, which would take the way here for motion.
    _lastPosition = GetTransform().Position();
    SetSimulate(_simulateAtStart);
}

void DynamicStackModifier::OnDisable()
{
    Stop();
    // Without this, enabling again would find the value already true in `SetSimulate` and never
    // start the loop.
    _simulate = false;
    if (_stack)
        _stack->StackChanged.Remove(this, &DynamicStackModifier::RefreshStack);
}

Routine DynamicStackModifier::Loop()
{
    // Read once as the loop starts, so a changed frequency takes effect at the next `Play`.
    const float step = 1 / _updateFrequency;
    while (true) {
        ProcessSimulation(step);
        co_await Seconds{step};
    }
}

void DynamicStackModifier::ProcessSimulation(float deltaTime)
{
    if (StopRefresh || _itemsData.empty())
        return;
    BendChain();
    const std::vector<Ref<Transform>>& moving = _stack->MovingItemsBuffer;
    // Items that the stack lists as moving are passed over, so that the sway does not pull against
    // their movement. The share is clamped to 1 so that no step overshoots: a speed of 10 at 30
    // steps a second closes a third of the gap each step.
    for (const DynamicItemData& item : _itemsData) {
        if (item.transform && std::ranges::find(moving, item.transform) == moving.end())
            Follow(item, Math::Clamp01(_speed * deltaTime));
    }
}

void DynamicStackModifier::BendChain()
{
    const Transform& pile = GetTransform();
    // The exchange stores the present position for the next step while yielding the previous one.
    const Vec3 heading = Normalized(pile.Position() - std::exchange(_lastPosition, pile.Position()));
    const Vec3 top = pile.TransformPoint(Axis::Up * _length);
    // The top is pushed back against the heading in world space and then brought into the pile's
    // own space. For an unrotated, unscaled pile moving along +x, the defaults give lean.x = -2 *
    // 0.1 = -0.2.
    const Vec3 lean = pile.InverseTransformPoint(top - heading * _velocityMultiplicator) * _oscillatingAmplitude;

    for (int node = 0; node < _nodeCount; ++node) {
        const float height = static_cast<float>(node) / static_cast<float>(_nodeCount - 1);
        // Each node takes its part of the lean from the curve; only x and z are bent, and the
        // nodes keep their even heights.
        const float share = Math::Clamp01(_stackVerticalMoveCurve.Evaluate(height));
        _positions[node] = {lean.x * share, height * _length, lean.z * share};
        // The bottom node has none below it to take a direction from.
        _normals[node] = node == 0 ? Axis::Up : _positions[node] - _positions[node - 1];
    }
}

void DynamicStackModifier::Follow(const DynamicItemData& item, float share) const
{
    const int above = std::min(item.index + 1, _nodeCount - 1);
    Vec3 target = Math::Lerp(_positions[item.index], _positions[above], item.weight) + item.offset;
    // Puts back the layout's height, so the chain shifts items sideways only.
    target.y = item.theoricPos.y;
    const Vec3 up = Math::Lerp(_normals[item.index], _normals[above], item.weight);

    Transform& transform = *item.transform;
    transform.SetLocalPosition(Math::Lerp(transform.LocalPosition(), target, share));
    // The cross product gives a forward at right angles to the tilted up, so the item tips with
    // the chain at its height.
    transform.SetLocalRotation(
        glm::slerp(transform.LocalRotation(), LookRotation(glm::cross(Axis::Right, up), up), share));
}

} // namespace PlinkardTools::Vault
