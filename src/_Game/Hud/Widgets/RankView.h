#pragma once

#include "Engine/Scene/Component.h"

class SimpleBar;
class Text;

/// The persistent rank, with its experience bar.
class RankView final : public Component {
public:
    static void Describe(TypeBuilder<RankView>& type);

    void Refresh();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<SimpleBar> _simpleBar;
    Ref<Text> _rankText;
    /// Follows the rank by itself while it is enabled.
    bool _automated = true;
};
