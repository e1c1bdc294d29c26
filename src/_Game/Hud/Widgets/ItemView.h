#pragma once

#include "Engine/Core/Math/Color.h"
#include "Engine/Scene/Component.h"

class ClipPlayer;
class RectTransform;
class Sprite;
class Text;
class UIImage;

/// An icon with a text. Either is hidden while it has nothing to show. One with no animation appears and disappears
/// as it stands.
class ItemView : public Component {
public:
    static void Describe(TypeBuilder<ItemView>& type);

    void Initialize(Ref<Sprite> icon, std::string_view text);
    void SetIcon(Ref<Sprite> icon);
    void SetText(std::string_view text);
    /// Of its background.
    void SetColor(Color color);

    void Show();
    void Hide();
    void Appear();
    void Disappear();

protected:
    Ref<UIImage> _background;

private:
    Ref<ClipPlayer> _animation;
    Ref<RectTransform> _rectTransform;
    Ref<UIImage> _icon;
    Ref<Text> _text;
};
