/*
 * Keeps a counted value beside the shown text and icon. `Refresh` adds a gain to that value, over
 * time through the `CountTo` routine or at once when the object is inactive, while the text
 * changes only through `SetText`.
 */
#include "PlinkardTools/Vault/AccountCurrencyDrawer.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Camera.h"
#include "PlinkardTools/MenuManager/Animations/AnimationService.h"
#include "PlinkardTools/MenuManager/Animations/AnimationSettings.h"

namespace PlinkardTools::Vault {

REGISTER_TYPE(AccountCurrencyDrawer);

void AccountCurrencyDrawer::Describe(TypeBuilder<AccountCurrencyDrawer>& type)
{
    type.Field("_text", &AccountCurrencyDrawer::_text).With(Required{});
    type.Field("_image", &AccountCurrencyDrawer::_image).With(Required{});
    // A bounce with either missing is only a warning.
    type.Field("_bounceTransform", &AccountCurrencyDrawer::_bounceTransform).With(Optional{});
    type.Field("_bouncerAnimation", &AccountCurrencyDrawer::_bouncerAnimation).With(Optional{});
}

Ref<Camera> AccountCurrencyDrawer::GetCamera()
{
    if (!_camera)
        _camera = Camera::Main();
    return _camera;
}

void AccountCurrencyDrawer::Refresh(float amount, Vec3 /*position*/)
{
    // Two counts at once would both write `_value`. Stopped at 15 on the way from 10 to 20, a
    // further gain of 10 counts to 25.
    StopRefresh();
    // A drawer stays linked while its menu is hidden, where no routine can run.
    if (GetSceneObject().IsActiveInHierarchy())
        _refresher = StartRoutine(CountTo(_value + amount));
    else
        _value += amount;
}

void AccountCurrencyDrawer::Bounce()
{
    // The instance is never cleared, which is what stops a second play.
    if (!_animation)
        _animation = Menus::Animations::AnimationService::Play(_bounceTransform, _bouncerAnimation);
}

Routine AccountCurrencyDrawer::CountTo(float target)
{
    const float start = _value;
    for (float elapsed = 0; elapsed < REFRESH_TIME; elapsed += Time::Delta()) {
        _value = Math::Lerp(start, target, elapsed / REFRESH_TIME);
        co_await NextFrame{};
    }
    // The loop ends before its share reaches 1, so the exact target is set here.
    _value = target;
}

} // namespace PlinkardTools::Vault
