#pragma once

#include "Engine/Scene/Component.h"

class Text;

/// Shows the product's name and version.
class VersionText final : public Component {
public:
    static void Describe(TypeBuilder<VersionText>& type);

private:
    void OnStart() override;

    Ref<Text> _text;
};
