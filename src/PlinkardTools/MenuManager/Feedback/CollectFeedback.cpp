/*
 * Turns a quantity and two ends into a timed stream of pooled icons. The public methods wrap each
 * end in a function that gives a canvas point, Start settles the data and the count, and Fly keeps
 * two placeholders on those points while it releases icons between them. Icons aim at the end
 * placeholder, so they need not know what it stands for. Each one lands through RemoveIcon, which
 * gives it back to the service's pool.
 */
#include "PlinkardTools/MenuManager/Feedback/CollectFeedback.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "PlinkardTools/MenuManager/Utils/UiPool.h"

namespace PlinkardTools::Menus::Animations {

using CollectFeedback = UiFeedback::CollectFeedback;

/// One end of a flight: a placeholder on the feedback canvas, which goes back to the pool however the flight ends.
/// UI elements get one too, since their canvas need not share this one's space.
class CollectFeedback::End {
public:
    explicit End(Place place)
        : _place(std::move(place)), _pool(Instance()->_pool),
          _placeholder(_pool->Create(Instance()->_pointPlaceholder->GetSceneObject(), Instance()->GetTransform())
                           ->GetComponent<RectTransform>())
    {
        Update();
    }
    // A copy would hand the same placeholder back to the pool twice.
    End(const End&) = delete;

    ~End()
    {
        // The flight may outlast the service, so the pool or the placeholder can already be gone,
        // and a pool under destruction takes nothing back.
        if (_pool && _placeholder && !_pool->IsBeingDestroyed())
            _pool->Remove(_placeholder->GetSceneObject());
    }

    /// Empty once the service has gone.
    Ref<RectTransform> Placeholder() const { return _placeholder; }

    void Update() const
    {
        // The placeholder is tested first because an element's or object's place reaches through
        // the service instance, which may have gone with it. A place that gives nothing leaves the
        // last point standing.
        if (const auto point = _placeholder ? _place() : std::nullopt)
            _placeholder->SetAnchoredPosition(*point);
    }

private:
    Place _place;
    // Must stay declared before the placeholder, which the constructor makes from this pool:
    // members are initialised in declaration order.
    Ref<Utils::UiPool> _pool;
    Ref<RectTransform> _placeholder;
};

CollectFeedback UiFeedback::Collect() const
{
    return {};
}

void CollectFeedback::Play(Quantity quantity, RectTransform& fromUi, RectTransform& toUi, CollectOptions options) const
{
    Start(quantity, OfElement(fromUi), OfElement(toUi), options);
}

void CollectFeedback::PlayFromWorld(Quantity quantity, Vec3 fromWorldPosition, RectTransform& toUi,
                                    CollectOptions options) const
{
    Start(quantity, OfPoint(fromWorldPosition, options.fromCamera), OfElement(toUi), options);
}

void CollectFeedback::PlayToWorld(Quantity quantity, RectTransform& fromUi, Vec3 toWorldPosition,
                                  CollectOptions options) const
{
    Start(quantity, OfElement(fromUi), OfPoint(toWorldPosition, options.fromCamera), options);
}

void CollectFeedback::PlayFromTransform(Quantity quantity, Transform& fromTransform, RectTransform& toUi,
                                        CollectOptions options) const
{
    Start(quantity, OfObject(fromTransform, options.fromCamera), OfElement(toUi), options);
}

void CollectFeedback::PlayToTransform(Quantity quantity, RectTransform& fromUi, Transform& toTransform,
                                      CollectOptions options) const
{
    Start(quantity, OfElement(fromUi), OfObject(toTransform, options.fromCamera), options);
}

void CollectFeedback::PlayBetweenTransforms(Quantity quantity, Transform& fromTransform, Transform& toTransform,
                                            CollectOptions options) const
{
    Start(quantity, OfObject(fromTransform, options.fromCamera), OfObject(toTransform, options.fromCamera), options);
}

void CollectFeedback::Prewarm(const UiCollectData& collectData) const
{
    if (collectData.PrewarmObjectsCount() > 0)
        Instance()->_pool->PrewarmPool(collectData.Prefab(), collectData.PrewarmObjectsCount());
}

bool CollectFeedback::WasPrewarmed(const UiCollectData& collectData) const
{
    return Instance()->_pool->PoolExists(collectData.Prefab());
}

CollectFeedback::Place CollectFeedback::OfElement(Ref<RectTransform> element)
{
    return [element] {
        return element ? std::optional(Instance()->GetPositionFromRectTransform(*element)) : std::nullopt;
    };
}

CollectFeedback::Place CollectFeedback::OfPoint(Vec3 worldPosition, Ref<Camera> camera)
{
    // Converted once, here, so the end stays at this canvas point even if the camera moves during
    // the flight.
    return [point = Instance()->GetPosition(worldPosition, *Instance()->CameraOrMain(camera))] { return point; };
}

CollectFeedback::Place CollectFeedback::OfObject(Ref<Transform> object, Ref<Camera> camera)
{
    // The camera is settled once but the position is converted on each call, so the end follows
    // both. Losing either one freezes it.
    return [object, camera = Instance()->CameraOrMain(camera)] {
        return object && camera ? std::optional(Instance()->GetPosition(object->Position(), *camera)) : std::nullopt;
    };
}

void CollectFeedback::Start(Quantity quantity, Place from, Place to, CollectOptions options)
{
    if (!options.collectData)
        options.collectData = Instance()->_defautCollectData;
    const float* currency = std::get_if<float>(&quantity);
    // With the data's default ranges, 505.0f lies halfway between 10 and 1000 and gives 55 icons,
    // while the int 505 means 505 icons.
    const int count = currency ? options.collectData->GetObjectsCount(*currency) : std::get<int>(quantity);

    Instance()->GetTransform().SetAsLastSibling();
    // Fly divides by the count, so it must not start with zero.
    if (count > 0)
        AnimationService::Play(Fly(count, std::move(from), std::move(to), std::move(options)));
}

Routine CollectFeedback::Fly(int count, Place from, Place to, CollectOptions options)
{
    const Ref<UiCollectData> data = options.collectData;
    {
        // Both ends live only in this block, so their placeholders are back in the pool before
        // onEnd runs and perhaps starts another flight.
        const End start(std::move(from));
        const End end(std::move(to));
        if (data->InitialDelay() > 0)
            co_await RealSeconds{data->InitialDelay()};

        // Icons leave on schedule, several in a frame if need be, so that a long flock takes no longer than a short.
        const float interval = data->SpawnDuration() / static_cast<float>(count);
        int released = 0;
        // Counted down only after the last icon has left, which is one interval before the spawn
        // duration is over. With 10 icons, 0.5 s of spawning and 0.5 s of flight, the last leaves
        // at 0.45 s and 0.55 s remain, making 1 s in all.
        float timeLeft = data->Duration() + std::max(interval, 0.0f);
        for (float elapsed = 0; timeLeft > 0 && start.Placeholder(); elapsed += Time::UnscaledDelta()) {
            start.Update();
            end.Update();
            // The added one lets the first icon leave at once: at an interval of 0.05 s, 0.12 s
            // elapsed gives 2.4 + 1, so 3 are due. The cap is applied before the conversion to
            // int, which a huge quotient would overflow. Without an interval, one leaves per
            // frame.
            const int due = interval > 0 ? Math::FloorToInt(std::min(elapsed / interval + 1, static_cast<float>(count)))
                                         : std::min(released + 1, count);
            for (; released < due; ++released)
                SpawnIcon(start, end, options);
            co_await NextFrame{};
            if (released == count)
                timeLeft -= Time::UnscaledDelta();
        }
        // The last icon's own routine is younger than this one, and lands it later in the frame.
        co_await EndOfFrame{};
    }
    if (options.onEnd)
        options.onEnd();
}

void CollectFeedback::SpawnIcon(const End& from, const End& to, const CollectOptions& options)
{
    UiFeedback& service = *Instance();
    const Ref<SceneObject> object = service._pool->Create(options.collectData->Prefab());
    UiCollectObject& icon = *object->GetComponent<UiCollectObject>();
    if (options.overrideSprite)
        icon.SetOverrideSprite(options.overrideSprite);
    // The icon takes its current position as the start of its flight, so this must come before
    // MoveTo.
    icon.GetTransform().SetPosition(from.Placeholder()->Position());
    icon.MoveEnd = options.onEachObjectMoveEnd;
    // Registered first, since a flight of no duration lands as it is started.
    service.AddObject(*object);
    icon.MoveTo(to.Placeholder(), options.collectData, &RemoveIcon, service.Size());
}

void CollectFeedback::RemoveIcon(UiCollectObject& icon)
{
    UiFeedback& service = *Instance();
    const Ref<SceneObject> object = icon.GetSceneObject();
    // The icon will be reused, and must not keep the finished flight's callback or what that
    // captured.
    icon.MoveEnd = {};
    // An icon the pool does not accept is neither struck off nor announced, so one landing raises
    // one event.
    if (service._pool->Remove(object)) {
        std::erase(service._movingObjects, object);
        service.FeedbackRemoved.Raise();
    }
}

} // namespace PlinkardTools::Menus::Animations
