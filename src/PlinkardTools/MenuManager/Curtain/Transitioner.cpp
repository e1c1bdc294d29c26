/*
 * Hands each close or open to the look its mode selects, with a curve and a callback that comes
 * back to Closed or Opened. The canvas group is covered before a close begins and uncovered only
 * once an open has ended, so a closing look can be seen and touches stay blocked meanwhile.
 * ApplySettings must have found both looks before either can be used.
 */
#include "PlinkardTools/MenuManager/Curtain/Transitioner.h"

#include "Engine/Engine.h"
#include "PlinkardTools/MenuManager/MenuManager.h"

namespace PlinkardTools::Menus::Transitions {

REGISTER_TYPE(Transitioner);

void Transitioner::Describe(TypeBuilder<Transitioner>& type)
{
    type.Requires<CanvasGroup>();
    type.Field("_mode", &Transitioner::_mode);
    type.Field("_startClosed", &Transitioner::_startClosed);
    type.Field("_autoOpenAtStart", &Transitioner::_autoOpenAtStart);
    type.Field("_hideAllMenusOnClosed", &Transitioner::_hideAllMenusOnClosed);
    // With none, the opening is a plain rectangle.
    type.Field("_sprite", &Transitioner::_sprite).With(Optional{});
    type.Field("_color", &Transitioner::_color);
    type.Field("_closeDuration", &Transitioner::_closeDuration).With(Durations);
    type.Field("_openDuration", &Transitioner::_openDuration).With(Durations);
    type.Field("_closeCurve", &Transitioner::_closeCurve);
    type.Field("_openCurve", &Transitioner::_openCurve);
}

void Transitioner::OnCreate()
{
    _instance = this;
    GetSceneObject().KeepAcrossLoads();
    ApplySettings();
    SetCovering(_startClosed);
    // Closed is not passed along here, so starting closed raises no event and hides no menus.
    if (_startClosed)
        ChooseLook().CloseInstantly();
}

void Transitioner::OnStart()
{
    if (_startClosed && _autoOpenAtStart)
        StartRoutine(OpenAfterDelay());
}

Routine Transitioner::OpenAfterDelay()
{
    co_await Seconds{INIT_DELAY};
    // Asked after the wait, since a call made during that half second counts too.
    if (!_hasBeenMoved)
        Open();
}

void Transitioner::Close(Action onEnd)
{
    _hasBeenMoved = true;
    SetCovering(true);
    ChooseLook().Close(_closeCurve, Bind(this, [this, onEnd] { Closed(onEnd); }));
}

void Transitioner::Closed(const Action& onEnd)
{
    if (onEnd)
        onEnd();
    OnClosed.Raise();
    if (_hideAllMenusOnClosed && MenuManager::Exists())
        MenuManager::Instance()->HideAllMenusImmediately();
}

void Transitioner::Open(Action onEnd)
{
    Log::Info("Transition open");
    _hasBeenMoved = true;
    ChooseLook().Open(_openCurve, Bind(this, [this, onEnd] { Opened(onEnd); }));
}

void Transitioner::Opened(const Action& onEnd)
{
    // Uncovered before the callback, because a callback that closes the curtain again would
    // otherwise have its cover taken away.
    SetCovering(false);
    if (onEnd)
        onEnd();
    OnOpened.Raise();
}

void Transitioner::ApplySettings()
{
    // Inactive ones are included because ChooseLook leaves one of the two inactive, and this runs
    // again when fields change. Both must exist, as both are used unchecked.
    _fader = GetComponentInChildren<UiFader>(Inactive::Include);
    _sizeAnimator = GetComponentInChildren<UiSizeAnimator>(Inactive::Include);
    _fader->Setup(_color, _closeDuration, _openDuration);
    _sizeAnimator->Setup(_sprite, _color, _closeDuration, _openDuration);
    ChooseLook();
}

CurtainLook& Transitioner::ChooseLook()
{
    _fader->GetSceneObject().SetActive(_mode == EMode::ColorFade);
    _sizeAnimator->GetSceneObject().SetActive(_mode == EMode::SpriteMask);
    if (_mode == EMode::ColorFade)
        return *_fader;
    return *_sizeAnimator;
}

void Transitioner::SetCovering(bool covering)
{
    CanvasGroup& group = *GetComponent<CanvasGroup>();
    group.SetAlpha(covering ? 1 : 0);
    group.SetBlocksRaycasts(covering);
}

} // namespace PlinkardTools::Menus::Transitions
