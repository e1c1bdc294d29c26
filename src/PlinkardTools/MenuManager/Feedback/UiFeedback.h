#pragma once

#include "Engine/UI/Canvas.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedbackObject.h"

namespace PlinkardTools::Menus {
class ScreenSpaceCamera;
namespace Utils {
class UiPool;
}
}

namespace PlinkardTools::Menus::Animations {

class UiCollectData;
class UiTutorialHand;

/// The canvas that shows short-lived feedback over the game and its menus. Its object also has a `Canvas`, whose
/// pivot is its bottom left corner, and a `UiPool`. A *canvas point* counts from that corner, in the canvas's units.
///
///     if (UiFeedback::Exists())
///         UiFeedback::Instance()->GetText().PlayFromWorld(chest.Position(), 250);
class UiFeedback final : public Component {
public:
    /// Floating texts. Empty data means the default, and an empty camera the main one. Each returns the label, to
    /// be restyled; without a camera or a template, each logs an error and returns none.
    class TextFeedback {
    public:
        Ref<Text> PlayFromWorld(Vec3 worldPosition, const FeedbackMessage& message,
                                Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                Ref<Camera> fromCamera = {}) const;
        Ref<Text> PlayFromTransform(Transform& follow, const FeedbackMessage& message,
                                    Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                    Ref<Camera> fromCamera = {}, Ref<Font> overrideFont = {},
                                    Ref<SpriteAtlas> overrideSpriteAsset = {}) const;
        Ref<Text> PlayFromRectTransform(const RectTransform& rectTransform, const FeedbackMessage& message,
                                        Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                        Ref<Font> overrideFont = {}, Ref<SpriteAtlas> overrideSpriteAsset = {}) const;
        Ref<Text> PlayFromViewport(Vec2 viewportPosition, const FeedbackMessage& message,
                                   Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                   Ref<Font> overrideFont = {}, Ref<SpriteAtlas> overrideSpriteAsset = {}) const;
    };

    /// Floating images, on the same terms.
    class SpriteFeedback {
    public:
        Ref<UIImage> PlayFromWorld(Vec3 worldPosition, Ref<Sprite> overrideSprite = {},
                                   Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                   Ref<Camera> fromCamera = {}) const;
        Ref<UIImage> PlayFromTransform(Transform& follow, Ref<Sprite> overrideSprite = {},
                                       Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {},
                                       Ref<Camera> fromCamera = {}) const;
        Ref<UIImage> PlayFromRectTransform(const RectTransform& rectTransform, Ref<Sprite> overrideSprite = {},
                                           Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {}) const;
        Ref<UIImage> PlayFromViewport(Vec2 viewportPosition, Ref<Sprite> overrideSprite = {},
                                      Ref<UiFeedbackData> feedbackData = {}, Action onEnd = {}) const;
    };

    /// Each has a header of its own.
    class CollectFeedback;
    class TutorialHandFeedback;

    static void Describe(TypeBuilder<UiFeedback>& type);

    /// The newest one, which has destroyed any before it.
    static Ref<UiFeedback> Instance() { return _instance; }
    static bool Exists() { return static_cast<bool>(_instance); }

    void Initialize(Ref<ScreenSpaceCamera> screenSpaceCamera);

    TextFeedback GetText() const { return {}; }
    SpriteFeedback GetSprite() const { return {}; }
    CollectFeedback Collect() const;
    TutorialHandFeedback TutorialHand() const;

    /// Takes every floating text and image off the screen. Their callers' `onEnd` still come when they were due.
    void ClearObjects();

    /// Moves an element of the caller's onto this canvas, over where the world object is now.
    void PlaceRectTransformOnTransform(RectTransform& uiTransform, const Transform& worldTransform,
                                       Ref<Camera> worldCamera = {});

    Vec2 Size() const { return RectTransform::Of(*this).Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }

    /// These give canvas points.
    Vec2 GetPosition(Vec3 worldPosition, const Camera& fromCamera) const;
    Vec2 GetPosition(Vec2 screenPosition) const;
    Vec2 GetPositionFromViewport(Vec2 viewport) const { return viewport * Size(); }
    Vec2 GetPositionFromRectTransform(const RectTransform& rectTransform) const;

    /// Once for each item that comes or goes.
    Event<> FeedbackAdded;
    Event<> FeedbackRemoved;

private:
    void OnCreate() override;

    /// Empty, with an error, when there is no camera at all.
    Ref<Camera> CameraOrMain(Ref<Camera> camera);
    /// A registered object from the pool, for `data`, which first becomes `fallback` if it is empty.
    Ref<UiFeedbackObject> TakeObject(Ref<UiFeedbackData>& data, Ref<UiFeedbackData> fallback);
    void AddObject(SceneObject& gameObj);
    void RemoveFeedbackObject(Ref<UiFeedbackObject> feedbackObject);

    static inline Ref<UiFeedback> _instance;

    Ref<UiFeedbackData> _defaultImageFeedback;
    Ref<UiFeedbackData> _defaultTextFeedback;
    Ref<UiCollectData> _defautCollectData;
    /// An inactive child, copied for each end of a collect flight.
    Ref<RectTransform> _pointPlaceholder;
    Ref<SceneObject> _tutorialHandPrefab;
    /// The child that the hand follows.
    Ref<RectTransform> _handTargetRect;

    Ref<UiTutorialHand> _hand;
    /// The hand has been reported as a feedback item.
    bool _handIsShowing = false;
    RoutineHandle _follower;
    Ref<Utils::UiPool> _pool;
    Ref<Camera> _mainCamera;
    std::vector<Ref<SceneObject>> _movingObjects;
};

} // namespace PlinkardTools::Menus::Animations
