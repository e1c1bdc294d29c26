#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

class ClipPlayer;
class Button;
class CanvasGroup;
class EffectData;
class RectTransform;
class StatView;
class Text;
class TierView;
class UIImage;

/// The card of an upgrade offer. A first tier is marked as new and described; a higher one shows its stars and, in
/// place of the description, the stats that it improves.
class EffectView final : public Component {
public:
    static void Describe(TypeBuilder<EffectView>& type);

    void Initialize(Ref<EffectData> effectData);
    Ref<EffectData> Data() const { return _data; }
    Ref<RectTransform> GetRectTransform() const { return _rectTransform; }

    void SetInteractable(bool interactable);
    /// Plays its entrance.
    void Appear();
    /// A hidden card keeps its place in a layout.
    void Hide();
    void Show();

    /// The action of its button.
    void OnClick();

    Event<Ref<EffectData>> Clicked;

private:
    void ShowCategory();
    void ShowTier();
    void ShowStats();

    Ref<RectTransform> _rectTransform;
    Ref<UIImage> _background;
    Ref<UIImage> _boxes;
    Ref<UIImage> _icon;
    Ref<UIImage> _new;
    Ref<UIImage> _addon;
    Ref<Text> _name;
    Ref<Text> _description;
    Ref<Button> _button;
    Ref<TierView> _tierView;
    Ref<StatView> _statView;
    Ref<ClipPlayer> _animation;
    Ref<CanvasGroup> _canvasGroup;
    Ref<EffectData> _data;
};
