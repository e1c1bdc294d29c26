#pragma once

#include "PlinkardTools/Core/DesignPatterns/Singleton.h"
#include "_Game/Actors/Pools/Cluster.h"
#include "_Game/Toolkit.h"

class Pawn;
class SimplePawnHealthBar;

/// Keeps a small health bar over each pawn that asks for one, on the overlay canvas of its object.
class FloaHealth final : public Singleton<FloaHealth> {
public:
    static void Describe(TypeBuilder<FloaHealth>& type);

    /// A second call gives the pawn a second bar.
    Ref<SimplePawnHealthBar> Show(Ref<Pawn> pawn);
    /// Releases its first bar. False when it has none.
    bool Hide(Ref<Pawn> pawn);

    Ref<SimplePawnHealthBar> TryGetSimplePawnHealthBar(Ref<Pawn> pawn) const;

    Ref<SimplePawnHealthBar> Get();
    /// False when the bar was free already.
    bool Release(SimplePawnHealthBar& bar);
    static void Place(Ref<SimplePawnHealthBar> bar);

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    Ref<SimplePawnHealthBar> _template;
    Cluster<SimplePawnHealthBar> _simplePawnHealthBar;
};
