#pragma once

#include "PlinkardTools/MenuManager/MenuManager.h"

namespace PlinkardTools::Menus {

/// A menu that is reached as `PauseMenu::Instance()`. One that overrides `OnCreate` calls the one here.
template <class T>
class SingleMenu : public Menu {
public:
    /// Has the manager make it if need be. Empty without a manager.
    static Ref<T> Instance()
    {
        // An unloaded menu lingers to the end of the frame, and must not be shown again meanwhile.
        if (!_instance || _instance->GetSceneObject().IsBeingDestroyed())
            _instance = MenuManager::Exists() ? MenuManager::Instance()->CreateManagedMenu<T>() : Ref<T>();
        return _instance;
    }

    /// Never makes it, and so is safe while scenes are being torn down.
    static void HideIfExists()
    {
        if (_instance && !_instance->IsBeingDestroyed() && _instance->IsShownOrAlmost())
            _instance->Hide();
    }

protected:
    void OnCreate() override { _instance = static_cast<T*>(this); }

private:
    static inline Ref<T> _instance;
};

} // namespace PlinkardTools::Menus
