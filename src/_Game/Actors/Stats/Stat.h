#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Reflection/TypeBuilder.h"

#include <map>

/// A base value with named modifiers, so that sources which know nothing of each other can each put theirs on and
/// take exactly that one off again. Content writes a stat as its base value: `"Health": 10`.
template <class T>
class BaseStat {
public:
    static void Describe(TypeBuilder<BaseStat>& type);

    virtual ~BaseStat() = default;

    T Value() const { return CalculateValue(); }
    /// The sum of the adders.
    float Adder() const { return Totals().adder; }
    /// The product of the multipliers.
    float Multiplier() const { return Totals().multiplier; }

    void SetBaseValue(T value);

    /// Replaces what the key holds or, with `add`, adds to it: 0.5 and 0.5 under one key make 1.
    void AddMultiplier(const std::string& key, float value, bool add = false);
    void RemoveMultiplier(const std::string& key);
    bool HaveMultiplier(const std::string& id) const { return _multipliers.contains(id); }

    /// Replaces what the key holds or, with `add`, adds to it.
    void AddAdder(const std::string& key, float value, bool add = false);
    /// Takes `value` back from what the key holds; with 0, removes the key.
    void RemoveAdder(const std::string& key, float value = 0);
    bool HaveAdder(const std::string& id) const { return _adders.contains(id); }

    /// Removes every modifier.
    void Reset();

    /// Raised in this order after every edit, even one that leaves the value as it was. Removing a key that is not
    /// there is no edit.
    Event<T> Changed;
    Event<BaseStat&> Updated;

protected:
    explicit BaseStat(T baseValue) : _baseValue(baseValue) {}

    virtual T CalculateValue() const = 0;

    T _baseValue;

private:
    using Modifiers = std::map<std::string, float>;

    struct ModifierTotals {
        float adder = 0;
        float multiplier = 1;
    };

    const ModifierTotals& Totals() const;
    void Store(Modifiers& modifiers, const std::string& key, float value, bool add);
    void Notify();

    Modifiers _multipliers;
    Modifiers _adders;
    /// Empty from an edit to the next read.
    mutable std::optional<ModifierTotals> _totals;
};

extern template class BaseStat<float>;
extern template class BaseStat<int>;
extern template class BaseStat<bool>;

/// The base plus the adders, times the multipliers.
class FloatStat final : public BaseStat<float> {
public:
    static void Describe(TypeBuilder<FloatStat>& type);

    FloatStat() : FloatStat(0) {}
    explicit FloatStat(float baseValue) : BaseStat(baseValue) {}

private:
    float CalculateValue() const override;
};

/// Like a `FloatStat`, rounded with halves to the even neighbour.
class IntStat final : public BaseStat<int> {
public:
    static void Describe(TypeBuilder<IntStat>& type);

    IntStat() : IntStat(0) {}
    explicit IntStat(int baseValue) : BaseStat(baseValue) {}

private:
    int CalculateValue() const override;
};

/// Always its base value: modifiers are kept, but change nothing.
class BoolStat final : public BaseStat<bool> {
public:
    static void Describe(TypeBuilder<BoolStat>& type);

    BoolStat() : BoolStat(false) {}
    explicit BoolStat(bool baseValue) : BaseStat(baseValue) {}

private:
    bool CalculateValue() const override { return _baseValue; }
};
