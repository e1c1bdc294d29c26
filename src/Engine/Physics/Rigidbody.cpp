#include "Engine/Physics/Rigidbody.h"

REGISTER_TYPE(Rigidbody);
REGISTER_TYPE(Rigidbody2D);

namespace {

/// Kilograms. A body of no mass has no inertia, and bodies too far apart in mass shake the solver apart.
constexpr Range Masses{0.001, 1000000};

} // namespace

void Rigidbody::Describe(TypeBuilder<Rigidbody>& type)
{
    type.Field("mass", &Rigidbody::_mass).With(Masses);
    // Drag only ever slows a body, however strong.
    type.Field("drag", &Rigidbody::_drag).With(Range::AtLeast(0));
    type.Field("angularDrag", &Rigidbody::_angularDrag).With(Range::AtLeast(0));
    type.Field("useGravity", &Rigidbody::_useGravity);
    type.Field("isKinematic", &Rigidbody::_isKinematic);
    type.Check(&Rigidbody::Check);
}

void Rigidbody::Check() const
{
    if (_mass <= 0)
        throw std::invalid_argument("a body's mass must be above 0");
    if (_drag < 0 || _angularDrag < 0)
        throw std::invalid_argument("a body's drag cannot be negative");
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    _isKinematic = isKinematic;
    if (isKinematic)
        _velocity = _angularVelocity = Vec3(0);
}

void Rigidbody::SetVelocity(Vec3 velocity)
{
    if (!_isKinematic)
        _velocity = Is2D() ? Vec3(velocity.x, velocity.y, 0) : velocity;
}

void Rigidbody::SetAngularVelocity(Vec3 velocity)
{
    if (!_isKinematic)
        _angularVelocity = Is2D() ? Vec3(0, 0, velocity.z) : velocity;
}

void Rigidbody::ApplyDrag(float delta)
{
    _velocity /= 1 + _drag * delta;
    _angularVelocity /= 1 + _angularDrag * delta;
}

void Rigidbody2D::Describe(TypeBuilder<Rigidbody2D>& type)
{
    type.Base<Rigidbody>();
}
