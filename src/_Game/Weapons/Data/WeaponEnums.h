#pragma once

/// How a touch works the trigger.
enum class UseMode {
    TAP,    ///< a press fires at once, with full charge
    HOLD,   ///< never fires
    CHARGE, ///< the charge swings up and down while the touch is held, and the release fires
};

/// The shape of a shot.
enum class FireMode {
    SINGLE, ///< one ray, throw or projectile along the aim
    SPREAD, ///< several, fanned evenly
    CLEAVE, ///< a sector in front of the wielder
};

/// What a shot consists of.
enum class BulletMode {
    HITSCAN,  ///< an instant ray
    THROWN,   ///< a projectile that arcs, and explodes where it lands
    LAUNCHED, ///< a projectile that flies straight, and hits what it touches
};

/// A weapon's families, as flags. They only decide which upgrades apply to it.
enum class WeaponType { NONE = 0, SEMI = 1, SHOTGUN = 2, AUTOMATIC = 4, BOLT = 8, MELEE = 16 };

constexpr bool SharesFamily(WeaponType a, WeaponType b)
{
    return (static_cast<int>(a) & static_cast<int>(b)) != 0;
}
