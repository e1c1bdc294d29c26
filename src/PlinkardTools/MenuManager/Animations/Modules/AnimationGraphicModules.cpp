/*
 * Drives an element's colour, alpha and visible character count from a ratio. AddToInstance finds
 * the component and notes it, with its first value, in the instance's initial state;
 * UpdateCallback and RestoreToInitialState then work from that record. AddToInstance therefore has
 * to run before the other two. The modules themselves hold settings and no state of a running
 * animation, so what belongs to one element must stay in its instance.
 */
#include "PlinkardTools/MenuManager/Animations/Modules/AnimationGraphicModules.h"

#include "Engine/Core/Text/Utf8.h"
#include "Engine/Engine.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"

namespace PlinkardTools::Menus::Animations {

namespace {

/// Where in an instance's initial state a module keeps its component, and that component's first value.
template <class Value>
struct Memory {
    std::string_view targetKey;
    std::string_view valueKey;

    // The getter passed in fixes T, so one argument picks both the component to look for and the
    // value to read. Without such a component nothing is stored, and later lookups of the target
    // give null.
    template <class T>
    void Store(AnimationInstance& instance, Value (T::*read)() const) const
    {
        if (const Ref<T> target = instance.Rt()->GetComponent<T>()) {
            instance.InitialState().TryAddValue(targetKey, target);
            instance.InitialState().TryAddValue(valueKey, (*target.*read)());
        }
    }

    template <class T>
    Ref<T> Target(const AnimationInstance& instance) const
    {
        return instance.InitialState().TryGetValue<Ref<T>>(targetKey).value_or(nullptr);
    }

    // Falls back to a default value, 0 for a float or an int, when nothing was stored. The callers
    // here set a value just on a target that was found, so the fallback does not reach an element
    // without one.
    Value Initial(const AnimationInstance& instance) const
    {
        return instance.InitialState().TryGetValue<Value>(valueKey).value_or(Value{});
    }
};

constexpr Memory<Color> ColorMemory{"colorTarget", "initialColor"};
constexpr Memory<float> AlphaMemory{"fadeTarget", "initialAlpha"};
constexpr Memory<int> TextMemory{"Text", "MaxCharacter"};

// The kind of target is not passed in: the same key is tried as a canvas group, then as a graphic,
// which covers both types that AnimationFadeModule::AddToInstance can store.
void SetAlpha(const AnimationInstance& instance, float alpha)
{
    if (const auto group = AlphaMemory.Target<CanvasGroup>(instance))
        group->SetAlpha(alpha);
    else if (const auto graphic = AlphaMemory.Target<Graphic>(instance))
        graphic->SetAlpha(alpha);
}

// Counts UTF-8 characters rather than bytes, so "né" gives 2 although it takes 3 bytes. Empty text
// gives 0. Each length must be at least 1, or the loop would not end.
float CharacterCount(std::string_view text)
{
    float count = 0;
    for (; !text.empty(); ++count)
        text.remove_prefix(Utf8::First(text).length);
    return count;
}

} // namespace

REGISTER_TYPE(AnimationColorModule);

void AnimationColorModule::Describe(TypeBuilder<AnimationColorModule>& type)
{
    type.Field("_mode", &AnimationColorModule::_mode);
    type.Field("_gradient", &AnimationColorModule::_gradient);
    type.Field("_useInitialColorAsFrom", &AnimationColorModule::_useInitialColorAsFrom);
    type.Field("_from", &AnimationColorModule::_from);
    type.Field("_useInitialColorAsTo", &AnimationColorModule::_useInitialColorAsTo);
    type.Field("_to", &AnimationColorModule::_to);
}

void AnimationColorModule::AddToInstance(AnimationInstance& instance) const
{
    ColorMemory.Store(instance, &Graphic::GetColor);
}

void AnimationColorModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    if (const auto graphic = ColorMemory.Target<Graphic>(instance))
        graphic->SetColor(ColorMemory.Initial(instance));
}

void AnimationColorModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    const auto graphic = ColorMemory.Target<Graphic>(instance);
    if (!graphic)
        return;
    const Color from = _useInitialColorAsFrom ? ColorMemory.Initial(instance) : _from;
    const Color to = _useInitialColorAsTo ? ColorMemory.Initial(instance) : _to;
    // A gradient ignores both colours above. In linear mode with the default settings, a ratio of
    // 0.25 lies a quarter of the way from black to the element's own colour.
    graphic->SetColor(_mode == ColorMode::Gradient ? _gradient.Evaluate(ratio) : Math::Lerp(from, to, ratio));
}

REGISTER_TYPE(AnimationFadeModule);

void AnimationFadeModule::Describe(TypeBuilder<AnimationFadeModule>& type)
{
    type.Field("_type", &AnimationFadeModule::_type);
    type.Field("_useInitialAlphaAsFrom", &AnimationFadeModule::_useInitialAlphaAsFrom);
    type.Field("_from", &AnimationFadeModule::_from).With(Ranges::Fraction);
    type.Field("_useInitialAlphaAsTo", &AnimationFadeModule::_useInitialAlphaAsTo);
    type.Field("_to", &AnimationFadeModule::_to).With(Ranges::Fraction);
}

void AnimationFadeModule::AddToInstance(AnimationInstance& instance) const
{
    if (_type == FadeTarget::CanvasGroup)
        AlphaMemory.Store(instance, &CanvasGroup::Alpha);
    else
        AlphaMemory.Store(instance, &Graphic::Alpha);
}

void AnimationFadeModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    SetAlpha(instance, AlphaMemory.Initial(instance));
}

void AnimationFadeModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    // With the default settings and an element whose alpha was 0.8, a ratio of 0.5 gives 0.4.
    const float from = _useInitialAlphaAsFrom ? AlphaMemory.Initial(instance) : _from;
    const float to = _useInitialAlphaAsTo ? AlphaMemory.Initial(instance) : _to;
    SetAlpha(instance, Math::Lerp(from, to, ratio));
}

REGISTER_TYPE(AnimationTextAppearModule);

void AnimationTextAppearModule::Describe(TypeBuilder<AnimationTextAppearModule>& type)
{
    type.Field("_reversed", &AnimationTextAppearModule::_reversed);
}

void AnimationTextAppearModule::AddToInstance(AnimationInstance& instance) const
{
    TextMemory.Store(instance, &Text::MaxVisibleCharacters);
}

void AnimationTextAppearModule::RestoreToInitialState(const AnimationInstance& instance) const
{
    // Puts back the limit that was noted, not the length of the text, so a limit set before the
    // animation survives it.
    if (const auto text = TextMemory.Target<Text>(instance))
        text->SetMaxVisibleCharacters(TextMemory.Initial(instance));
}

void AnimationTextAppearModule::UpdateCallback(const AnimationInstance& instance, float ratio) const
{
    // The text is counted on each call, so one that changes midway is measured by its new length.
    // Rounding up shows a character as soon as the ratio leaves 0: of 10 characters, 0.25 shows 3,
    // or 8 when reversed.
    if (const auto text = TextMemory.Target<Text>(instance))
        text->SetMaxVisibleCharacters(
            Math::CeilToInt((_reversed ? 1 - ratio : ratio) * CharacterCount(text->GetText())));
}

} // namespace PlinkardTools::Menus::Animations
