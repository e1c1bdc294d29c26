#include "_Game/Hud/Player/ArenaProgressView.h"

#include "Engine/Engine.h"
#include "Engine/Graphics/Images/Sprite.h"
#include "Engine/UI/UIImage.h"

REGISTER_TYPE(ArenaProgressView);
REGISTER_TYPE(ArenaProgressViewSeparator);

void ArenaProgressView::Describe(TypeBuilder<ArenaProgressView>& type)
{
    type.Field("_image", &ArenaProgressView::_image);
    type.Field("_incompleteSprite", &ArenaProgressView::_incompleteSprite);
    type.Field("_completeSprite", &ArenaProgressView::_completeSprite);
    type.Field("_bossSprite", &ArenaProgressView::_bossSprite);
}

void ArenaProgressView::SetProgress(float progress)
{
    _image->SetSprite(progress >= 1 ? _completeSprite : _incompleteSprite);
}

void ArenaProgressView::SetBoss()
{
    _image->SetSprite(_bossSprite);
}
