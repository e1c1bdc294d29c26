/*
 * Lays out a pile as scattered places, each with a rotation, drawn once on creation and then
 * looked up by index. While the pile has room an index names its own place. Once it is full,
 * asking for a rotation picks a place at random and remembers it, and the position lookup answers
 * with that same pick. Callers must therefore ask for the rotation before the position, or they
 * get the place of an earlier pick.
 */
#include "PlinkardTools/Vault/Stacks/MessyStackSettings.h"

#include "Engine/Engine.h"
#include "PlinkardTools/Vault/Stacks/VaultStack.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(MessyStackSettings);

namespace {

/// Its places are all drawn as it is created, a few tries each against all those before.
constexpr Range PlaceCounts{1, Ranges::Count.max};

} // namespace

void MessyStackSettings::Describe(TypeBuilder<MessyStackSettings>& type)
{
    type.Field("_stackingZone", &MessyStackSettings::_stackingZone);
    type.Field("_offset", &MessyStackSettings::_offset).With(Ranges::Position);
    type.Field("_radius", &MessyStackSettings::_radius).With(Ranges::Distance);
    type.Field("_squareBound", &MessyStackSettings::_squareBound).With(Ranges::Distance);
    type.Field("_max", &MessyStackSettings::_max).With(PlaceCounts);
    type.Field("_minDistance", &MessyStackSettings::_minDistance).With(Ranges::Distance);
    type.Field("_randomRotation", &MessyStackSettings::_randomRotation);
}

Vec3 MessyStackSettings::GetCenter() const
{
    return GetTransform().Position();
}

Vec3 MessyStackSettings::GetLocalPosition(int index) const
{
    // The index is ignored when full; otherwise `at` throws for one outside the drawn places.
    return _allPositions.at(IsFull() ? _randomIndex : index);
}

Quat MessyStackSettings::GetLocalRotation(int index)
{
    // With `_max` at 20 the pick runs from 0 to 19, which matches the lists, as they receive one
    // entry for each place.
    if (IsFull())
        index = _randomIndex = _rand.NextBelow(_max);
    return _allRotations.at(index);
}

void MessyStackSettings::PreprocessStackData()
{
    // Starts the generator from its seed again, so a square zone with the same settings gets the
    // same places at every draw.
    _rand = {};
    _allPositions.clear();
    _allRotations.clear();
    for (int i = 0; i < _max; ++i) {
        _allPositions.push_back(DrawPlace() + _offset);
        const int turn = _randomRotation ? Random::Range(0, 180) : 0;
        _allRotations.push_back(AngleAxis(static_cast<float>(turn), Axis::Up));
    }
}

void MessyStackSettings::OnCreate()
{
    // Until this is found the pile counts as not full.
    _stack = GetComponent<VaultStack>();
    PreprocessStackData();
}

bool MessyStackSettings::IsFull() const
{
    return _stack && std::ssize(_stack->Items()) >= _max;
}

Vec3 MessyStackSettings::DrawCandidate()
{
    if (_stackingZone == StackingZoneType::Circle)
        return Random::InsideUnitSphere() * Vec3(_radius, 0, _radius);
    // Factors run from 0 to just under 1, so the area starts at the origin and extends one way
    // along each axis: a bound of 2 and a draw of 0.25 give 0.5.
    const float x = _squareBound.x * _rand.NextFloat();
    return {x, 0, _squareBound.y * _rand.NextFloat()};
}

Vec3 MessyStackSettings::DrawPlace()
{
    Vec3 candidate;
    const auto isTooNear = [&](Vec3 place) { return glm::distance(place, candidate) < _minDistance; };
    for (int attempt = 0; attempt < MAX_ITERATION_DISTANCE; ++attempt) {
        candidate = DrawCandidate();
        if (std::ranges::none_of(_allPositions, isTooNear))
            break;
    }
    return candidate;
}

} // namespace PlinkardTools::Vault
