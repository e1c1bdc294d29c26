#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Core/Event.h"
#include "PlinkardTools/MenuManager/Feedback/UiCollectData.h"

class Sprite;

namespace PlinkardTools::Menus::Animations {

/// One icon of a collect flight.
class UiCollectObject final : public Component {
public:
    using Landed = std::function<void(UiCollectObject&)>;

    /// Flies to wherever `to` is by then, on a path that bends by a share of the shorter of `sizeDelta`'s sides.
    void MoveTo(Ref<Transform> to, Ref<UiCollectData> uiCollectData, Landed onEnd, Vec2 sizeDelta);
    void SetOverrideSprite(Ref<Sprite> sprite);

    /// On landing these come in order: `MoveEnd`, the flight's `onEnd`, `DestinationReached`.
    Action MoveEnd;
    Event<> DestinationReached;

private:
    void OnDestroy() override { _flight.Stop(); }
    Routine Fly(Ref<Transform> to, Ref<UiCollectData> data, Landed onEnd, float shiftUnit);

    RoutineHandle _flight;
};

} // namespace PlinkardTools::Menus::Animations
