#pragma once

#include "Engine/UI/Text/Text.h"
#include "Engine/UI/UIImage.h"
#include "PlinkardTools/MenuManager/Animations/AnimationInstance.h"

class Camera;

namespace PlinkardTools::Vault {

/// One row of an `AccountDrawer`: a currency's icon and amount.
class AccountCurrencyDrawer final : public Component {
public:
    /// The length of a count, in seconds.
    static constexpr float REFRESH_TIME = 0.5f;

    static void Describe(TypeBuilder<AccountCurrencyDrawer>& type);

    Ref<Text> GetText() const { return _text; }
    Ref<Camera> GetCamera();

    void SetText(std::string_view text) { _text->SetText(text); }
    void SetSprite(Ref<Sprite> sprite) { _image->SetSprite(sprite); }
    /// Tints the icon.
    void SetColor(Color color) { _image->SetColor(color); }

    /// The gains that have been counted so far. The text does not wait for it.
    float Value() const { return _value; }
    /// Counts `Value` up by that much, from wherever the last count has come.
    void Refresh(float amount, Vec3 position = {});
    void StopRefresh() { _refresher.Stop(); }

    /// Only the first call plays the animation.
    void Bounce();

private:
    Routine CountTo(float target);

    Ref<Text> _text;
    Ref<UIImage> _image;
    Ref<RectTransform> _bounceTransform;
    Ref<Menus::Animations::AnimationSettings> _bouncerAnimation;

    Ref<Camera> _camera;
    RoutineHandle _refresher;
    float _value = 0;
    std::shared_ptr<Menus::Animations::AnimationInstance> _animation;
};

} // namespace PlinkardTools::Vault
