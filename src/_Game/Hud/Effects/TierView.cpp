/*
 * Draws a row of stars for a tier. Initialize rebuilds the row from nothing and shows it, and Hide
 * empties it before switching the object off.
 */
#include "_Game/Hud/Effects/TierView.h"

#include "Engine/UI/Layout/LayoutGroup.h"
#include "Engine/UI/UIImage.h"

namespace {

constexpr float OfferedAlpha = 0.5f;

} // namespace

REGISTER_TYPE(TierView);

void TierView::Describe(TypeBuilder<TierView>& type)
{
    type.Field("_layout", &TierView::_layout).With(Required{});
    type.Field("_template", &TierView::_template).With(Required{});
    type.Field("_star", &TierView::_star).With(Required{});
    type.Field("_empty", &TierView::_empty).With(Required{});
}

void TierView::OnCreate()
{
    _template->GetSceneObject().SetActive(false);
}

void TierView::Initialize(int current, int max)
{
    Stars().Clear();
    for (int i = 0; i < max; ++i) {
        const Ref<UIImage> star = Stars().Append();
        // With current 2 and max 5, stars 0 and 1 are full and opaque, star 2 is full at half
        // opacity, and stars 3 and 4 are blank. The alpha is written for every star, not just the
        // faint one.
        star->SetSprite(i <= current ? _star : _empty);
        star->SetAlpha(i == current ? OfferedAlpha : 1);
    }
    Show();
}

void TierView::Show()
{
    GetSceneObject().SetActive(true);
}

void TierView::Hide()
{
    Stars().Clear();
    GetSceneObject().SetActive(false);
}

Cluster<UIImage>& TierView::Stars()
{
    if (!_cluster)
        _cluster.emplace(_template, _layout->GetTransform());
    return *_cluster;
}
