/*
 * A card that presents a level and hands its taps to whoever owns it. The owner fills it,
 * registers one callback, and uses the width and scale to place it among others.
 */
#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

class Button;
class LevelData;
class RectTransform;
class SceneObject;
class Text;
class UIImage;

/// One level's card in the hub.
class LevelView final : public Component {
public:
    static void Describe(TypeBuilder<LevelView>& type);

    void Initialize(const LevelData& levelData, int levelNb);
    /// The same, but always locked.
    void InitializeFake(const LevelData& levelData, int levelNb);
    void SetLocked(bool locked);
    // Holds a single action: a later call replaces the earlier one, and an empty action silences
    // the card.
    void RegiterOnClicked(Action action) { _onClickedCallback = std::move(action); }

    float Width() const;
    void Scale(float value, float duration);

private:
    void OnCreate() override;
    void OnButtonClicked();

    Ref<RectTransform> _rectTransform;
    Ref<Button> _button;
    Ref<UIImage> _preview;
    Ref<Text> _text;
    Ref<SceneObject> _lock;
    Ref<Text> _levelNbText;
    /// Whether it reports taps while it is locked.
    bool _scrollableIfLocked = true;

    Tween _tweener;
    Action _onClickedCallback;
    // Kept beside the visible lock so that the click handler can consult it.
    bool _locked = false;
};
