#pragma once

#include "Engine/Scene/Component.h"

class Sprite;
class UIImage;

/// One arena's pip in the `LevelProgressView`.
class ArenaProgressView final : public Component {
public:
    static void Describe(TypeBuilder<ArenaProgressView>& type);

    /// Complete from 1 on.
    void SetProgress(float progress);
    void SetBoss();
    void Reset() { SetProgress(0); }

private:
    Ref<UIImage> _image;
    Ref<Sprite> _incompleteSprite;
    Ref<Sprite> _completeSprite;
    Ref<Sprite> _bossSprite;
};

/// Marks the link between two pips.
class ArenaProgressViewSeparator final : public Component {};
