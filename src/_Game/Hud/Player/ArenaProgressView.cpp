/*
 * Swaps the sprite of one image between incomplete, complete and boss. No progress is stored, so
 * the latest call alone decides what is seen.
 */
#include "_Game/Hud/Player/ArenaProgressView.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(ArenaProgressView);
REGISTER_TYPE(ArenaProgressViewSeparator);

void ArenaProgressView::Describe(TypeBuilder<ArenaProgressView>& type)
{
    type.Field("_image", &ArenaProgressView::_image).With(Required{});
    type.Field("_incompleteSprite", &ArenaProgressView::_incompleteSprite).With(Required{});
    type.Field("_completeSprite", &ArenaProgressView::_completeSprite).With(Required{});
    type.Field("_bossSprite", &ArenaProgressView::_bossSprite).With(Required{});
}

void ArenaProgressView::SetProgress(float progress)
{
    // There is no picture for partial progress: 0.5 looks the same as 0.
    _image->SetSprite(progress >= 1 ? _completeSprite : _incompleteSprite);
}

void ArenaProgressView::SetBoss()
{
    // Lasts until the next `SetProgress`, which replaces the boss sprite even with a progress of
    // 0.
    _image->SetSprite(_bossSprite);
}
