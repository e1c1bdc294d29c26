#pragma once

#include "_Game/Actors/Pools/Cluster.h"

class LayoutGroup;
class Sprite;
class UIImage;

/// A row of stars: one for each tier that is held, a faint one for the tier on offer, and blanks for the rest.
class TierView final : public Component {
public:
    static void Describe(TypeBuilder<TierView>& type);

    /// Also shows it.
    void Initialize(int current, int max);
    void Show();
    void Hide();

private:
    void OnCreate() override;
    /// On first use, since a card may be filled in before it has ever been active.
    Cluster<UIImage>& Stars();

    Ref<LayoutGroup> _layout;
    Ref<UIImage> _template;
    Ref<Sprite> _star;
    Ref<Sprite> _empty;
    std::optional<Cluster<UIImage>> _cluster;
};
