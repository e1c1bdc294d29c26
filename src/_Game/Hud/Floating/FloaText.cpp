/*
 * Shows short animated texts with pooled labels. Each `Show` works out a screen position and
 * passes it to `ShowText`, which dresses a label, positions it and starts its animation. For a
 * target it also starts a routine that keeps the label in place until the animation ends. The
 * animation's completion returns the label to the pool, so callers should not count on owning it
 * after that.
 */
#include "_Game/Hud/Floating/FloaText.h"

#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Hud/HudRanges.h"

REGISTER_TYPE(FloaText);

namespace {

// Shares of a text's time.
constexpr float PopShare = 0.25f;
constexpr float HoldShare = 0.5f;
// The three shares add up to 1, which makes the animation speed the length of the whole text: 2 s
// gives 0.5 s, 1 s and 0.5 s. Change one and another has to make up for it.
constexpr float FadeShare = 0.25f;

} // namespace

void FloaText::Describe(TypeBuilder<FloaText>& type)
{
    type.Base<Singleton>();
    type.Field("_camera", &FloaText::_camera).With(Optional{});
    type.Field("_duration", &FloaText::_duration).With(HudRanges::Animation);
    type.Field("_font", &FloaText::_font).With(Optional{});
    type.Field("_fontMaterial", &FloaText::_fontMaterial).With(Optional{});
    type.Field("_color", &FloaText::_color);
    type.Field("_size", &FloaText::_size).With(HudRanges::FontSize);
    type.Field("_movement", &FloaText::_movement).With(Ranges::Position);
    type.Field("_lift", &FloaText::_lift).With(Ranges::Position);
}

void FloaText::OnCreate()
{
    Singleton::OnCreate();
    _textPool = Cluster<Text>({}, GetComponentInParent<Canvas>()->GetTransform());
    // Filled in once, so that `ShowText` has a font to fall back on when the options name none.
    if (!_font)
        _font = Font::Default();
}

Ref<Text> FloaText::Show(Vec3 worldPosition, std::string_view text, const FloaTextOptions& options)
{
    return Show(Vec2(ViewingCamera()->WorldToScreenPoint(worldPosition)), text, options);
}

Ref<Text> FloaText::Show(Vec2 screenPosition, std::string_view text, const FloaTextOptions& options)
{
    return ShowText(Vec3(screenPosition, 0), text, options);
}

Ref<Text> FloaText::Show(Transform& targetTransform, std::string_view text, const FloaTextOptions& options)
{
    // The camera is chosen here for the whole life of the text, so a later `SetCamera` doesn't
    // affect one that is already following.
    const FloatingAnchor anchor{targetTransform, ViewingCamera()};
    return ShowText(anchor.ScreenPoint(), text, options, anchor);
}

Ref<Text> FloaText::Show(RectTransform& targetRect, std::string_view text, const FloaTextOptions& options)
{
    // An anchor without a camera takes the target's position as a screen position already.
    return ShowText(targetRect.Position(), text, options, {targetRect});
}

Ref<Text> FloaText::ShowText(Vec3 position, std::string_view text, const FloaTextOptions& options,
                             const FloatingAnchor& anchor)
{
    const Ref<Text> label = _textPool.Append();
    label->GetSceneObject().SetName(std::string(text));
    label->SetText(text);
    label->SetFont(options.font ? options.font : _font);
    label->SetStyle(options.material ? options.material : _fontMaterial);
    // The last animation left a reused label faded out, so the colour is set even when it is the
    // same as before.
    label->SetColor(options.color.value_or(_color));
    label->SetFontSize(static_cast<float>(options.fontSize.value_or(_size)));

    // The rectangle stands on the position, with the text in its middle, so that the text rises as it grows.
    RectTransform& rect = label->GetRectTransform();
    rect.SetPivot({0.5f, 0});
    // With a lift of 30 the rectangle is 60 high and its middle lies 30 above the position.
    // Scaling from 0 about the bottom pivot carries the text up from 0 to 30.
    rect.SetSize({0, 2 * _lift});
    rect.SetPosition(position);

    // Must come after `SetPosition`, because the end of the drift is computed from the position
    // that the label has at this moment.
    const Tween animation = AnimateText(label, options.animationSpeed.value_or(_duration));
    // While it runs, `Follow` writes the position every frame and so overrides the drift. The
    // default anchor has no target and leaves the drift alone.
    if (anchor.target)
        StartRoutine(Floating::Follow(rect, anchor, animation));
    return label;
}

Tween FloaText::AnimateText(Ref<Text> label, float animationSpeed)
{
    Transform& transform = label->GetTransform();
    // The growth starts from nothing, also for a reused label, which comes back at full scale.
    transform.SetLocalScale(Vec3(0));
    return TweenSequence(label)
        .Append(Tweens::Fade(label, 1, PopShare * animationSpeed))
        .Join(Tweens::Scale(transform, Vec3(1), PopShare * animationSpeed))
        .AppendInterval(HoldShare * animationSpeed)
        .Append(Tweens::Move(transform, transform.Position() + _movement, FadeShare * animationSpeed))
        .Join(Tweens::Fade(label, 0, FadeShare * animationSpeed))
        .OnComplete(this, [this, label] { ReturnToPool(label); });
}

void FloaText::ReturnToPool(Ref<Text> label)
{
    _textPool.Recycle(label);
}
