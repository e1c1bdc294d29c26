#pragma once

#include "_Game/Toolkit.h"
#include "_Game/Weapons/Effects/DamageLibrary.h"
#include "_Game/Weapons/Effects/EffectLibrary.h"

class EffectBase;
class EffectHandlerBase;
class SceneObject;

/// One named effect at one tier: an upgrade or a status. Added to an `EffectHandler`, it creates the active effect
/// that does the work; for the cards, it describes itself. Each kind is a subclass, made through `EffectKind`.
class EffectData : public Asset {
public:
    /// What a tier gains over the one below it.
    struct StatChange {
        bool operator==(const StatChange&) const = default;

        std::string_view Name;
        float Value;
    };
    using StatChanges = std::vector<StatChange>;

    static constexpr int TierCount = 5;
    /// Far above any amount, share or count of the game's, and far below where a sum of them stops being exact. Each
    /// kind narrows it to what its intensity means.
    static constexpr double LargestIntensity = 1e6;

    static void Describe(TypeBuilder<EffectData>& type);

    /// Also its identity: all tiers of one effect share it.
    const std::string& DisplayName() const { return _displayName; }
    const std::string& Description() const { return _description; }
    EffectLibrary::EffectType GetEffectType() const { return _type; }
    Ref<Sprite> Icon() const { return _icon; }
    Ref<AudioData> Sound() const { return _sound; }
    /// The template that some kinds attach to their target.
    Ref<SceneObject> GetParticleSystem() const { return _particleSystem; }
    bool HiddenInMenus() const { return _hiddenInMenus; }
    bool ShowAsMultipler() const { return _showAsMultipler; }
    DamageLibrary::DamageType GetDamageType() const { return _damageType; }
    /// Whether it may be offered as an upgrade, and its weight in that draw.
    bool Lootable() const { return _lootable; }
    float Chance() const { return _chance; }
    /// From 0.
    int Tier() const { return _tier; }
    /// Applied once, and never held.
    bool Consumable() const { return _consumable; }
    bool Infinite() const { return _infinite; }
    /// In seconds of the "Effect" clock.
    float Duration() const { return _duration; }
    /// Several of the same name and tier may be held side by side.
    bool Stackable() const { return _stackable; }
    /// An amount, a factor or a share, as each kind defines.
    float Intensity() const { return _intensity; }

    /// An active effect that is already applied to the target, or null when the target is not of its kind's type.
    virtual std::shared_ptr<EffectBase> TryCreate(Owner& target) = 0;
    /// The kind's rule of admission.
    virtual bool CanCreate(const EffectHandlerBase& handler, Owner& target) const = 0;
    virtual bool IsTargetCompatible(const Owner& target) const = 0;
    /// True for a kind that several of the player's containers would take, but that one pick must apply only once.
    virtual bool AppliesOnce() const { return false; }

    /// The tier ladder: a lasting tier may be gained only over the one below it.
    virtual bool HasPrevious(const EffectHandlerBase& handler) const;
    bool HasAnyTier(const EffectHandlerBase& handler) const;
    bool IsSame(const EffectData& other) const { return _displayName == other._displayName; }
    /// The game library's asset of this name at that tier, if it has one.
    Ref<EffectData> FindTier(int tier) const;

    virtual Color GetColor() const;
    virtual Ref<Sprite> GetAddonIcon() const { return {}; }
    /// Its description, in rich text.
    virtual std::string Print() const { return _description; }
    /// Against the game library's tier below it; empty when nothing differs.
    virtual StatChanges TryGetStatChange() const { return {}; }

    std::string PrintDuration() const;
    std::string PrintIntensity() const;
    std::string PrintIntensityAsPercentage() const;
    std::string PrintIntensityAsInvertedPercentage() const;
    static std::string PrintEffectVerb(std::string_view verb);

protected:
    static constexpr float ValueSize = 24;
    /// Seconds between two ticks of a status. Shorter, it would strike or heal at every frame.
    static constexpr Range TickDelays{0.05, Ranges::Duration.max};

    /// For a kind's check: throws `std::invalid_argument` unless the intensity lies in `range`, saying `why`.
    void CheckIntensity(Range range, std::string_view why) const;

    static std::string PrintBold(std::string_view text, Color color);
    /// Bold and yellow; a value is also larger.
    static std::string PrintName(std::string_view name);
    static std::string PrintValue(std::string_view value, float size = ValueSize);
    /// "30%" for 0.3.
    static std::string Percentage(float share);

    /// The game library's, or white when it has none.
    static Color ColorOf(DamageLibrary::DamageType type);
    Ref<EffectData> PreviousTier() const { return FindTier(_tier - 1); }
    /// Without the changes of zero.
    static StatChanges Differences(StatChanges changes);

private:
    std::string _displayName;
    std::string _description;
    EffectLibrary::EffectType _type = EffectLibrary::EffectType::DEFAULT;
    Ref<Sprite> _icon;
    Ref<AudioData> _sound;
    Ref<SceneObject> _particleSystem;
    bool _hiddenInMenus = false;
    bool _showAsMultipler = false;
    DamageLibrary::DamageType _damageType = DamageLibrary::DamageType::RAW;
    bool _lootable = true;
    float _chance = 1;
    int _tier = 0;
    bool _consumable = false;
    bool _infinite = false;
    float _duration = 5;
    bool _stackable = false;
    float _intensity = 1;
};
