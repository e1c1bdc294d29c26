#include "PlinkardTools/MenuManager/Feedback/UiFeedbackObject.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "PlinkardTools/MenuManager/Feedback/UiFeedback.h"

namespace PlinkardTools::Menus::Animations {

namespace {

/// The canvas points that an element may take.
struct Limits {
    Vec2 min{-Math::Infinity};
    Vec2 max{Math::Infinity};

    Vec2 Clamp(Vec2 point) const { return glm::min(glm::max(point, min), max); }
};

Limits LimitsFor(const RectTransform& rect, const UiFeedbackData& data)
{
    if (!data.FollowInScreen || !UiFeedback::Exists())
        return {};
    return {rect.Pivot() * rect.SizeDelta(), UiFeedback::Instance()->Size() - (1.0f - rect.Pivot()) * rect.SizeDelta()};
}

template <class T>
T& RequirePart(const Component& owner, Ref<T>& cache)
{
    if (!cache)
        cache = owner.GetComponentInChildren<T>();
    if (!cache)
        throw std::logic_error(fmt::format("The feedback {} has no {}", owner.Path(), TypeOf<T>().name));
    return *cache;
}

Routine CallAfterRealTime(Action action, float delay)
{
    co_await RealSeconds{delay};
    action();
}

} // namespace

REGISTER_TYPE(UiFeedbackObject);

Ref<SceneObject> UiFeedbackObject::Play(Vec2 position, UiFeedbackData& data, Action onEnd)
{
    return Begin({.point = position}, data, std::move(onEnd));
}

Ref<UIImage> UiFeedbackObject::Play(Vec2 position, UiFeedbackData& data, Action onEnd, Ref<Sprite> overrideSprite)
{
    const Ref<UIImage> image = ShowSprite(overrideSprite);
    Play(position, data, std::move(onEnd));
    return image;
}

Ref<Text> UiFeedbackObject::Play(Vec2 position, UiFeedbackData& data, Action onEnd, const FeedbackMessage& message,
                                 Ref<Font> overrideFont, Ref<SpriteAtlas> overrideSpriteAsset)
{
    const Ref<Text> text = ShowText(message, overrideFont, overrideSpriteAsset);
    Play(position, data, std::move(onEnd));
    return text;
}

Ref<SceneObject> UiFeedbackObject::PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera,
                                                  Vec2 rect, Action onEnd)
{
    return Begin({.follow = follow, .camera = fromCamera, .viewportScale = rect}, data, std::move(onEnd));
}

Ref<UIImage> UiFeedbackObject::PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera, Vec2 rect,
                                              Action onEnd, Ref<Sprite> overrideSprite)
{
    const Ref<UIImage> image = ShowSprite(overrideSprite);
    PlayWithFollow(follow, data, fromCamera, rect, std::move(onEnd));
    return image;
}

Ref<Text> UiFeedbackObject::PlayWithFollow(Transform& follow, UiFeedbackData& data, Camera& fromCamera, Vec2 rect,
                                           Action onEnd, const FeedbackMessage& message, Ref<Font> overrideFont,
                                           Ref<SpriteAtlas> overrideSpriteAsset)
{
    const Ref<Text> text = ShowText(message, overrideFont, overrideSpriteAsset);
    PlayWithFollow(follow, data, fromCamera, rect, std::move(onEnd));
    return text;
}

void UiFeedbackObject::Interrupt()
{
    ++_interruptions;
    _routine.Stop();
    if (_callerOnEnd)
        AnimationService::Play(CallAfterRealTime(std::exchange(_callerOnEnd, {}), _timeLeft));
}

Vec2 UiFeedbackObject::Origin::Update()
{
    if (follow && camera)
        point = Vec2(camera->WorldToViewportPoint(follow->Position())) * viewportScale;
    return point;
}

Ref<UIImage> UiFeedbackObject::ShowSprite(Ref<Sprite> overrideSprite)
{
    UIImage& image = RequirePart(*this, _image);
    if (overrideSprite)
        image.SetSprite(overrideSprite);
    return image;
}

Ref<Text> UiFeedbackObject::ShowText(const FeedbackMessage& message, Ref<Font> overrideFont,
                                     Ref<SpriteAtlas> overrideSpriteAsset)
{
    Text& text = RequirePart(*this, _text);
    if (overrideFont)
        text.SetFont(overrideFont);
    if (overrideSpriteAsset)
        text.SetSprites(overrideSpriteAsset);
    text.SetText(message.text);
    return text;
}

Ref<SceneObject> UiFeedbackObject::Begin(Origin origin, UiFeedbackData& data, Action onEnd)
{
    Interrupt();
    if (!_canvasGroup)
        _canvasGroup = GetComponent<CanvasGroup>();
    _callerOnEnd = std::move(onEnd);
    _routine = AnimationService::Play(Float(origin, data));
    return GetSceneObject();
}

Routine UiFeedbackObject::Float(Origin origin, Ref<UiFeedbackData> data)
{
    // The routine belongs to the animation service, which may outlive this object.
    const Ref<UiFeedbackObject> self = this;
    RectTransform& rect = RectTransform::Of(*this);
    const Limits limits = LimitsFor(rect, *data);
    if (!origin.follow)
        origin.point = limits.Clamp(origin.point);
    rect.SetAnchors(Vec2(0), Vec2(0));
    rect.SetAnchoredPosition(limits.Clamp(origin.Update()));
    SetAlpha(1);

    for (float elapsed = 0; elapsed < data->Duration; elapsed += Time::UnscaledDelta()) {
        const Vec3 goal(origin.Update() + data->DriftAt(elapsed), 0);
        const float reach = data->MaxFollowSpeed * Time::UnscaledDelta();
        rect.SetAnchoredPosition(limits.Clamp(MoveTowards(Vec3(rect.AnchoredPosition(), 0), goal, reach)));
        if (data->HasFadeOut())
            SetAlpha(data->AlphaAt(elapsed));
        _timeLeft = data->Duration - elapsed;

        co_await EndOfFrame{};
        if (!self)
            co_return;
    }

    if (data->HasFadeOut())
        SetAlpha(0);
    rect.SetAnchoredPosition(limits.Clamp(origin.point + data->Velocity * data->Duration));
    Finish();
}

void UiFeedbackObject::SetAlpha(float alpha)
{
    if (_canvasGroup)
        _canvasGroup->SetAlpha(alpha);
}

void UiFeedbackObject::Finish()
{
    const int interruptions = _interruptions;
    if (const Action onEnd = std::exchange(_callerOnEnd, {}))
        Log::Guard(this, onEnd);
    // The caller may have cleared the canvas, and this object may be showing something else by now.
    if (interruptions == _interruptions)
        OnEnd.Raise(*this);
}

} // namespace PlinkardTools::Menus::Animations
