#pragma once

#include "_Game/Hud/Floating/FloaText.h"

class DamageLibrary;
class Palette;
class Pawn;
struct Damage;
struct Heal;

/// Turns each damage and heal into a floating number. A damage's follows its pawn; a heal's stays where it appeared.
/// With no `FloaText` to show them, there are none.
class FloaDamage final : public Singleton<FloaDamage> {
public:
    static void Describe(TypeBuilder<FloaDamage>& type);

    void ShowDamage(const Damage& damage);
    void ShowHeal(const Heal& heal);

    /// Pushed aside at random when a number of the last second is too close.
    Vec3 GetAdjustedPosition(Vec3 position) const;

private:
    FloaTextOptions Look(Color color, int fontSize) const;
    /// A free place above the pawn, which counts as taken for a second.
    Vec3 ClaimPositionAbove(const Pawn& pawn);
    Routine CleanupPosition(Vec3 position, float delay);

    bool _active = false;
    Ref<Font> _font;
    Ref<TextStyle> _fontMaterial;
    Ref<DamageLibrary> _library;
    Ref<Palette> _palette;
    /// Seconds that a number lives.
    float _speed = 2;
    /// Of the raw damage that the player's side deals.
    int _size = 24;
    float _minDistance = 1;
    /// Shows a scratch as 1, never as 0.
    bool _ceil = true;
    Vec2 _randomOffsetRange{-0.5f, 0.5f};

    std::vector<Vec3> _activeTextPositions;
};
