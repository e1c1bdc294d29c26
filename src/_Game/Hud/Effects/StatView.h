#pragma once

#include "_Game/Actors/Pools/Cluster.h"

class Text;

/// The stats that an upgrade improves, each as its name and an arrow.
class StatView final : public Component {
public:
    static void Describe(TypeBuilder<StatView>& type);

    void Clear();
    /// The line says only that the stat goes up, not by how much.
    void Add(std::string_view name, float value, bool isPercentage);
    void Show();
    void Hide();

private:
    void OnCreate() override;
    /// On first use, since a card may be filled in before it has ever been active.
    Cluster<Text>& Lines();

    Ref<Text> _text;
    std::optional<Cluster<Text>> _texts;
};
