#pragma once

#include "Engine/Reflection/TypeBuilder.h"
#include "PlinkardTools/Vault/Pack.h"
#include "_Game/Toolkit.h"

/// Something that the player collects. A plain one only shows an icon and a text.
class Reward {
public:
    static void Describe(TypeBuilder<Reward>& type);

    Reward() = default;
    Reward(std::string text, Ref<::Sprite> icon) : _icon(icon), _text(std::move(text)) {}
    virtual ~Reward() = default;

    virtual Ref<::Sprite> Sprite() const { return _icon; }
    /// Returns whether the player got anything.
    virtual bool Acquire() { return false; }
    virtual std::string Print() const { return _text; }
    virtual bool Available() const { return true; }

    virtual std::shared_ptr<Reward> Clone() const { return std::make_shared<Reward>(*this); }
    /// Adds the other's amount to its own if the two are of a kind, and returns whether they are.
    virtual bool Absorb(const Reward& /*other*/) { return false; }

private:
    Ref<::Sprite> _icon;
    std::string _text;
};

using RewardList = std::vector<std::shared_ptr<Reward>>;

/// Goes into the player's account.
class CurrencyReward final : public Reward {
public:
    static void Describe(TypeBuilder<CurrencyReward>& type);

    CurrencyReward() = default;
    CurrencyReward(Ref<Currency> currency, float amount) : Pack(std::in_place, currency, amount) {}

    Ref<::Sprite> Sprite() const override { return Pack ? Pack->Sprite() : nullptr; }
    bool Acquire() override;
    std::string Print() const override;
    std::shared_ptr<Reward> Clone() const override { return std::make_shared<CurrencyReward>(*this); }
    bool Absorb(const Reward& other) override;

    std::optional<::Pack> Pack;
};

/// Goes towards the persistent rank.
class ExperienceReward final : public Reward {
public:
    static void Describe(TypeBuilder<ExperienceReward>& type);

    ExperienceReward() = default;
    explicit ExperienceReward(float amount) : Amount(amount) {}

    Ref<::Sprite> Sprite() const override;
    bool Acquire() override;
    std::string Print() const override;
    std::shared_ptr<Reward> Clone() const override { return std::make_shared<ExperienceReward>(*this); }
    bool Absorb(const Reward& other) override;

    float Amount = 0;
};
