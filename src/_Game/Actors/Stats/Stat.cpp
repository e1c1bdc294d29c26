/*
 * Keeps a base value with keyed adders and multipliers, and computes the result on demand. Edits
 * that change something end in `Notify`, which drops the cached totals and raises the events; the
 * next read rebuilds the totals. The subclasses differ only in how `CalculateValue` combines the
 * base with those totals.
 */
#include "_Game/Actors/Stats/Stat.h"

#include "Engine/Core/Math/Math.h"

namespace {

/// Far above any health, speed or magazine of the game's, and far below where a sum of them stops being exact.
constexpr double LargestValue = 1e6;
/// A factor that the value is scaled by: a combo, a slow, a tier of vitality.
constexpr Range Multipliers = Ranges::Rate;
constexpr Range Adders{-LargestValue, LargestValue};

template <class T, class Stat>
void DescribeStat(TypeBuilder<Stat>& type)
{
    type.template Base<BaseStat<T>>();
    // Lets a stat be written as its bare base value, which goes through the subclass's
    // constructor.
    type.Shorthand(+[](const T& baseValue) { return Stat(baseValue); });
}

} // namespace

template <class T>
void BaseStat<T>::Describe(TypeBuilder<BaseStat>& type)
{
    // A bool has no range to check, so only the numeric stats get limits.
    if constexpr (std::is_same_v<T, bool>)
        type.Field("_baseValue", &BaseStat::_baseValue);
    else
        type.Field("_baseValue", &BaseStat::_baseValue).With(Range{-LargestValue, LargestValue});
    // Most stats are written with no modifier at all; what the game puts on, it takes off again.
    type.Field("_multipliers", &BaseStat::_multipliers).With(Optional{}).With(Multipliers);
    type.Field("_adders", &BaseStat::_adders).With(Optional{}).With(Adders);
}

template <class T>
void BaseStat<T>::SetBaseValue(T value)
{
    _baseValue = value;
    Notify();
}

template <class T>
void BaseStat<T>::AddMultiplier(const std::string& key, float value, bool add)
{
    Store(_multipliers, key, value, add);
}

template <class T>
void BaseStat<T>::RemoveMultiplier(const std::string& key)
{
    if (_multipliers.erase(key) > 0)
        Notify();
}

template <class T>
void BaseStat<T>::AddAdder(const std::string& key, float value, bool add)
{
    Store(_adders, key, value, add);
}

template <class T>
void BaseStat<T>::RemoveAdder(const std::string& key, float value)
{
    const auto adder = _adders.find(key);
    if (adder == _adders.end())
        return;
    // Taking 2 from a key that holds 5 leaves 3. A key brought down to 0 this way stays in the
    // map, so `HaveAdder` still finds it.
    if (value != 0)
        adder->second -= value;
    else
        _adders.erase(adder);
    Notify();
}

template <class T>
void BaseStat<T>::Reset()
{
    _multipliers.clear();
    _adders.clear();
    Notify();
}

template <class T>
const typename BaseStat<T>::ModifierTotals& BaseStat<T>::Totals() const
{
    // Summed on the first read after an edit, then reused. With no modifiers the totals are 0 and
    // 1, which leave the base as it is.
    if (!_totals) {
        _totals = ModifierTotals{};
        for (const auto& [key, adder] : _adders)
            _totals->adder += adder;
        for (const auto& [key, multiplier] : _multipliers)
            _totals->multiplier *= multiplier;
    }
    return *_totals;
}

template <class T>
void BaseStat<T>::Store(Modifiers& modifiers, const std::string& key, float value, bool add)
{
    // A new key starts at 0, for multipliers too: adding 0.5 to a missing multiplier stores 0.5,
    // not 1.5.
    float& stored = modifiers[key];
    stored = add ? stored + value : value;
    Notify();
}

template <class T>
void BaseStat<T>::Notify()
{
    // Must come before the events, or `Value()` and any listener that reads the stat would still
    // see the old totals.
    _totals.reset();
    // Without a subscriber the value isn't computed here, so a run of edits costs no
    // recalculation.
    if (Changed.HasSubscribers())
        Changed.Raise(Value());
    Updated.Raise(*this);
}

// The member templates are defined in this source file, and the header declares these three as
// extern. A stat of another type needs its own line in both places.
template class BaseStat<float>;
template class BaseStat<int>;
template class BaseStat<bool>;

void FloatStat::Describe(TypeBuilder<FloatStat>& type)
{
    DescribeStat<float>(type);
}

float FloatStat::CalculateValue() const
{
    // A base of 10 with an adder of 2 and a multiplier of 1.5 gives 18: adders are scaled along
    // with the base.
    return (_baseValue + Adder()) * Multiplier();
}

void IntStat::Describe(TypeBuilder<IntStat>& type)
{
    DescribeStat<int>(type);
}

int IntStat::CalculateValue() const
{
    // Rounded once, at the end: a base of 5 times 1.5 is 7.5 and gives 8, and times 0.5 is 2.5 and
    // gives 2.
    return Math::RoundToInt((static_cast<float>(_baseValue) + Adder()) * Multiplier());
}

void BoolStat::Describe(TypeBuilder<BoolStat>& type)
{
    DescribeStat<bool>(type);
}
