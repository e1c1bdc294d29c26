#pragma once

#include "_Game/Menus/GameMenu.h"

class MobData;
class RectTransform;
class Text;
class UIImage;

namespace Menus {

/// The banner that names a new kind of mob. It slides in from the left, stays a while, slides out and hides.
class MobAppearanceMenu final : public SingleMenu<MobAppearanceMenu> {
public:
    static void Describe(TypeBuilder<MobAppearanceMenu>& type);

    using Menu::Show;
    /// A slide takes one over `speed` seconds. With no mob, it hides.
    void Show(Ref<MobData> mob, float speed, float duration);
    /// Shows any kind.
    void Debug();

private:
    Routine ShowCoroutine(float speed, float duration);
    Routine Slide(float from, float to, float speed);

    Ref<RectTransform> _rectTransform;
    Ref<AnimationPlayer> _popup;
    Ref<UIImage> _image;
    Ref<Text> _text;
    std::string _format = "{0}\nappeared";

    RoutineHandle _showCoroutine;
};

} // namespace Menus
