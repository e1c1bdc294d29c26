#pragma once

#include "Engine/Core/Math/Curve.h"
#include "Engine/Scene/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace PlinkardTools::Menus::Animations {

/// How a flock of icons crosses the screen. Times are real seconds.
class UiCollectData final : public Asset {
public:
    static void Describe(TypeBuilder<UiCollectData>& type);

    /// Its root has a `UiCollectObject`.
    Ref<SceneObject> Prefab() const { return _prefab; }
    int PrewarmObjectsCount() const { return _prewarmObjectsCount; }

    float InitialDelay() const { return _initialDelay; }
    /// Over which all the icons set off.
    float SpawnDuration() const { return _spawnDuration; }
    /// Of one icon's flight.
    float Duration() const { return _duration; }
    float TotalDuration() const { return _initialDelay + _spawnDuration + _duration; }

    const Curve& MoveCurve() const { return _moveCurve; }
    const Curve& HorizontalShiftCurve() const { return _horizontalShiftCurve; }
    const Curve& VerticalShiftCurve() const { return _verticalShiftCurve; }
    /// A new draw each time, as a share of the canvas's shorter side.
    float RollHorizontalShift() const;
    float RollVerticalShift() const;

    /// How many icons stand for that much currency.
    int GetObjectsCount(float currency) const;

private:
    float _initialDelay = 0;
    Ref<SceneObject> _prefab;
    int _prewarmObjectsCount = 0;
    float _spawnDuration = 0.5f;
    /// The two ends of a range of currency, and the counts of icons for them.
    Vec2 _currencyAmount{10, 1000};
    Vec2Int _collectObjectsAmount{10, 100};
    float _duration = 0.5f;
    Curve _moveCurve = Curve::EaseInOut();
    Vec2 _horizontalShiftBounds{-1, 1};
    Curve _horizontalShiftCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
    Vec2 _verticalShiftBounds{-1, 1};
    Curve _verticalShiftCurve{{{0, 0}, {0.5f, 1}, {1, 0}}};
};

} // namespace PlinkardTools::Menus::Animations
