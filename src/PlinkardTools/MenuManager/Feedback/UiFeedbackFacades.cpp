#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"

#include "Engine/Engine.h"

namespace PlinkardTools::Menus::Animations {

Ref<Text> UiFeedback::TextFeedback::PlayFromWorld(Vec3 worldPosition, const FeedbackMessage& message,
                                                  Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                  Ref<Camera> fromCamera) const
{
    const Ref<Camera> camera = Instance()->CameraOrMain(fromCamera);
    if (!camera)
        return {};
    return PlayFromViewport(camera->WorldToViewportPoint(worldPosition), message, feedbackData, std::move(onEnd));
}

Ref<Text> UiFeedback::TextFeedback::PlayFromTransform(Transform& follow, const FeedbackMessage& message,
                                                      Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                      Ref<Camera> fromCamera, Ref<Font> overrideFont,
                                                      Ref<SpriteAtlas> overrideSpriteAsset) const
{
    const Ref<Camera> camera = Instance()->CameraOrMain(fromCamera);
    if (!camera)
        return {};
    const auto object = Instance()->TakeObject(feedbackData, Instance()->_defaultTextFeedback);
    if (!object)
        return {};
    return object->PlayWithFollow(follow, *feedbackData, *camera, Instance()->Size(), std::move(onEnd), message,
                                  overrideFont, overrideSpriteAsset);
}

Ref<Text> UiFeedback::TextFeedback::PlayFromRectTransform(const RectTransform& rectTransform,
                                                          const FeedbackMessage& message,
                                                          Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                          Ref<Font> overrideFont,
                                                          Ref<SpriteAtlas> overrideSpriteAsset) const
{
    const Vec2 viewport = Instance()->GetPositionFromRectTransform(rectTransform) / Instance()->Size();
    return PlayFromViewport(viewport, message, feedbackData, std::move(onEnd), overrideFont, overrideSpriteAsset);
}

Ref<Text> UiFeedback::TextFeedback::PlayFromViewport(Vec2 viewportPosition, const FeedbackMessage& message,
                                                     Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                     Ref<Font> overrideFont, Ref<SpriteAtlas> overrideSpriteAsset) const
{
    const auto object = Instance()->TakeObject(feedbackData, Instance()->_defaultTextFeedback);
    if (!object)
        return {};
    return object->Play(Instance()->GetPositionFromViewport(viewportPosition), *feedbackData, std::move(onEnd), message,
                        overrideFont, overrideSpriteAsset);
}

Ref<UIImage> UiFeedback::SpriteFeedback::PlayFromWorld(Vec3 worldPosition, Ref<Sprite> overrideSprite,
                                                       Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                       Ref<Camera> fromCamera) const
{
    const Ref<Camera> camera = Instance()->CameraOrMain(fromCamera);
    if (!camera)
        return {};
    return PlayFromViewport(camera->WorldToViewportPoint(worldPosition), overrideSprite, feedbackData,
                            std::move(onEnd));
}

Ref<UIImage> UiFeedback::SpriteFeedback::PlayFromTransform(Transform& follow, Ref<Sprite> overrideSprite,
                                                           Ref<UiFeedbackData> feedbackData, Action onEnd,
                                                           Ref<Camera> fromCamera) const
{
    const Ref<Camera> camera = Instance()->CameraOrMain(fromCamera);
    if (!camera)
        return {};
    const auto object = Instance()->TakeObject(feedbackData, Instance()->_defaultImageFeedback);
    if (!object)
        return {};
    return object->PlayWithFollow(follow, *feedbackData, *camera, Instance()->Size(), std::move(onEnd), overrideSprite);
}

Ref<UIImage> UiFeedback::SpriteFeedback::PlayFromRectTransform(const RectTransform& rectTransform,
                                                               Ref<Sprite> overrideSprite,
                                                               Ref<UiFeedbackData> feedbackData, Action onEnd) const
{
    const Vec2 viewport = Instance()->GetPositionFromRectTransform(rectTransform) / Instance()->Size();
    return PlayFromViewport(viewport, overrideSprite, feedbackData, std::move(onEnd));
}

Ref<UIImage> UiFeedback::SpriteFeedback::PlayFromViewport(Vec2 viewportPosition, Ref<Sprite> overrideSprite,
                                                          Ref<UiFeedbackData> feedbackData, Action onEnd) const
{
    const auto object = Instance()->TakeObject(feedbackData, Instance()->_defaultImageFeedback);
    if (!object)
        return {};
    return object->Play(Instance()->GetPositionFromViewport(viewportPosition), *feedbackData, std::move(onEnd),
                        overrideSprite);
}

} // namespace PlinkardTools::Menus::Animations
