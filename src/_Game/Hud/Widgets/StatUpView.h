/*
 * Gives a stat's icon, text and bump animation one set of calls, with two overloads of SetValue
 * that write to the same text.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "_Game/Toolkit.h"

class Sprite;
class Text;
class UIImage;

/// A stat, with its value or its rise: "100 > 105".
class StatUpView final : public Component {
public:
    static void Describe(TypeBuilder<StatUpView>& type);

    void SetIcon(Ref<Sprite> sprite);
    void SetValue(float value);
    void SetValue(float before, float after);
    void Bump();

private:
    Ref<UIImage> _icon;
    Ref<AnimationPlayer> _bump;
    Ref<Text> _value;
    Ref<Text> _name;
    // Used only by the overload that takes two values.
    std::string _format = "{0} > {1}";
};
