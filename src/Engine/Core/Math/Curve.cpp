/*
 * Turns content into keyed cubic curves and evaluates them. A number, a name or a list of rows
 * becomes a list of keys, and Check rejects keys whose times run backwards. Evaluate finds its
 * segment by binary search, so code that fills the keys by hand has to keep them in order too.
 */
#include "Engine/Core/Math/Curve.h"

#include "Engine/Reflection/TypeBuilder.h"

#include <algorithm>

namespace {

using Rows = std::vector<std::vector<float>>;

float SlopeBetween(const Curve::Key& from, const Curve::Key& to)
{
    // Also 0 for times that run backwards, so that FromRows can finish its slopes and leave the
    // error to Check.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0;
}

Curve FromNumber(const float& value)
{
    return Curve::Constant(value);
}

Curve FromName(const std::string& name)
{
    if (name == "linear")
        return Curve::Linear();
    // With slopes 0 and 2 the cubic in Evaluate reduces to t * t; easeOut's 2 and 0 give t * (2 -
    // t).
    if (name == "easeIn")
        return {{{0, 0, 0, 0}, {1, 1, 2, 2}}};
    if (name == "easeOut")
        return {{{0, 0, 2, 2}, {1, 1, 0, 0}}};
    if (name == "easeInOut")
        return Curve::EaseInOut();
    throw std::invalid_argument("\"" + name + "\" is not linear, easeIn, easeOut or easeInOut");
}

Curve FromRows(const Rows& rows)
{
    Curve curve;
    std::vector<Curve::Key>& keys = curve.keys;
    for (const std::vector<float>& row : rows) {
        if (row.size() < 2 || row.size() > 4)
            throw std::invalid_argument("a curve's key is a time, a value and at most two slopes");
        // row.back() is the third number of three or the fourth of four, so [1, 5, 2] gets slope 2
        // on both sides.
        keys.push_back(row.size() == 2 ? Curve::Key{row[0], row[1]} : Curve::Key{row[0], row[1], row[2], row.back()});
    }
    // Rows without slopes take those of the straight lines beside them, each side on its own: in
    // [0, 0], [1, 2], [3, 2] the middle key arrives with slope 2 and leaves with 0.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const float slope = SlopeBetween(keys[i - 1], keys[i]);
        if (rows[i - 1].size() == 2)
            keys[i - 1].outSlope = slope;
        if (rows[i].size() == 2)
            keys[i].inSlope = slope;
    }
    curve.Check();
    return curve;
}

} // namespace

void Curve::Key::Describe(TypeBuilder<Key>& type)
{
    type.Field("time", &Key::time);
    type.Field("value", &Key::value);
    type.Field("inSlope", &Key::inSlope);
    type.Field("outSlope", &Key::outSlope);
}

void Curve::Describe(TypeBuilder<Curve>& type)
{
    // An empty curve evaluates to 0. What its numbers mean is for the one that reads it, which eases a motion or scales
    // a size by it, and no finite value of a key harms either.
    type.Field("keys", &Curve::keys).With(Optional{}).With(Ranges::Free);
    type.Shorthand(&FromNumber);
    type.Shorthand(&FromName);
    type.Shorthand(&FromRows);
    type.Check(&Curve::Check);
}

Curve Curve::Constant(float value)
{
    return {{Key{0, value}}};
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    const float slope = SlopeBetween({startTime, startValue}, {endTime, endValue});
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float Curve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The first key later than the time. At a step this passes both keys, so the second one's
    // value holds from that very time on.
    const auto to = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (to == keys.begin())
        return to->value;
    const Key& from = *(to - 1);
    if (to == keys.end())
        return from.value;

    const float span = to->time - from.time;
    const float t = (time - from.time) / span;
    const float rise = to->value - from.value;
    // Slopes are per unit of time but t runs from 0 to 1, hence the scaling by the span.
    const float leaving = from.outSlope * span;
    const float arriving = to->inSlope * span;
    // A Hermite cubic, which gives from.value at t = 0 and to->value at t = 1. With a rise of 1
    // and both slopes 0, t = 0.25 gives 0.15625.
    return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

void Curve::Check() const
{
    if (!std::ranges::is_sorted(keys, {}, &Key::time))
        throw std::invalid_argument("a curve's keys must be in order of time");
}
