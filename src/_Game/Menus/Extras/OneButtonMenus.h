#pragma once

#include "Engine/UI/Controls/Button.h"
#include "_Game/Menus/GameMenu.h"

namespace Menus {

/// A menu whose single button hides it. The button counts from the end of the showing to its first tap.
template <class T, bool EnablesItsButton = true>
class OneButtonMenu : public SingleMenu<T> {
public:
    static void Describe(TypeBuilder<OneButtonMenu>& type)
    {
        type.template Base<Menu>();
        type.Field("_button", &OneButtonMenu::_button).With(Required{});
    }

    void End()
    {
        _button->Clicked.RemoveAll(this);
        this->Hide();
    }

private:
    void OnShowStart() override
    {
        if (EnablesItsButton)
            _button->SetInteractable(true);
    }

    void OnShowEnd() override { _button->Clicked.Add(this, &OneButtonMenu::End); }

    Ref<Button> _button;
};

class MenuStart final : public OneButtonMenu<MenuStart> {};
class MenuVictory final : public OneButtonMenu<MenuVictory> {};
class MenuDefeat final : public OneButtonMenu<MenuDefeat, false> {};

} // namespace Menus
