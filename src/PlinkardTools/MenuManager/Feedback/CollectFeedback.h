#pragma once

#include "PlinkardTools/MenuManager/Feedback/UiCollectObject.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"

#include <variant>

namespace PlinkardTools::Menus::Animations {

/// What a collect flight may be given. All of it is optional.
struct CollectOptions {
    /// The service's default when empty.
    Ref<UiCollectData> collectData;
    /// Once, for the whole flight; never for a flight of no icons.
    Action onEnd;
    Action onEachObjectMoveEnd;
    Ref<Sprite> overrideSprite;
    /// What sees the ends that are in the world; the main camera when empty.
    Ref<Camera> fromCamera;
};

/// Flies icons across the screen one after another. An end that is an object is followed, and keeps its last place if
/// the object is destroyed.
///
///     UiFeedback::Instance()->Collect().PlayFromWorld(250.0f, chest.Position(), coinCounter, {.onEnd = Credit});
class UiFeedback::CollectFeedback {
public:
    /// An `int` is the number of icons. A `float` is an amount of currency, which the data turns into one.
    using Quantity = std::variant<int, float>;

    void Play(Quantity quantity, RectTransform& fromUi, RectTransform& toUi, CollectOptions options = {}) const;
    void PlayFromWorld(Quantity quantity, Vec3 fromWorldPosition, RectTransform& toUi,
                       CollectOptions options = {}) const;
    void PlayToWorld(Quantity quantity, RectTransform& fromUi, Vec3 toWorldPosition, CollectOptions options = {}) const;
    void PlayFromTransform(Quantity quantity, Transform& fromTransform, RectTransform& toUi,
                           CollectOptions options = {}) const;
    void PlayToTransform(Quantity quantity, RectTransform& fromUi, Transform& toTransform,
                         CollectOptions options = {}) const;
    void PlayBetweenTransforms(Quantity quantity, Transform& fromTransform, Transform& toTransform,
                               CollectOptions options = {}) const;

    /// Makes the data's icons ahead of the first flight.
    void Prewarm(const UiCollectData& collectData) const;
    bool WasPrewarmed(const UiCollectData& collectData) const;

private:
    class End;
    /// Gives an end's canvas point, or nothing once what it stands for is gone.
    using Place = std::function<std::optional<Vec2>()>;

    static Place OfElement(Ref<RectTransform> element);
    static Place OfPoint(Vec3 worldPosition, Ref<Camera> camera);
    static Place OfObject(Ref<Transform> object, Ref<Camera> camera);

    static void Start(Quantity quantity, Place from, Place to, CollectOptions options);
    static Routine Fly(int count, Place from, Place to, CollectOptions options);
    static void SpawnIcon(const End& from, const End& to, const CollectOptions& options);
    static void RemoveIcon(UiCollectObject& icon);
};

} // namespace PlinkardTools::Menus::Animations
