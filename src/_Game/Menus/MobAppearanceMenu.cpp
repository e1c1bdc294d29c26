/*
 * Shows a banner for a mob by means of a coroutine. Show fills in text and picture and starts
 * ShowCoroutine, which awaits one Slide in, a pause and one Slide out before it hides the menu.
 * Debug's speed of 2 and duration of 2 make about 0.5 + 2 + 0.5 = 3 seconds.
 */
#include "_Game/Menus/MobAppearanceMenu.h"

#include "Engine/Core/Text/Format.h"
#include "Engine/Engine.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Animations/AnimationPlayer.h"
#include "_Game/Actors/Mobs/MobData.h"
#include "_Game/Actors/Mobs/MobLibrary.h"
#include "_Game/Boot/Utilities/Utilities.h"
#include "_Game/Levels/GameManager.h"

namespace Menus {

REGISTER_TYPE(MobAppearanceMenu);

namespace {

/// Its left end stays off the screen.
constexpr float RestingX = -50;

} // namespace

void MobAppearanceMenu::Describe(TypeBuilder<MobAppearanceMenu>& type)
{
    type.Base<Menu>();
    type.Field("_rectTransform", &MobAppearanceMenu::_rectTransform).With(Required{});
    type.Field("_popup", &MobAppearanceMenu::_popup).With(Required{});
    type.Field("_image", &MobAppearanceMenu::_image).With(Required{});
    type.Field("_text", &MobAppearanceMenu::_text).With(Required{});
    type.Field("_format", &MobAppearanceMenu::_format);
    type.Method("Debug", &MobAppearanceMenu::Debug);
}

void MobAppearanceMenu::Show(Ref<MobData> mob, float speed, float duration)
{
    if (!mob)
        return Hide();

    _text->SetText(Format::Composite(_format, mob->DisplayName()));
    _image->SetSprite(mob->Icon());
    Show();
    // An earlier banner's routine would otherwise go on moving the same transform, and its final
    // Hide would cut this one short.
    _showCoroutine.Stop();
    _showCoroutine = StartRoutine(ShowCoroutine(speed, duration));
}

void MobAppearanceMenu::Debug()
{
    Show(Utilities::Rand(GameManager::Library()->Mobs()->Items()), 2, 2);
}

Routine MobAppearanceMenu::ShowCoroutine(float speed, float duration)
{
    // The banner's own width is the distance out of view: at 400 wide it slides from x -400 to
    // -50, and later back.
    const float hiddenX = -_rectTransform->SizeDelta().x;
    co_await Slide(hiddenX, RestingX, speed);
    _popup->Play();
    co_await Seconds{duration};
    co_await Slide(RestingX, hiddenX, speed);
    Hide();
}

// Moves x only; y is read anew each frame and kept. The speed has to be above 0, or progress never
// reaches 1 and the awaiting routine never gets to its Hide.
Routine MobAppearanceMenu::Slide(float from, float to, float speed)
{
    for (float progress = 0; progress < 1;) {
        progress += Time::Delta() * speed;
        _rectTransform->SetAnchoredPosition({Math::Lerp(from, to, progress), _rectTransform->AnchoredPosition().y});
        co_await NextFrame{};
    }
}

} // namespace Menus
