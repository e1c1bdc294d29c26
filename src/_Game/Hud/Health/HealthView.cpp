/*
 * Shows health as a row of sections built from a template, with optional text beside them. A new
 * maximum rebuilds the row and then fills it, while a change of health only refills what is there.
 * The current value is clamped to the maximum before it is drawn, so the maximum has to be set
 * first. Fading works on the canvas group's alpha, apart from `Show` and `Hide`, which switch the
 * whole scene object.
 */
#include "_Game/Hud/Health/HealthView.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Text/Text.h"
#include "_Game/Hud/Health/HealthSectionView.h"

REGISTER_TYPE(HealthView);

namespace {

constexpr float FadeSeconds = 1;
/// Each section is a scene object of its own, so a long life makes each hold more rather than build thousands.
constexpr int MostSections = static_cast<int>(Ranges::Count.max);
/// What content may give a bar to show, which its sections hold at their usual ten apiece.
constexpr Range HealthShown{0, MostSections * 10.0};

} // namespace

void HealthView::Describe(TypeBuilder<HealthView>& type)
{
    type.Field("_sectionTemplate", &HealthView::_sectionTemplate).With(Required{});
    type.Field("_container", &HealthView::_container).With(Required{});
    type.Field("_canvasGroup", &HealthView::_canvasGroup).With(Required{});
    type.Field("_background", &HealthView::_background).With(Optional{});
    type.Field("_fillColor", &HealthView::_fillColor);
    type.Field("_delayColor", &HealthView::_delayColor);
    type.Field("_backgroundColor", &HealthView::_backgroundColor);
    type.Field("_text", &HealthView::_text).With(Optional{});
    type.Field("_max", &HealthView::_max).With(HealthShown);
    type.Field("_current", &HealthView::_current).With(HealthShown);
    type.Field("_format", &HealthView::_format);
    type.Field("_segmented", &HealthView::_segmented);
}

void HealthView::Initialize(float current, float max)
{
    // The maximum goes first because `SetHealth` clamps to it. With an old maximum of 100, a start
    // of 150 out of 200 would otherwise be cut to 100.
    SetMaxHealth(max, true);
    SetHealth(current, true);
    SetFillColor(_fillColor);
    SetDelayColor(_delayColor);
    SetBackgroundColor(_backgroundColor);
}

void HealthView::SetHealth(float health, bool instant)
{
    _current = std::clamp(health, 0.0f, _max);
    UpdateHealthBar(instant);
}

void HealthView::SetMaxHealth(float health, bool instant)
{
    // Starts again from the usual size each time, so that a size raised for an earlier, longer
    // life does not stick. `GenerateHealthSections` may raise it again.
    _healthPerSection = static_cast<float>(CalculateHealthPerSection(health));
    _max = std::max(health, 0.0f);
    // A lowered maximum pulls the current health down with it: 80 shown out of 100 becomes 50 out
    // of 50. A raised one leaves it alone.
    _current = std::clamp(_current, 0.0f, _max);
    GenerateHealthSections();
    UpdateHealthBar(instant);
}

// Replaces all the sections but gives them no amounts, so a caller has to follow it with
// `UpdateHealthBar`, as `SetMaxHealth` does.
void HealthView::GenerateHealthSections()
{
    for (const Ref<Transform> child : _container->Children()) {
        // Until it goes, at the end of the frame, it must not take room from the new ones.
        child->GetSceneObject().SetActive(false);
        Destroy(child->GetSceneObject());
    }
    _sections.clear();

    if (!_segmented)
        _healthPerSection = _max;
    // Keeps the row within `MostSections` by making each section hold more. If that limit is 1000,
    // a maximum of 20000 gives 20 a section, while 100 stays at 10.
    _healthPerSection = std::max(_healthPerSection, _max / MostSections);
    // Rounds up so that a remainder gets a section of its own: 35 at 10 apiece gives 4. A
    // segmented bar with a maximum of 0 has none. The outer limit holds the count even if the
    // division comes out slightly high.
    const int count = _segmented ? std::min(Math::CeilToInt(_max / _healthPerSection), MostSections) : 1;
    for (int i = 0; i < count; ++i) {
        const Ref<HealthSectionView> section = Instantiate(_sectionTemplate, _container);
        section->SetFillColor(_fillColor);
        section->SetDelayColor(_delayColor);
        _sections.push_back(section);
    }
}

void HealthView::UpdateHealthBar(bool instant)
{
    // `rest` is what is left for this section and those after it. At 10 apiece, a health of 25
    // passes 25, 15 and 5 to the first three, so the third is half full.
    float rest = _current;
    for (const Ref<HealthSectionView> section : _sections) {
        section->SetFillAmount(Math::InverseLerp(0, _healthPerSection, rest), instant);
        rest -= _healthPerSection;
    }
    if (_text)
        _text->SetText(Format::Composite(_format, _current, _max));
}

void HealthView::SetBackgroundColor(Color color)
{
    if (_background)
        _background->SetColor(color);
}

void HealthView::SetFillColor(Color color)
{
    for (const Ref<HealthSectionView> section : _sections)
        section->SetFillColor(color);
}

void HealthView::SetDelayColor(Color color)
{
    for (const Ref<HealthSectionView> section : _sections)
        section->SetDelayColor(color);
}

void HealthView::Show()
{
    // Stops a running fade from changing the alpha any further. The alpha itself is not reset
    // here, only the object is switched on.
    _currentAnimation.Kill();
    GetSceneObject().SetActive(true);
}

void HealthView::Hide()
{
    _currentAnimation.Kill();
    GetSceneObject().SetActive(false);
}

void HealthView::Fade(float from, float to, Action onComplete)
{
    // Two fades at once would both write the same alpha, so the earlier one ends first. The alpha
    // then jumps to `from`, whatever it was, and the object's active state is left as it is.
    _currentAnimation.Kill();
    _canvasGroup->SetAlpha(from);
    _currentAnimation = Tweens::Fade(_canvasGroup, to, FadeSeconds).SetEase(Ease::InOutQuad);
    if (onComplete)
        _currentAnimation.OnComplete(this, std::move(onComplete));
}
